// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QRgb>
#include <QString>

#include "forms/Control.h"
#include "forms/Font.h"

namespace torvella::forms {

// Text on a transparent background. '\r' breaks a line. An auto-sized label takes the size
// of its text and keeps one edge put: the left for left alignment, the right for right
// alignment, the centre for centre alignment. A fixed-size label keeps its box, wraps at
// spaces and aligns inside it, clipped to the box.
class Label : public Control {
  public:
    // foreColour: 0x00BBGGRR, or Colour::kHighlightText.
    Label(Container& container, QRect twips, QString text, const Font& font, QRgb foreColour,
          Qt::Alignment alignment, bool autoSize);

    void SetText(const QString& text);
    const QString& Text() const { return text_; }
    void SetForeColour(QRgb colour);
    QRgb ForeColour() const { return fore_; }
    bool AutoSize() const { return autoSize_; }

    void Paint(QPainter& painter) const override;
    QString OwnText() const override {
        return QString(text_).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    QAccessible::Role DefaultAccessibleRole() const override { return QAccessible::StaticText; }

  private:
    // The rectangle that the text needs, keeping the aligned edge of the current box.
    QRectF FittedGeometry() const;
    QStringList Lines() const;

    QString text_;
    QFont twipsFont_;
    QRgb fore_;
    Qt::Alignment alignment_;
    bool autoSize_;
};

}  // namespace torvella::forms
