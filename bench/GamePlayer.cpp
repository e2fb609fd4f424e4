// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/GamePlayer.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "forms/Control.h"
#include "forms/Stage.h"

namespace torvella::bench {
namespace {

// The button that changes is always the left one. held is the set of buttons down after the event,
// and the global position comes from the stage's mapping.
void Send(forms::Stage& stage, QEvent::Type type, QPointF pixels, Qt::MouseButtons held) {
    QMouseEvent event(type, pixels, stage.mapToGlobal(pixels), Qt::LeftButton, held,
                      Qt::NoModifier);
    // sendEvent delivers at once, so the click has been handled when Click returns.
    QCoreApplication::sendEvent(&stage, &event);
}

}  // namespace

void GamePlayer::Click(const forms::Control& control) {
    Click(control.OwnerForm(), control.RectInForm().center());
}

void GamePlayer::Click(forms::Form& form, QPointF twips) {
    forms::Stage& stage = form.GetStage();
    // The point is shifted by the client area's top-left corner, then converted to stage pixels.
    const QPointF pixels = stage.ToPixels(twips + form.ClientTwips().topLeft());
    Send(stage, QEvent::MouseButtonPress, pixels, Qt::LeftButton);
    // The press reports the left button held and the release reports none, as after a real click.
    Send(stage, QEvent::MouseButtonRelease, pixels, Qt::NoButton);
}

}  // namespace torvella::bench
