// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QObject>
#include <QRgb>
#include <map>
#include <optional>

namespace torvella::forms {

// What the application may change of the way every stage of the program draws, for players
// who need to see it better: the colours of the texts, a backing under them, the width of the
// focus ring, the darkness of the veil. One for the whole program, as the player's eyes are.
// A default style draws everything as the forms ask and the system's palette says.
class Appearance : public QObject {
    Q_OBJECT

  public:
    static constexpr int kRingWidth = 2;
    // Dark enough to tell at a glance that nothing moves, light enough to see the game through.
    static constexpr int kVeilAlpha = 150;

    // Colours: 0x00BBGGRR, a system colour, or qRgb().
    struct Style {
        // GCC warns of a member that a designated initializer leaves out unless the member has
        // an initializer of its own, which clang-tidy finds redundant.
        // NOLINTBEGIN(readability-redundant-member-init)
        // The colour a label or a list draws its text in, by the colour it asks for; a colour
        // that is not here is drawn as asked.
        std::map<QRgb, QRgb> textColours{};
        // The texts of disabled controls; none: the system's.
        std::optional<QRgb> disabledText{};
        // A list's chosen line and its text; none: the system's highlight. A disabled list
        // backs its chosen line with the disabled colour instead, which its text must read on.
        std::optional<QRgb> selection{};
        std::optional<QRgb> selectedText{};
        // Laid under every label's letters, so that no drawing of the form shows through them.
        std::optional<QRgb> textBacking{};
        // NOLINTEND(readability-redundant-member-init)
        // In pixels, as the ring is drawn around the control whatever the stage's scale.
        int ringWidth = kRingWidth;
        // 0 to 255.
        int veilAlpha = kVeilAlpha;

        bool operator==(const Style&) const = default;
    };

    const Style& Current() const { return style_; }
    // Every stage of the program repaints when the style changes.
    void SetStyle(const Style& style);

    // The colour a text asked for in that colour is drawn in.
    QColor Text(QRgb asked) const;
    QColor DisabledText() const;
    // A list's chosen line, in a list that responds or not.
    QColor Selection(bool enabled) const;
    QColor SelectedText(bool enabled) const;
    std::optional<QColor> TextBacking() const;
    int RingWidth() const { return style_.ringWidth; }
    int VeilAlpha() const { return style_.veilAlpha; }

  signals:
    void Changed();

  private:
    Style style_;
};

}  // namespace torvella::forms
