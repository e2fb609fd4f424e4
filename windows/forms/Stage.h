// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

namespace torvella::forms {

class Control;
class Form;
class Runtime;

// A top-level window whose client area is a fixed design size in twips. It paints its
// forms and their controls itself, under one uniform scale, letterboxed on dark blue, and
// routes the mouse to them.
class Stage : public QWidget {
    Q_OBJECT

  public:
    // Opens at designTwips / 15 logical pixels, or the largest size of the same aspect
    // ratio that fits the available screen.
    Stage(Runtime& runtime, QSize designTwips, const QString& title = "TORVELLA II");
    ~Stage() override;

    // Logical pixels per (twips / 15).
    double Scale() const;
    QPointF ToPixels(QPointF twips) const;
    QRectF ToPixels(QRectF twips) const;
    QPointF ToTwips(QPointF pixels) const;
    void CentreOnScreen();

    // Repaints a rectangle of the stage given in twips.
    void RepaintTwips(QRectF twips);
    // What has been scheduled for repainting since the last paint, in widget pixels.
    QRegion PendingRepaint() const { return pending_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    friend class Form;
    void Attach(Form& form);
    void Detach(Form& form);
    // Brings a form that is being shown above the others.
    void Raise(Form& form);
    void ShowWindow();
    void HideWindowIfEmpty();

    QSize FittedSize() const;
    QPointF Offset() const;
    Form* FormAt(QPointF stageTwips) const;
    Control* ControlAt(Form& form, QPointF stageTwips) const;
    void PaintForms(QPainter& painter, const QRect& dirty) const;

    Runtime& runtime_;
    QSizeF design_;
    std::vector<Form*> forms_;  // bottom-most first
    Control* pressed_ = nullptr;
    Control* focused_ = nullptr;
    QRegion pending_;
};

}  // namespace torvella::forms
