// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/FirstPaintProbe.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <utility>

namespace torvella::bench {

FirstPaintProbe::FirstPaintProbe(QWidget& widget, std::function<void()> painted)
    : painted_(std::move(painted)) {
    // The filter sees the widget's events before the widget itself does.
    widget.installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* /*watched*/, QEvent* event) {
    // seen_ latches at the first paint, so painted_ runs once however often the widget repaints.
    if (event->type() == QEvent::Paint && !seen_) {
        seen_ = true;
        QMetaObject::invokeMethod(
            this, [this] { painted_(); }, Qt::QueuedConnection);
    }
    // Returning false lets the paint go on to the widget.
    return false;
}

}  // namespace torvella::bench
