// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QImage>
#include <QString>

#include "rules/SavedGame.h"
#include "save/SavedGameJson.h"
#include "tests/windows/GameFixture.h"

namespace torvella {

// The game with the moves that reach each phase of play, and the saved file at hand.
class SaveFixture : public GameFixture {
  public:
    using GameFixture::Advance;
    using GameFixture::BarWindow;
    using GameFixture::Click;
    using GameFixture::game;
    using GameFixture::NewGame;

    // One step of both jobs' timers, which tick together.
    static constexpr qint64 kJobTick = kBuildTick;
    static_assert(kBuildTick == kOrderTick);

    void Rich() { SetStocks({"90000", "90000", "90000", "90000"}); }
    void GoTo(const char* screen) {
        if (IsLoaded("Construction") && ConstructionWindow().Visible()) {
            Click(ConstructionWindow().EtiBack);
        }
        if (IsLoaded("Ressource") && RessourceWindow().Visible()) {
            Click(RessourceWindow().EtiBack);
        }
        if (screen == std::string("Construction")) {
            Click(OverviewWindow().EtiConsCenter);
        } else if (screen == std::string("Ressource")) {
            Click(OverviewWindow().EtiRessCenter);
        }
    }
    void Build(int line) {
        GoTo("Construction");
        SelectLine(line);
        Click(ConstructionWindow().EtiBuild);
    }
    void Order(int resource) {
        GoTo("Ressource");
        Click(*RessourceWindow().Label1[resource]);
        Click(RessourceWindow().ImgAnemon);
    }
    void Ticks(int count) { Advance(kJobTick * count); }

    QByteArray FileBytes(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteFile(const QString& path, const QByteArray& bytes) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // The fixture's own game has written everything it handed over.
    std::optional<SavedGame> Saved() {
        Settle();
        return SavedGameJson::Read(FileBytes(SavePath())).game;
    }
};

}  // namespace torvella
