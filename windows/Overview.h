#pragma once

#include "Form.h"
#include "Image.h"
#include "Label.h"

namespace torvella {

// The hub screen: the two centers, each a picture with its caption.
class Overview : public forms::Form {
  public:
    static constexpr QRect kClient{0, 0, 12825, 11520};

    Overview(forms::Runtime& runtime, forms::Stage& stage);

    void EtiConsCenter_Click();
    void ImgConsCenter_Click();
    void EtiRessCenter_Click();
    void ImgRessCenter_Click();

    forms::Label& EtiConsCenter;
    forms::Image& ImgConsCenter;
    forms::Label& EtiRessCenter;
    forms::Image& ImgRessCenter;
    forms::Label& Label1;

  private:
    void Open(const char* center);
};

}  // namespace torvella
