// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey/Monkey.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QList>
#include <QTest>
#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "forms/Stage.h"
#include "forms/Twips.h"
#include "session/GameCommands.h"
#include "statistics/HistoryTableModel.h"
#include "windows/GameFonts.h"

namespace torvella {
namespace {

using Kind = MonkeyEvent::Kind;
using Target = MonkeyEvent::Target;

constexpr QRgb kWhite = 0x00FFFFFF;
constexpr QRgb kRed = 0x000000FF;
// The only message box text the monkey accepts; CheckBoxes compares each new box against it.
constexpr const char* kNothingChosen = "PLEASE SELECT DESIRED RESSOURCE";
// Paints are let through now and then, as the event loop of the program would.
constexpr std::int64_t kActionsPerPaint = 64;

// Thrown by Require and caught in Run, which turns it into the report of the failed run.
class MonkeyFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Comma-separated figures, for the texts of failures.
std::string Text(const EconomyAccount::Figures& figures) {
    std::ostringstream text;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        text << (i == 0 ? "" : ", ") << figures[i];
    }
    return text.str();
}

std::string Text(const std::array<QString, 4>& figures) {
    return QStringList(figures.begin(), figures.end()).join(QStringLiteral(", ")).toStdString();
}

// The account's figures in the decimal texts the screens show, so they can be compared as strings.
std::array<QString, 4> Texts(const EconomyAccount::Figures& figures) {
    std::array<QString, 4> texts;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        texts[i] = QString::number(figures[i]);
    }
    return texts;
}

// The building's price on show, every part white: the verdict BUILD goes by. Whether the
// colours were right when shown is checked when they are shown.
bool PricedCovered(const ScreenSnapshot& shot, const EconomyAccount::Building& building) {
    const auto price = shot.PriceFigures();
    // Each of the four price parts must equal the building's, and the panel must be on show.
    return shot.panelShown && std::equal(price.begin(), price.end(), building.price.begin()) &&
           std::all_of(shot.priceColours.begin(), shot.priceColours.end(),
                       [](QRgb colour) { return colour == kWhite; });
}

bool KnownPrice(const std::array<long long, 4>& price) {
    // The zero price, the clown fish's and each building's are the prices the game can show.
    if (price == std::array<long long, 4>{} ||
        std::equal(price.begin(), price.end(), EconomyAccount::kClownFishPrice.begin())) {
        return true;
    }
    return std::any_of(EconomyAccount::Buildings().begin(), EconomyAccount::Buildings().end(),
                       [&price](const EconomyAccount::Building& building) {
                           return std::equal(price.begin(), price.end(), building.price.begin());
                       });
}

// The release of a mouse event over a control makes it the one that may act.
QPointF Inside(const QRectF& rect, QPointF fraction) {
    // The fraction is mapped into the middle 80% of the rectangle: 0 gives 10% and 1 gives 90%.
    // For a control 1000 twips wide, 0.5 lands 500 twips in.
    const double x = 0.1 + 0.8 * fraction.x();
    const double y = 0.1 + 0.8 * fraction.y();
    return {rect.left() + rect.width() * x, rect.top() + rect.height() * y};
}

}  // namespace

// The first game is set up here, so the title window stands before the first event.
Monkey::Monkey(std::uint64_t seed) : seed_(seed), generator_(seed) {
    NextGame();
}

Monkey::~Monkey() = default;

std::string Monkey::Run(std::int64_t events) {
    try {
        for (std::int64_t i = 0; i < events; ++i) {
            // While no game is under way the generator draws for the title window.
            const MonkeyEvent event = generator_.Next(!inGame_);
            // Kept so that a failure thrown during Play can name the event.
            current_ = event.Describe();
            Play(event);
            ++totals_.events;
            // Once a game has ended, the next one is set up before the next event is drawn.
            if (over_) {
                NextGame();
            }
        }
    } catch (const MonkeyFailure& failure) {
        std::ostringstream text;
        // The failing event threw before totals_.events counted it, so replaying totals_.events +
        // 1 events includes it.
        text << "seed " << seed_ << ", event " << totals_.events << " (" << current_ << "), game "
             << totals_.games << " at " << game_->clock.Now() - gameStart_
             << " ms: " << failure.what() << "\nreplay: TORVELLA_MONKEY_SEED=" << seed_
             << " TORVELLA_MONKEY_EVENTS=" << totals_.events + 1;
        return text.str();
    }
    // An empty string means every event passed.
    return {};
}

Monkey::Totals& Monkey::Totals::operator+=(const Totals& other) {
    events += other.events;
    actions += other.actions;
    games += other.games;
    continued += other.continued;
    incomeTicks += other.incomeTicks;
    constructions += other.constructions;
    orders += other.orders;
    boxes += other.boxes;
    gameMilliseconds += other.gameMilliseconds;
    pauses += other.pauses;
    speedChanges += other.speedChanges;
    return *this;
}

Monkey::Totals Monkey::GetTotals() const {
    Totals totals = totals_;
    // Adds the game under way to a copy, so totals_ counts it only once the game is over.
    AddGame(totals, *game_, account_, gameStart_);
    return totals;
}

void Monkey::AddGame(Totals& totals, const PlayedGame& game, const EconomyAccount& account,
                     std::int64_t start) {
    totals.incomeTicks += account.incomeTicks;
    totals.constructions += account.constructions;
    totals.orders += account.orders;
    totals.boxes += static_cast<std::int64_t>(game.boxes.size());
    // Game length is measured on the test clock from the start of the game.
    totals.gameMilliseconds += game.clock.Now() - start;
}

void Monkey::NextGame() {
    // The ended game's figures go into the totals before the game is thrown away.
    if (game_) {
        AddGame(totals_, *game_, account_, gameStart_);
    }
    // Statistics were built on the old game, so they are reset before it.
    statistics_.reset();
    game_.reset();
    // A fresh folder holds no saved game, so nothing left can be continued. A kept folder carries
    // the file the last game saved.
    if (!saveFolder_ || !generator_.KeepsSavedGame()) {
        saveFolder_ = std::make_unique<QTemporaryDir>();
        left_.reset();
    }
    game_ = std::make_unique<PlayedGame>(saveFolder_->filePath(QStringLiteral("saved-game.json")));
    // Settings are made once and shared by every game of the run.
    if (!settings_) {
        settings_ = std::make_unique<GameSettings>(
            settingsFolder_.filePath(QStringLiteral("torvella.conf")));
    }
    statistics_ = std::make_unique<GameStatistics>(game_->game, *settings_, [](const QString&) {});
    account_ = EconomyAccount();
    inGame_ = false;
    over_ = false;
    gameStart_ = 0;
    // Both anchors start at the clock's now, so game time and real time begin equal.
    gameAnchor_ = game_->clock.Now();
    realAnchor_ = game_->clock.Now();
    paused_ = false;
    speed_ = 1;
    ++totals_.games;
    // The title offers CONTINUE exactly when a left game is remembered.
    Require((game_->TitreWindow().EtiContinue != nullptr) == left_.has_value(),
            "CONTINUE is offered exactly when a game was left to take up");
}

void Monkey::Play(const MonkeyEvent& event) {
    switch (event.kind) {
        case Kind::Click:
            PlayClick(event);
            break;
        case Kind::Key:
            Act({.mayEnd = true}, [&] { QTest::keyClick(&StageInPlay(), Qt::Key(event.key)); });
            break;
        case Kind::Resize:
            Act({}, [&] { StageInPlay().resize(event.size); });
            break;
        case Kind::Clock:
            // A plain clock step, in real milliseconds.
            Act({.clock = true}, [&] { game_->clock.Advance(event.milliseconds); });
            break;
        case Kind::ClockToDue:
            if (inGame_) {
                // In real time, rounded up at a speed past x1: the tick is reached.
                const std::int64_t gameStep = account_.NextDue() + event.milliseconds - GameNow();
                // Rounded up into real time. For example, 1001 game ms at x4 gives (1001 + 3) / 4
                // = 251 real ms, which is 1004 game ms, past the due time. A negative step is
                // clamped to zero.
                const std::int64_t step =
                    (std::max<std::int64_t>(gameStep, 0) + speed_ - 1) / speed_;
                Act({.clock = true}, [&] { game_->clock.Advance(step); });
            }
            break;
        case Kind::Close:
            // A close must end the game.
            Act({.mayEnd = true, .mustEnd = true}, [&] { StageInPlay().close(); });
            break;
        case Kind::LineThenBuild:
            PlayLineThenBuild(event);
            break;
        case Kind::ResourceThenClownFish:
            PlayResourceThenClownFish(event);
            break;
        case Kind::Pause:
            PlayPause(event);
            break;
        case Kind::Speed:
            PlaySpeed(event);
            break;
        case Kind::Statistics:
            PlayStatistics(event);
            break;
        default:
            PlayMouse(event);
            break;
    }
}

void Monkey::PlayStatistics(const MonkeyEvent& event) {
    if (!inGame_) {
        return;
    }
    // Null while the statistics window is not open; then only the S key can act.
    StatisticsWindow* window = statistics_->Window();
    // Index 0 presses S, 1 resizes and 2 closes. None of these may change what the game shows.
    Act({.inert = true}, [&] {
        if (event.index == 0) {
            QTest::keyClick(&StageInPlay(), Qt::Key_S);
        } else if (window != nullptr && event.index == 1) {
            window->resize(event.size);
        } else if (window != nullptr) {
            window->close();
        }
    });
}

void Monkey::CheckStatistics() {
    const StatisticsWindow* window = statistics_->Window();
    const EconomyHistory& history = game_->game.World().History();
    // The history must stay within its bounds and be readable back from the saved game.
    Require(history.Points().size() <= EconomyHistory::kMostPoints &&
                history.Marks().size() <= EconomyHistory::kMostMarks,
            "the history keeps within its bound");
    Require(!history.Fault().has_value(), "the history is one the saved game can read back");
    // The table is compared only while the window is visible.
    if (window != nullptr && window->isVisible()) {
        Require(window->TableModel().rowCount() == static_cast<int>(history.Points().size()),
                "the statistics' table shows every point of the history");
    }
}

// Paused, nothing moves however long the clock runs; the way back does nothing else.
void Monkey::PlayPause(const MonkeyEvent& event) {
    if (!inGame_) {
        return;
    }
    forms::Stage& stage = StageInPlay();
    // The pause command's keys; commandKey picks one of the first two.
    const QList<QKeySequence> pauseKeys = game_->game.Commands().Find("pause").keys;
    ++totals_.pauses;
    // Model time is folded and frozen before the key is pressed, so the clock run that follows
    // adds no game time.
    SetPaused(true);
    Act({.inert = true}, [&] { Press(stage, pauseKeys.at(event.commandKey)); });
    Act({.clock = true}, [&] { game_->clock.Advance(event.milliseconds); });
    // Index 4, drawn once in 50, closes the paused game instead of going back.
    if (event.index >= 4) {
        Act({.mayEnd = true, .mustEnd = true}, [&] { stage.close(); });
        return;
    }
    // The model runs again before the way back is taken, so the check after it expects a running
    // game.
    SetPaused(false);
    const Aim aim = Anywhere(event.at);
    Act({.inert = true}, [&] {
        // Cases 0 and 1 press a pause key again, 2 clicks anywhere and 3 presses A. Each must only
        // end the pause.
        switch (event.index) {
            case 0:
            case 1:
                Press(stage, pauseKeys.at(event.index));
                break;
            case 2:
                QTest::mouseClick(aim.stage, Qt::LeftButton, Qt::NoModifier, aim.pixel);
                break;
            default:
                QTest::keyClick(&stage, Qt::Key_A);
                break;
        }
    });
}

void Monkey::PlaySpeed(const MonkeyEvent& event) {
    if (!inGame_) {
        return;
    }
    // Time so far is folded at the old speed before the speed changes.
    FoldTime();
    const QList<QKeySequence> fasterKeys = game_->game.Commands().Find("faster").keys;
    const QList<QKeySequence> slowerKeys = game_->game.Commands().Find("slower").keys;
    // commandKey 0 to 2 spans the faster keys first, then the slower ones.
    const bool faster = event.commandKey < fasterKeys.size();
    const QKeySequence key = faster ? fasterKeys.at(event.commandKey)
                                    : slowerKeys.at(event.commandKey - fasterKeys.size());
    const int speed = speed_;
    // Speeds stay within 1, 2 and 4. For example, faster at x4 stays x4 and is not counted as a
    // change.
    speed_ = faster ? std::min(speed_ * 2, 4) : std::max(speed_ / 2, 1);
    totals_.speedChanges += speed_ != speed ? 1 : 0;
    Act({}, [&] { Press(StageInPlay(), key); });
}

void Monkey::Press(forms::Stage& stage, const QKeySequence& key) {
    // Only the first key combination of the sequence is pressed.
    QTest::keyClick(&stage, key[0].key(), key[0].keyboardModifiers());
}

std::int64_t Monkey::GameNow() const {
    // Game time is the anchor plus the real time since realAnchor times the speed, or the bare
    // anchor while paused. For example, an anchor of 5000 and 300 real ms at x2 gives 5600.
    return gameAnchor_ + (paused_ ? 0 : (game_->clock.Now() - realAnchor_) * speed_);
}

void Monkey::FoldTime() {
    gameAnchor_ = GameNow();
    realAnchor_ = game_->clock.Now();
}

void Monkey::SetPaused(bool paused) {
    FoldTime();
    paused_ = paused;
}

void Monkey::CheckTime() {
    Game& game = game_->game;
    // The game's pause, veil and speed corner must all agree with the model.
    Require(game.Paused() == paused_, paused_ ? "the game runs on while paused"
                                              : "the game stands still while it should run");
    Require(game.GameStage().VeilCaption().isEmpty() == !paused_,
            "the stage shows PAUSED exactly while paused");
    Require(game.Speed() == speed_, "the game runs at x" + std::to_string(game.Speed()) +
                                        ", not x" + std::to_string(speed_));
    Require(game.GameStage().CornerText().isEmpty() == (speed_ == 1),
            "the stage shows the speed exactly when it is not x1");
}

void Monkey::PlayClick(const MonkeyEvent& event) {
    const Aim aim = On(event.target, event.index, event.at);
    Expect expect = ForLeftClick(event.target, event.index, aim);
    // A click that lands on a stock figure may end the game, whatever it was aimed at.
    expect.mayEnd = expect.mayEnd || OverBarFigure(aim);
    Act(expect, [&] { QTest::mouseClick(aim.stage, Qt::LeftButton, Qt::NoModifier, aim.pixel); });
}

// Moves, drags, double and right clicks, and clicks anywhere: whatever they reach may act.
void Monkey::PlayMouse(const MonkeyEvent& event) {
    // MoveOver always aims at a control. The other kinds aim at one only when onControl is set,
    // and otherwise land anywhere.
    const bool aimed = event.onControl || event.kind == Kind::MoveOver;
    const Aim aim = aimed ? On(event.target, event.index, event.at) : Anywhere(event.at);
    Expect expect;
    expect.mayEnd = OverBarFigure(aim);
    forms::Stage* stage = aim.stage;
    const QPoint at = aim.pixel;
    switch (event.kind) {
        case Kind::Move:
        case Kind::MoveOver:
            Act(expect, [&] { QTest::mouseMove(stage, at); });
            break;
        case Kind::Drag: {
            const Aim to = Anywhere(event.to);
            // The release point may also fall on a stock figure.
            expect.mayEnd = expect.mayEnd || OverBarFigure(to);
            Act(expect, [&] {
                QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, at);
                // A midway move, so the drag passes through the stage before the release.
                QTest::mouseMove(stage, (at + to.pixel) / 2);
                QTest::mouseMove(stage, to.pixel);
                QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, to.pixel);
            });
            break;
        }
        case Kind::DoubleClick:
            // A double click may show up to two message boxes.
            expect.maxBoxes = 2;
            Act(expect, [&] { QTest::mouseDClick(stage, Qt::LeftButton, Qt::NoModifier, at); });
            break;
        case Kind::RightClick:
            // Only the primary button acts: not even a stock figure ends the game.
            Act({.inert = true},
                [&] { QTest::mouseClick(stage, Qt::RightButton, Qt::NoModifier, at); });
            break;
        default:
            Act(expect, [&] { QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, at); });
            break;
    }
}

// The player's way to a building: to the construction center, a line, then BUILD.
void Monkey::PlayLineThenBuild(const MonkeyEvent& event) {
    if (!inGame_) {
        return;
    }
    // Navigation is skipped when the construction center is already on show.
    GoTo(Target::ConsCenterLabel,
         game_->IsLoaded("Construction") && game_->ConstructionWindow().Visible());
    // A navigation click may have ended the game, so the line and BUILD are not clicked after it.
    if (over_) {
        return;
    }
    LeftClickOn(Target::ListLine, event.index, event.at);
    LeftClickOn(Target::Build, 0, event.to);
}

// The player's way to more income: a resource by its name, over the clown fish, click.
void Monkey::PlayResourceThenClownFish(const MonkeyEvent& event) {
    if (!inGame_) {
        return;
    }
    GoTo(Target::RessCenterLabel,
         game_->IsLoaded("Ressource") && game_->RessourceWindow().Visible());
    if (over_) {
        return;
    }
    LeftClickOn(Target::ResourceName, event.index, event.at);
    const Target order = event.onControl ? Target::ClownFish : Target::ClownFishCaption;
    const auto fish = On(order, 0, event.to);
    // The pointer moves over the order control before the click.
    Act({}, [&] { QTest::mouseMove(fish.stage, fish.pixel); });
    LeftClickOn(order, 0, event.to);
}

// From wherever the player is, back to the overview and into a center, as two clicks.
void Monkey::GoTo(Target centerLabel, bool shown) {
    if (shown) {
        return;
    }
    // BACK is clicked first only when a center rather than the overview is on show.
    if (!game_->OverviewWindow().Visible()) {
        LeftClickOn(Target::Back, 0, {0.5, 0.5});
    }
    LeftClickOn(centerLabel, 0, {0.5, 0.5});
}

// A click on a control at its real position, which must do what that control does.
void Monkey::LeftClickOn(Target target, int index, QPointF fraction) {
    const Aim aim = On(target, index, fraction);
    Act(ForLeftClick(target, index, aim),
        [&] { QTest::mouseClick(aim.stage, Qt::LeftButton, Qt::NoModifier, aim.pixel); });
}

// A left click on a control of the screen on show: what it must do, from the account. On a
// window shrunk to a few pixels the aim may miss; then the click only may act.
Monkey::Expect Monkey::ForLeftClick(Target target, int index, const Aim& aim) {
    Expect expect;
    // Outside a game, or when the aim misses the control, nothing is required of the click.
    if (!inGame_ || !Hits(target, index, aim)) {
        return expect;
    }
    // The screen as it stands before the click decides what the click must do.
    const ScreenSnapshot now = ScreenSnapshot::Take(*game_);
    switch (target) {
        case Target::BarFigure:
            // A stock figure must end the game.
            expect.mayEnd = expect.mustEnd = true;
            break;
        case Target::Build:
            // A press on the center while another window is active first activates it,
            // which clears the selection: then BUILD has nothing to order.
            if (now.constructionShown && !account_.ConstructionRunning() && now.selected >= 0 &&
                game_->runtime.ActiveForm() == &game_->ConstructionWindow()) {
                const auto* building = EconomyAccount::Find(
                    now.lines[static_cast<std::size_t>(now.selected)].toStdString());
                // BUILD must order only a known building whose price is on show as covered.
                expect.mustBuild = building != nullptr && PricedCovered(now, *building);
            }
            break;
        case Target::ResourceName:
            // Only indexes 0 to 3 choose a resource. Index 4 aims at another label, and TargetRect
            // maps it to Label1[5].
            if (now.ressourceShown && index < 4) {
                expect.mustChoose = index;
            }
            break;
        case Target::ClownFish:
        case Target::ClownFishCaption:
            if (now.ressourceShown && !account_.OrderRunning()) {
                // With nothing chosen the click must show one box. With a resource chosen and the
                // stocks covering the price, it must order.
                expect.mustBox = now.chosen < 0;
                expect.mustOrder =
                    now.chosen >= 0 && account_.Covers(EconomyAccount::kClownFishPrice);
            }
            break;
        default:
            break;
    }
    return expect;
}

void Monkey::Act(Expect expect, const std::function<void()>& action) {
    // Once the game has ended, no action is played.
    if (over_) {
        return;
    }
    ++totals_.actions;
    const ScreenSnapshot before = ScreenSnapshot::Take(*game_);
    action();
    // Pending events are processed every 64th action (the 64th, the 128th and so on), as the
    // program's event loop would.
    if (totals_.actions % kActionsPerPaint == 0) {
        QCoreApplication::processEvents();
    }
    const ScreenSnapshot after = ScreenSnapshot::Take(*game_);
    Check(expect, before, after);
}

void Monkey::Check(const Expect& expect, const ScreenSnapshot& before,
                   const ScreenSnapshot& after) {
    // The end is judged first, and after an end no other check applies.
    CheckEnd(expect, before, after);
    if (over_) {
        return;
    }
    if (expect.inert) {
        CheckInert(before, after);
    }
    bool continued = false;
    if (!inGame_) {
        // Before NEW GAME or CONTINUE, the title stands exactly while the bar is not loaded.
        Require(after.titleShown == !after.barLoaded, "the title stays until NEW GAME");
        Require(game_->game.UnderWay() == after.barLoaded,
                "a game is under way exactly when the bar has come");
        if (!after.barLoaded) {
            return;
        }
        // The first snapshot with the bar loaded starts the game in the model.
        continued = CheckStart(after);
    }
    // The account is brought up to the game's time before any figure is compared.
    account_.AdvanceTo(GameNow());
    CheckTime();
    CheckScreens(after);
    CheckStatistics();
    // The jobs of a continued game come from its file, not from a payment.
    if (!expect.clock && !continued) {
        CheckConstructionOrder(expect, before, after);
        CheckClownFishOrder(expect, before, after);
    }
    CheckBoxes(expect, before, after);
    CheckEconomy(after);
    CheckJobs(after);
    CheckPanel(expect, before, after);
    if (expect.mustChoose >= 0) {
        Require(after.chosen == expect.mustChoose, "a resource name chooses its resource");
    }
}

// NEW GAME starts the account afresh; CONTINUE takes up the one the last game ended with,
// on the screen it was left on. True when the game was continued.
bool Monkey::CheckStart(const ScreenSnapshot& after) {
    inGame_ = true;
    // Game length is counted from here.
    gameStart_ = game_->clock.Now();
    // A game that was not continued starts the account with the start figures.
    if (!game_->game.Saver().Continued()) {
        account_.NewGame(GameNow());
        return false;
    }
    Require(left_.has_value(), "a game was continued that nobody left");
    // The same screen flags as the snapshot taken when the game was left.
    Require(after.overviewShown == left_->shot.overviewShown &&
                after.constructionShown == left_->shot.constructionShown &&
                after.ressourceShown == left_->shot.ressourceShown,
            "CONTINUE shows another screen than the one left");
    // The account is taken up from where the left game ended, then shifted by the time away.
    account_ = left_->account;
    account_.Resume(left_->at, GameNow());
    ++totals_.continued;
    // Time is folded before the left game's speed and pause are taken on, so earlier time is not
    // counted at them.
    FoldTime();
    speed_ = left_->speed;
    paused_ = left_->paused;
    CheckTime();
    // A game left paused comes back paused; the monkey plays on from there.
    if (paused_) {
        // The first pause key ends the pause, and the model follows.
        Press(StageInPlay(), game_->game.Commands().Find("pause").keys.at(0));
        SetPaused(false);
        CheckTime();
    }
    return true;
}

void Monkey::CheckEnd(const Expect& expect, const ScreenSnapshot& before,
                      const ScreenSnapshot& after) {
    // Without an end, the action must not have been one that must end the game.
    if (after.ends == 0) {
        Require(!expect.mustEnd, "EXIT, a stock figure or a close ends the game");
        return;
    }
    Require(expect.mayEnd, "the game ended by something other than EXIT, a figure or a close");
    // Exactly one end, with status 0, over the whole game.
    Require(game_->ends == std::vector<int>{0}, "the game ends once, with status 0");
    if (inGame_) {
        // Ticks due up to the end are run, so the left account holds the figures the saved game
        // ends with.
        account_.AdvanceTo(GameNow());
        // The screen on show when the end came, which is the one saved.
        left_ = Left{account_, GameNow(), before, paused_, speed_};
    }
    // Checked before over_ is set, while the game's objects are still in place.
    CheckNothingRunsAfterTheEnd();
    over_ = true;
}

// What the player sees of the game stays as it was: figures, list, choice, jobs, panel,
// screens and boxes.
void Monkey::CheckInert(const ScreenSnapshot& before, const ScreenSnapshot& after) {
    Require(after.barLoaded == before.barLoaded && after.titleShown == before.titleShown &&
                after.stocks == before.stocks && after.incomes == before.incomes &&
                after.lines == before.lines && after.selected == before.selected &&
                after.chosen == before.chosen && after.orderShown == before.orderShown &&
                after.buildingShown == before.buildingShown && after.price == before.price &&
                after.panelShown == before.panelShown &&
                after.overviewShown == before.overviewShown &&
                after.constructionShown == before.constructionShown &&
                after.ressourceShown == before.ressourceShown && after.boxes == before.boxes,
            "a click of another button than the primary one changed the game");
}

// After the end no handler runs: no tick, no click, no key changes anything.
void Monkey::CheckNothingRunsAfterTheEnd() {
    const ScreenSnapshot ended = ScreenSnapshot::Take(*game_);
    // Two minutes of clock, then a click and Return, must leave everything as it was.
    game_->clock.Advance(120000);
    const Aim aim = Anywhere({0.3, 0.5});
    QTest::mouseClick(aim.stage, Qt::LeftButton, Qt::NoModifier, aim.pixel);
    QTest::keyClick(aim.stage, Qt::Key_Return);
    const ScreenSnapshot later = ScreenSnapshot::Take(*game_);
    // The count of ends must still be 1.
    Require(later.ends == 1 && later.boxes == ended.boxes && later.stocks == ended.stocks &&
                later.lines == ended.lines && later.incomes == ended.incomes &&
                later.buildingFill == ended.buildingFill && later.orderShown == ended.orderShown,
            "something ran after the end");
}

void Monkey::CheckScreens(const ScreenSnapshot& after) {
    // Once the game is under way, the title must be gone and the bar must stand beside exactly one
    // screen.
    Require(!after.titleShown, "the title never comes back after NEW GAME");
    Require(after.barShown, "the bar stays beside the screens");
    Require(after.screensShown == 1,
            "exactly one screen stands beside the bar, not " + std::to_string(after.screensShown));
}

void Monkey::CheckConstructionOrder(const Expect& expect, const ScreenSnapshot& before,
                                    const ScreenSnapshot& after) {
    // With the construction window unloaded, BUILD cannot have acted.
    if (!after.constructionLoaded) {
        Require(!expect.mustBuild, "BUILD refused a covered, selected line");
        return;
    }
    // When the window has just loaded, the list must be as long as the account's.
    if (!before.constructionLoaded) {
        Require(after.lines.size() == account_.Lines().size(), "the list starts full");
        return;
    }
    // A list of unchanged length must hold the same lines, and then no construction began.
    if (after.lines.size() == before.lines.size()) {
        Require(after.lines == before.lines, "the list changed its lines");
        Require(!expect.mustBuild, "BUILD refused a covered, selected line");
        return;
    }
    // A construction began: exactly the selected line must be gone, while nothing else was being
    // built.
    Require(after.lines.size() + 1 == before.lines.size(),
            "the list may only lose one line at a time");
    Require(before.constructionShown && before.selected >= 0 && !account_.ConstructionRunning(),
            "a construction began with no line selected or while one ran");
    const QString ordered = before.lines[static_cast<std::size_t>(before.selected)];
    std::vector<QString> expected = before.lines;
    expected.erase(expected.begin() + before.selected);
    Require(after.lines == expected, "the list lost another line than the one ordered");
    const EconomyAccount::Building* building = EconomyAccount::Find(ordered.toStdString());
    Require(building != nullptr, "an unknown building was ordered: " + ordered.toStdString());
    Require(
        PricedCovered(before, *building),
        "BUILD ordered a line whose price was not on show as covered: " + ordered.toStdString());
    Require(account_.Covers(building->price),
            "a building was ordered that the stocks did not cover: " + ordered.toStdString() +
                " with the stocks " + Text(account_.Stocks()));
    // The payment is booked at the game's current time, which starts the job's ticks from there.
    account_.PayConstruction(*building, GameNow());
}

void Monkey::CheckClownFishOrder(const Expect& expect, const ScreenSnapshot& before,
                                 const ScreenSnapshot& after) {
    // An order began exactly when the order display turned on in this action.
    const bool began = after.ressourceLoaded && after.orderShown && !before.orderShown;
    Require(began || !expect.mustOrder, "the clown fish refused a chosen, covered order");
    if (!began) {
        return;
    }
    Require(before.ressourceShown && before.chosen >= 0 && !account_.OrderRunning(),
            "an order began with no resource chosen or while one ran");
    Require(account_.Covers(EconomyAccount::kClownFishPrice),
            "a clown fish was ordered that the stocks did not cover");
    // The chosen resource's index is the one whose income the order raises.
    account_.PayOrder(before.chosen, GameNow());
}

void Monkey::CheckBoxes(const Expect& expect, const ScreenSnapshot& before,
                        const ScreenSnapshot& after) {
    // The boxes shown by this action alone.
    const std::size_t shown = after.boxes - before.boxes;
    Require(!expect.mustBox || shown == 1, "the clown fish with nothing chosen shows one box");
    if (shown == 0) {
        return;
    }
    // The action may show no more boxes than maxBoxes allows, and only while nothing is chosen and
    // no order runs.
    Require(shown <= static_cast<std::size_t>(expect.maxBoxes), "too many message boxes");
    Require(before.ressourceShown && before.chosen < 0 && !before.orderShown,
            "a message box came with a resource chosen or an order running");
    // Each new box must carry the nothing-chosen message.
    for (std::size_t i = before.boxes; i < after.boxes; ++i) {
        Require(game_->boxes[i] == QLatin1String(kNothingChosen),
                "an unexpected message: " + game_->boxes[i].toStdString());
    }
}

void Monkey::CheckEconomy(const ScreenSnapshot& after) {
    const auto& stocks = account_.Stocks();
    // The bar's figures must be the account's, and the figures the bar was given must match what
    // it shows.
    Require(after.stocks == Texts(stocks),
            "the bar shows " + Text(after.stocks) + ", the account " + Text(stocks));
    Require(after.modelStocks == after.stocks, "the bar does not show the ledger's stocks");
    // A payment the stocks did not cover would drive a figure below zero.
    Require(std::all_of(stocks.begin(), stocks.end(), [](std::int64_t s) { return s >= 0; }),
            "a stock fell below zero: " + Text(stocks));
    // The first income tick must have loaded the resource center.
    if (account_.incomeTicks > 0) {
        Require(after.ressourceLoaded, "the first income tick loads the resource center");
    }
    const auto expected = Texts(account_.Incomes());
    if (after.ressourceLoaded) {
        Require(after.incomes == expected, "the resource center shows the incomes " +
                                               Text(after.incomes) + ", the account " +
                                               Text(account_.Incomes()));
    } else {
        // With the resource center unloaded, no order can have been paid.
        Require(account_.orders == 0, "an order was paid with the resource center unloaded");
    }
}

void Monkey::CheckJobs(const ScreenSnapshot& after) {
    const bool building = after.constructionLoaded && after.buildingShown;
    // The building display must show exactly while the account has a construction running.
    Require(building == account_.ConstructionRunning(),
            building ? "a construction runs past its completion tick"
                     : "a construction ended before its completion tick");
    if (after.constructionLoaded) {
        // The list and BUILD must be disabled exactly while a construction runs.
        Require(after.listEnabled == !building && after.buildEnabled == !building,
                "the list and BUILD are usable exactly while nothing is built");
        std::vector<QString> lines;
        for (const std::string& line : account_.Lines()) {
            lines.push_back(QString::fromStdString(line));
        }
        Require(after.lines == lines, "the list holds other lines than the ones not ordered");
        // The fill is compared exactly, since both sides step in whole ticks of whole twips.
        const double fill = account_.ConstructionFill(GameNow());
        Require(after.buildingFill == fill, "the construction's fill is " +
                                                std::to_string(after.buildingFill) + ", not " +
                                                std::to_string(fill));
    }
    const bool ordering = after.ressourceLoaded && after.orderShown;
    Require(ordering == account_.OrderRunning(),
            ordering ? "a clown-fish order runs past its completion tick"
                     : "a clown-fish order ended before its completion tick");
    if (after.ressourceLoaded) {
        // The clown fish must be enabled exactly while no order runs.
        Require(after.clownFishEnabled == !ordering,
                "the clown fish can be ordered exactly while no order runs");
    }
}

// The panel shows a price of the game, on show exactly when not zero; a clock step leaves it
// as it was, any other action either leaves it or judges it afresh against the stocks.
void Monkey::CheckPanel(const Expect& expect, const ScreenSnapshot& before,
                        const ScreenSnapshot& after) {
    // The price parts are read back from the panel's texts.
    const auto price = after.PriceFigures();
    const bool zero = price == std::array<long long, 4>{};
    // Before its first price the hidden panel keeps its design-time texts, never seen.
    if (!after.panelShown && (zero || price == std::array<long long, 4>{1000, 2000, 1000, 500})) {
        return;
    }
    // Past its design-time state, the panel may show only prices the game has, and must be on show
    // exactly while the price is not zero.
    Require(KnownPrice(price), "the panel shows a price the game does not have");
    Require(after.panelShown == !zero, "the panel is on show exactly while a price is");
    // A clock step must leave texts and colours alone. Any other action that changes them must
    // colour them afresh.
    const bool same = after.price == before.price && after.priceColours == before.priceColours;
    if (expect.clock) {
        Require(same, "a clock step changed the panel");
        return;
    }
    if (same) {
        return;
    }
    const auto& stocks = account_.Stocks();
    for (std::size_t i = 0; i < 4; ++i) {
        // Each part is white where the stock covers it and red where it does not. For example, a
        // stock of 40 against a price of 50 must be red.
        const QRgb colour = stocks[i] >= price[i] ? kWhite : kRed;
        Require(after.priceColours[i] == colour,
                "price part " + std::to_string(i) + " has the wrong colour");
    }
}

forms::Stage& Monkey::StageInPlay() {
    // The title's stage until the game starts, then the game's.
    return inGame_ ? game_->game.GameStage() : game_->game.TitleStage();
}

Monkey::Aim Monkey::Anywhere(QPointF fraction) {
    forms::Stage& stage = StageInPlay();
    // The point is kept within the last pixel. For example, 0.9999 of a stage 800 wide gives 799.
    const int x = std::min(static_cast<int>(fraction.x() * stage.width()), stage.width() - 1);
    const int y = std::min(static_cast<int>(fraction.y() * stage.height()), stage.height() - 1);
    return {&stage, QPoint(x, y)};
}

Monkey::Aim Monkey::On(Target target, int index, QPointF fraction) {
    Titre& titre = game_->TitreWindow();
    // NEW GAME and CONTINUE are aimed at on the title window. CONTINUE's label may be null, and
    // then the aim falls through.
    const forms::Label* title = target == Target::NewGame    ? &titre.EtiNew
                                : target == Target::Continue ? titre.EtiContinue
                                                             : nullptr;
    if (title != nullptr) {
        const QPointF twips = Inside(title->RectInForm(), fraction);
        return Aim{&titre.GetStage(), titre.GetStage().ToPixels(twips).toPoint()};
    }
    // Outside a game, every other target falls anywhere on the title.
    if (!inGame_) {
        return Anywhere(fraction);
    }
    const auto rect = TargetRect(target, index);
    // A target whose form is not loaded falls anywhere on the stage in play.
    if (!rect) {
        return Anywhere(fraction);
    }
    forms::Form& form = *rect->first;
    // Form twips are moved by the form's client origin into the stage's twips, then turned into
    // pixels.
    const QPointF twips = Inside(rect->second, fraction) + form.ClientTwips().topLeft();
    return Aim{&form.GetStage(), form.GetStage().ToPixels(twips).toPoint()};
}

// The control's rectangle in its form's twips, when its form is loaded.
std::optional<std::pair<forms::Form*, QRectF>> Monkey::TargetRect(Target target, int index) {
    PlayedGame& g = *game_;
    const auto of = [](const forms::Control& control) {
        return std::make_pair(&control.OwnerForm(), control.RectInForm());
    };
    const bool construction = g.IsLoaded("Construction");
    const bool ressource = g.IsLoaded("Ressource");
    switch (target) {
        case Target::BarFigure:
            return of(*g.BarWindow().EtiRess[static_cast<std::size_t>(index)]);
        case Target::ConsCenterLabel:
            return of(g.OverviewWindow().EtiConsCenter);
        case Target::ConsCenterPicture:
            return of(g.OverviewWindow().ImgConsCenter);
        case Target::RessCenterLabel:
            return of(g.OverviewWindow().EtiRessCenter);
        case Target::RessCenterPicture:
            return of(g.OverviewWindow().ImgRessCenter);
        case Target::CostPanel:
            return of(g.BarWindow().FCost);
        case Target::Back:
            // BACK is the construction window's when that window is visible or the resource center
            // is unloaded. Otherwise it is the resource center's, if that is loaded.
            if (construction && (g.ConstructionWindow().Visible() || !ressource)) {
                return of(g.ConstructionWindow().EtiBack);
            }
            return ressource ? std::optional(of(g.RessourceWindow().EtiBack)) : std::nullopt;
        default:
            break;
    }
    if (construction && target == Target::Build) {
        return of(g.ConstructionWindow().EtiBuild);
    }
    if (construction && target == Target::ListLine) {
        const QRectF box = g.ConstructionWindow().ListBuild.RectInForm();
        // One row per line, at the caption font's height. A row starts one border pixel below the
        // list's top, plus index rows, and is inset two pixels at each side. For example, with
        // 195-twip lines, row 2 starts 15 + 390 twips down.
        const double line = QFontMetricsF(GameFonts::Caption().InTwips()).height();
        const double top = box.top() + forms::Twips::kPerPixel + line * index;
        return std::make_pair(static_cast<forms::Form*>(&g.ConstructionWindow()),
                              QRectF(box.left() + 2 * forms::Twips::kPerPixel, top,
                                     box.width() - 4 * forms::Twips::kPerPixel, line));
    }
    if (!ressource) {
        return std::nullopt;
    }
    Ressource& r = g.RessourceWindow();
    switch (target) {
        case Target::ResourceName:
            // Index 4 aims at Label1[5], which sits outside the four resource names that can be
            // chosen.
            return of(*r.Label1[static_cast<std::size_t>(index == 4 ? 5 : index)]);
        case Target::ClownFish:
            return of(r.ImgAnemon);
        case Target::ClownFishCaption:
            return of(r.EtiAnemon);
        default:
            return std::nullopt;
    }
}

bool Monkey::Hits(Target target, int index, const Aim& aim) {
    const auto rect = TargetRect(target, index);
    // A target misses when its form is unloaded or hidden, or when it lies on another stage than
    // the aim.
    if (!rect || !rect->first->Visible() || &rect->first->GetStage() != aim.stage) {
        return false;
    }
    // The aim is turned from pixels into the form's own twips before being compared.
    const QPointF twips = aim.stage->ToTwips(aim.pixel) - rect->first->ClientTwips().topLeft();
    // The topmost control there must be the target (or the list that holds the line): the
    // income figures overlap the foot of the resource names.
    const forms::Control* hit = rect->first->ChildAt(twips);
    // The point must lie in the target's rectangle, and the topmost control there must cover that
    // whole rectangle. This holds for the target itself and for the list that holds a line.
    return rect->second.contains(twips) && hit != nullptr &&
           hit->RectInForm().contains(rect->second);
}

bool Monkey::OverBarFigure(const Aim& aim) {
    // The bar exists only during a game.
    if (!inGame_) {
        return false;
    }
    Bar& bar = game_->BarWindow();
    const QPointF twips = aim.stage->ToTwips(aim.pixel) - bar.ClientTwips().topLeft();
    const forms::Control* control = bar.ChildAt(twips);
    // True when the topmost control under the aim is one of the bar's stock figures.
    return std::any_of(bar.EtiRess.begin(), bar.EtiRess.end(),
                       [control](const forms::Label* figure) { return figure == control; });
}

void Monkey::Require(bool holds, const std::string& what) {
    // A failing rule ends the run through MonkeyFailure, which names the rule in the report.
    if (!holds) {
        throw MonkeyFailure(what);
    }
}

}  // namespace torvella
