// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QMenuBar>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QRgb>
#include <QSize>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "forms/ControlSurface.h"
#include "forms/KeyboardFocus.h"
#include "forms/ScreenFit.h"
#include "forms/StageOverlay.h"

namespace torvella::forms {

class Control;
class Form;
class Runtime;

// A top-level window whose client area is a fixed design size in twips. It paints its
// forms and their controls itself, under one uniform scale, letterboxed in a colour of the
// application's choosing, and routes the mouse to them. It may carry a menu bar above that
// area, which takes its own height and leaves the stage's layout as it is. Its title is the
// application's display name. Its fit to the screen and the keyboard's way through its
// controls are units of their own, each to be read and tested alone.
class Stage : public QWidget, public ControlSurface {
    Q_OBJECT

  public:
    // Opens at the largest uniform scale at which its whole window, frame included, fits
    // the available area of its screen, and at which a window of screenTwips would fit as
    // well (empty: designTwips), centred there. letterbox: 0x00BBGGRR, or qRgb().
    Stage(Runtime& runtime, QSize designTwips, QRgb letterbox, QSize screenTwips = {});
    ~Stage() override;

    // Logical pixels per (twips / Twips::kPerPixel).
    double Scale() const;
    QPointF ToPixels(QPointF twips) const;
    QRectF ToPixels(QRectF twips) const;
    QPointF ToTwips(QPointF pixels) const;
    void CentreOnScreen() { fit_.CentreOnScreen(); }
    // Sizes the window to the largest scale that fits its screen and centres it there.
    void FitToScreen() { fit_.FitToScreen(); }
    void setVisible(bool visible) override;
    // Leaves or enters full screen, now or, before the window is shown, when it is shown.
    void SetFullScreen(bool on);

    // Takes the bar as its own child, above the design, and shows it. The fit to the screen
    // counts the bar while it is on show; hiding it gives its room back to the design.
    void CarryMenuBar(QMenuBar& bar);
    void ShowMenuBar(bool shown);
    // The height the menu bar takes above the design: 0 when there is none, or it is hidden
    // or shown by the desktop outside the window.
    int MenuBarHeight() const;
    // The menu bar when it is on show in the window, else none.
    QMenuBar* ShownMenuBar() const { return MenuBarHeight() > 0 ? menuBar_.data() : nullptr; }

    // Repaints a rectangle of the stage given in twips.
    void RepaintTwips(QRectF twips);
    // Repaints a rectangle of the widget given in pixels, e.g. what is drawn around a control.
    void RepaintPixels(QRect pixels);
    // What has been scheduled for repainting since the last paint, in widget pixels.
    QRegion PendingRepaint() const { return pending_; }
    // Runs work once, from the event loop, after the stage's next frame has gone out. Set
    // before the window shows, it keeps what the first frame does not need from holding it up.
    void AfterFirstFrame(std::function<void()> work);

    // The control that takes the keys, or none; a ring shows it to keyboard players while
    // it is on screen: from a key that moves or acts on the focus to the next mouse press.
    Control* FocusedControl() const { return focus_.Focused(); }
    bool FocusRingShown() const { return focus_.RingShown(); }
    // Moves the focus; the control's MouseMove runs, as if the pointer came over it.
    void SetFocusTo(Control* control) { focus_.SetFocusTo(control); }
    // The controls that Tab and Shift+Tab visit, in reading order: the forms from left to
    // right, in each the controls from top to bottom, then left to right.
    std::vector<Control*> FocusChain() const { return focus_.Chain(); }
    // The controls that assistive technology sees, in the same order.
    std::vector<Control*> AccessibleControls() const;
    // A rectangle of the stage in twips, in screen pixels.
    QRect ScreenRect(QRectF stageTwips) const;
    void RepaintFocusRingOf(const Control& control) override;
    bool TakesHeldClick() override;

    // Holds the forms still under a dimmed veil with the caption over it: clicks, keys and
    // moves on the stage reach no control, and the first click or key runs lift instead and
    // is swallowed. The window's own keys (full screen) still work. An empty caption takes
    // the veil away. Assistive technology hears the caption with the window's name.
    void SetVeil(const QString& caption, std::function<void()> lift);
    const QString& VeilCaption() const { return overlay_.Caption(); }
    // A few words in the stage's bottom left corner, over everything; empty for none.
    void SetCornerText(const QString& text);
    const QString& CornerText() const { return overlay_.CornerText(); }
    // Where the corner's words show, in stage twips; empty when there are none.
    QRectF CornerTwips() const { return overlay_.CornerTwips(); }
    // The application's keys for full screen (see ScreenFit::SetKeys).
    void SetFullScreenKeys(QList<QKeySequence> toggle, QList<QKeySequence> leave) {
        fit_.SetKeys(std::move(toggle), std::move(leave));
    }
    // The application's own keys, tried before any control's: true when it took the key.
    void SetKeyHandler(std::function<bool(const QKeyEvent&)> handler);
    // Runs when the window is minimised, or loses activation to no window of the program: the
    // player has gone elsewhere. A dialog of the program over the window is not leaving.
    void SetLeftHook(std::function<void()> left);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    friend class Form;
    void Attach(Form& form);
    void Detach(Form& form);
    // Brings a form that is being shown above the others.
    void Raise(Form& form);
    void ShowWindow();
    void HideWindowIfEmpty();
    // A form coming on screen takes the focus: its list if it has one that can take it,
    // else its first control in the focus chain.
    void FocusShownForm(Form& form) { focus_.FocusShownForm(form); }
    // A control's shortcut clicks it wherever the focus is.
    bool HandleShortcut(const QKeyEvent& event);
    // Under the veil a key, other than a modifier alone, lifts it and goes no further.
    bool HandleVeiledKey(const QKeyEvent& event);
    void NotifyAccessibleName();

    // The part of the window under the menu bar, where the design is letterboxed.
    QRect DesignArea() const;
    QPointF Offset() const;
    void PlaceMenuBar();
    Form* FormAt(QPointF stageTwips) const;
    Control* ControlAt(Form& form, QPointF stageTwips) const;
    void PaintForms(QPainter& painter, const QRect& dirty) const;

    Runtime& runtime_;
    QPointer<QMenuBar> menuBar_;
    QSizeF design_;
    QColor letterbox_;
    std::vector<Form*> forms_;  // bottom-most first
    Control* pressed_ = nullptr;
    QRegion pending_;
    std::function<void()> afterFirstFrame_;
    ScreenFit fit_;
    KeyboardFocus focus_;
    StageOverlay overlay_;
    std::function<bool(const QKeyEvent&)> keyHandler_;
    std::function<void()> left_;
};

}  // namespace torvella::forms
