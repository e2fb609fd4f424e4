#include "RuntimeMessageBox.h"

#include <QString>

namespace torvella {

void RuntimeMessageBox::Show(const std::string& text) {
    runtime_.MsgBox(QString::fromStdString(text));
}

}  // namespace torvella
