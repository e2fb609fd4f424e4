#pragma once

#include "MessageBox.h"
#include "Runtime.h"

namespace torvella {

// The rules' message box, shown by the forms runtime.
class RuntimeMessageBox : public MessageBox {
  public:
    explicit RuntimeMessageBox(forms::Runtime& runtime) : runtime_(runtime) {}
    void Show(const std::string& text) override;

  private:
    forms::Runtime& runtime_;
};

}  // namespace torvella
