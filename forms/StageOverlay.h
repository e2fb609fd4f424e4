// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

namespace torvella::forms {

class Appearance;

// What a stage may show over its forms, in words of the application's: a veil that dims the
// whole design area with a caption over it and holds the forms still, and a few words in the
// bottom left corner. Both are painted in twips, under the stage's own scale, so they are as
// readable at every scale as the forms' own texts.
class StageOverlay {
  public:
    // designTwips: the stage's client area; font: the face the words are drawn in; look: how
    // dark the veil is.
    StageOverlay(QSizeF designTwips, const QFont& font, const Appearance& look);

    // An empty caption takes the veil away. lift: what the first click or key under the
    // veil does in place of reaching the forms.
    void SetVeil(const QString& caption, std::function<void()> lift);
    bool Veiled() const { return !caption_.isEmpty(); }
    const QString& Caption() const { return caption_; }
    // Hands a click or a key taken under the veil to whoever drew it.
    void Lift() const;

    void SetCornerText(const QString& text) { cornerText_ = text; }
    const QString& CornerText() const { return cornerText_; }
    // Where the corner's words and their backing lie, in twips; empty when there are none.
    QRectF CornerTwips() const;

    // Paints under a painter already set to twips of the design area.
    void Paint(QPainter& painter) const;

  private:
    void PaintVeil(QPainter& painter) const;
    void PaintCorner(QPainter& painter) const;
    QFont CornerFont() const;

    QSizeF design_;
    QFont font_;
    const Appearance& look_;
    QString caption_;
    std::function<void()> lift_;
    QString cornerText_;
};

}  // namespace torvella::forms
