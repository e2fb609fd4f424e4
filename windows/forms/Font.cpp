#include "Font.h"

#include <cmath>

namespace torvella::forms {

namespace {
constexpr double kTwipsPerPoint = 20.0;
}

QFont Font::InTwips() const {
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(pointSize * kTwipsPerPoint)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

}  // namespace torvella::forms
