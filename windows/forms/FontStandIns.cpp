/*
 * Maps four font family names the windows ask for onto one installed family through QFont
 * substitutions, so text laid out with those names finds a font; Install must run before any such
 * font is drawn.
 */
#include "FontStandIns.h"

#include <QFont>
#include <QString>
#include <array>
#include <utility>

namespace torvella::forms {

void FontStandIns::Install() {
    static const std::array<std::pair<const char*, const char*>, 4> kStandIns = {{
        {"intimacy", "DejaVu Sans"},
        {"intimacy deux", "DejaVu Sans"},
        {"Lucida Sans Unicode", "DejaVu Sans"},
        {"Trebuchet MS", "DejaVu Sans"},
    }};
    for (const auto& [family, standIn] : kStandIns) {
        QFont::insertSubstitution(QString::fromLatin1(family), QString::fromLatin1(standIn));
    }
}

}  // namespace torvella::forms
