// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics/FigureText.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "rules/NumberText.h"

namespace torvella {

QString FigureText::Fit(double value, std::size_t most, int significant) {
    // Writing a figure near 1e308 in digits takes long division over 300 places: a figure
    // that cannot fit is not written out at all.
    const double room = std::pow(10.0, static_cast<double>(most));
    if (std::fabs(value) < room) {
        QString digits = QString::fromStdString(NumberText::Write(value));
        if (static_cast<std::size_t>(digits.size()) <= most) {
            return digits;
        }
    }
    // 1.50e+300 becomes 1.5e300: no trailing zero, no plus sign, no zero-padded exponent.
    QString power = QString::number(value, 'e', std::max(significant - 1, 0));
    static const QRegularExpression kTrailingZeros(QStringLiteral("\\.?0+e"));
    static const QRegularExpression kExponentPadding(QStringLiteral("e\\+?(-?)0*(\\d)"));
    if (power.contains(QLatin1Char('.'))) {
        power.replace(kTrailingZeros, QStringLiteral("e"));
    }
    power.replace(kExponentPadding, QStringLiteral("e\\1\\2"));
    return power;
}

}  // namespace torvella
