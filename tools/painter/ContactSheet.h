// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace torvella::painter {

// One rendered picture and the file name it ships under.
struct SheetEntry {
    QString fileName;
    QImage image;
};

// Lays the whole set out at full size with names and sizes, so one look reviews every picture.
class ContactSheet {
  public:
    static QImage compose(const std::vector<SheetEntry>& entries);

  private:
    struct Placement {
        const SheetEntry* entry = nullptr;
        QPoint topLeft;
    };
    static std::vector<Placement> place(const std::vector<SheetEntry>& entries, QSize& sheetSize);
};

}  // namespace torvella::painter
