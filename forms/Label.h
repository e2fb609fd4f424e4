// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>
#include <QRgb>
#include <QString>

#include "forms/Control.h"
#include "forms/Font.h"

class QFontMetricsF;

namespace torvella::forms {

// Text on a transparent background. '\r' breaks a line. An auto-sized label takes the size
// of its text and keeps one edge put: the left for left alignment, the right for right
// alignment, the centre for centre alignment. A fixed-size label keeps its box, wraps at
// spaces and aligns inside it. The text is never cut: where it needs more room than the
// box (a font taller than the box, a word wider than it), it shows whole beyond the box,
// and the box alone takes the mouse.
class Label : public Control {
  public:
    // foreColour: 0x00BBGGRR, or Colour::kHighlightText.
    Label(Container& container, QRect twips, QString text, const Font& font, QRgb foreColour,
          Qt::Alignment alignment, bool autoSize);

    void SetText(const QString& text);
    const QString& Text() const { return text_; }
    void SetForeColour(QRgb colour);
    QRgb ForeColour() const { return fore_; }
    // The colour the text is drawn in now: its own as the program's look draws it, or, while
    // the label does not respond, the disabled one.
    QColor ShownColour() const;
    bool AutoSize() const { return autoSize_; }
    // The box the layout gave the label, which an auto-sized one leaves for its text's size:
    // the room a text in another language has.
    const QRect& LayoutBox() const { return layoutBox_; }
    // Where the text lies, in the container's twips, as laid out in the box.
    QRectF TextRect() const;

    void Paint(QPainter& painter) const override;
    QRectF PaintedRect() const override;
    QString OwnText() const override {
        return QString(text_).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    QAccessible::Role DefaultAccessibleRole() const override { return QAccessible::StaticText; }

  private:
    // Where the face draws the line of that index from, in the container's twips: the top
    // of its own ascent, which a face fitted into a shorter line puts above the line's top.
    double FaceTop(qsizetype line, const QFontMetricsF& metrics) const;
    // Where a shown line lies, in the container's twips: its advance from the aligned edge,
    // the face's height from its top.
    QRectF LineRect(qsizetype index, const QString& line, const QFontMetricsF& metrics) const;
    // The look's backing, around the letters alone: it hides what the form drew under them
    // and nothing of the controls beside them.
    void PaintBacking(QPainter& painter, const QColor& backing, const QStringList& lines,
                      const QFontMetricsF& metrics) const;
    // The rectangle that the text needs, keeping the aligned edge of the current box.
    QRectF FittedGeometry() const;
    QStringList Lines() const;
    // The lines as shown: a fixed-size label also breaks at the last space that keeps a
    // line within its width, and never inside a word.
    QStringList ShownLines() const;

    // What PaintedRect last found, and for which text and box.
    struct Measured {
        QString text;
        QRectF box;
        QRectF painted;
    };

    QString text_;
    QRect layoutBox_;
    QFont twipsFont_;
    double lineHeight_;
    double baseline_;
    QRgb fore_;
    Qt::Alignment alignment_;
    bool autoSize_;
    mutable Measured measured_;
};

}  // namespace torvella::forms
