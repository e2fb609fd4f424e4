// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/PlayScript.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>

#include "bench/BenchClock.h"
#include "bench/EventLoop.h"
#include "windows/Construction.h"
#include "windows/GameFonts.h"
#include "windows/Overview.h"
#include "windows/Ressource.h"
#include "windows/Titre.h"

namespace torvella::bench {
namespace {

// This pause lets the title window show and settle before NEW GAME is clicked.
constexpr int kSettleMs = 300;
// This is how long past its due time the first income tick may still come.
constexpr int kIncomeGraceMs = 5000;
// kCoral is the index into Label1 of the entry that OrderClownFish clicks.
constexpr int kCoral = 2;

}  // namespace

// Members are built in the order they are declared. saveFolder_ exists before game_ takes its file
// path, and the three watches come after game_ because they hold references to its clock and
// timers. runtime_'s exit callback ends the application's loop with the given status.
PlayScript::PlayScript()
    : runtime_([](int status) { QCoreApplication::exit(status); }),
      game_(runtime_, alarm_, random_,
            QFile::encodeName(saveFolder_.filePath(QStringLiteral("saved-game.json")))),
      player_(runtime_),
      buildTicks_(ConstructionCenter::kBuildTickMs, game_.World().Clock(),
                  game_.World().Construction().MinBuild),
      orderTicks_(ResourceCenter::kOrderTickMs, game_.World().Clock(),
                  game_.World().Resource().MinAnemon),
      incomeTicks_(Ledger::kIncomeTickMs, game_.World().Clock(), game_.World().MinRess()) {}

void PlayScript::StartGame() {
    game_.Start();
    // The settle gives the title window time to show before the click that starts the game.
    EventLoop::RunFor(kSettleMs);
    NewGame();
}

bool PlayScript::StartBothJobs() {
    StartGame();
    FillStocks();
    auto& construction = player_.Window<Construction>("Construction");
    Build(construction);
    auto& ressource = player_.Window<Ressource>("Ressource");
    OrderClownFish(ressource);
    // This is true only if both job timers are on once the clicks are handled.
    return construction.Model().MinBuild.Enabled() && ressource.Model().MinAnemon.Enabled();
}

// The bar, and with it the income timer, is made at the very start of the click.
void PlayScript::NewGame() {
    // WaitForIncome and IncomeLatenessMs measure from this moment.
    newGameNs_ = BenchClock::NowNs();
    GamePlayer::Click(player_.Window<Titre>("Titre").EtiNew);
}

// Enough of everything for any building.
void PlayScript::FillStocks() {
    runtime_.Dispatch([this] {
        for (std::size_t i = 0; i < Ledger::kResources; ++i) {
            // Each of the kResources stocks is assigned as text.
            game_.GetLedger().Stock(i) = "5000";
        }
    });
}

// A job timer is armed as its click ends; its ticks are due every interval from then.
void PlayScript::Build(Construction& construction) {
    // The construction center is opened from the overview before its list is used.
    GamePlayer::Click(player_.Window<Overview>("Overview").EtiConsCenter);
    const QRectF list = construction.ListBuild.RectInForm();
    const double lineHeight = QFontMetricsF(GameFonts::Caption().InTwips()).height();
    // The click lands 400 twips in from the list's left edge, and half a caption line plus 15
    // twips below its top, which aims at the middle of its top line.
    GamePlayer::Click(construction, QPointF(list.left() + 400, list.top() + 15 + lineHeight / 2));
    GamePlayer::Click(construction.EtiBuild);
    buildArmedNs_ = BenchClock::NowNs();
    // The way back is clicked after the arm time is noted, so leaving the window does not shift
    // the schedule the lateness is measured against.
    GamePlayer::Click(construction.EtiBack);
}

void PlayScript::OrderClownFish(Ressource& ressource) {
    GamePlayer::Click(player_.Window<Overview>("Overview").EtiRessCenter);
    // Choosing the CORAL entry comes first; the anemone image then places the order.
    GamePlayer::Click(*ressource.Label1[kCoral]);
    GamePlayer::Click(ressource.ImgAnemon);
    orderArmedNs_ = BenchClock::NowNs();
}

bool PlayScript::WaitForIncome() {
    // If the game started at 0 with a 10000 ms income interval and it is now 3000 ms, leftMs is
    // 7000 and the wait lasts up to 12000 ms. Once the due time has passed, leftMs goes negative
    // and cuts into the grace.
    const std::int64_t dueNs = newGameNs_ + std::int64_t{Ledger::kIncomeTickMs} * 1000000;
    const auto leftMs = static_cast<int>((dueNs - BenchClock::NowNs()) / 1000000);
    return EventLoop::RunUntil(
        [this] {
            // Catch runs inside the check, so a tick brought by the latest timer event counts
            // before Ticks is read.
            incomeTicks_.Catch();
            return incomeTicks_.Ticks() > 0;
        },
        leftMs + kIncomeGraceMs);
}

std::vector<double> PlayScript::JobLatenessMs(std::int64_t untilNs) {
    // Both watches take in any pending tick before their lists are read.
    buildTicks_.Catch();
    orderTicks_.Catch();
    std::vector<double> lateness = buildTicks_.LatenessMs(buildArmedNs_, untilNs);
    const std::vector<double> order = orderTicks_.LatenessMs(orderArmedNs_, untilNs);
    // The build timer's values come first, followed by the order timer's.
    lateness.insert(lateness.end(), order.begin(), order.end());
    return lateness;
}

std::vector<double> PlayScript::IncomeLatenessMs() {
    incomeTicks_.Catch();
    // The bound is now plus 1 because ticks are kept only while below untilNs, so this keeps a
    // tick taken at this very nanosecond.
    return incomeTicks_.LatenessMs(newGameNs_, BenchClock::NowNs() + 1);
}

}  // namespace torvella::bench
