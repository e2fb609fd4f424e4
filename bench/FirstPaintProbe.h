// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace torvella::bench {

// Watches a widget for its first paint and reports once that paint has finished: the
// report is queued behind the paint event, so it runs after the frame went out.
class FirstPaintProbe : public QObject {
  public:
    FirstPaintProbe(QWidget& widget, std::function<void()> painted);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> painted_;
    bool seen_ = false;
};

}  // namespace torvella::bench
