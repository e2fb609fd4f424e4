// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Ressource.h"

#include <QString>

#include "forms/Runtime.h"
#include "windows/GameColours.h"
#include "windows/GameFonts.h"
#include "windows/GamePictures.h"
#include "windows/PictureWords.h"
#include "windows/ProgressTrackView.h"
#include "windows/RulesWords.h"

namespace torvella {

// The members are built in their declaration order, and each Add makes a control, so that order is
// the window's creation order. The track and its fill share the origin 9480, 9840 and a height of
// 135 twips; the fill starts at ProgressTrack::kStartWidth and the track spans
// ResourceCenter::kTrackWidth. ImgRess starts with picture 0, which shows no resource chosen.
Ressource::Ressource(forms::Runtime& runtime, forms::Stage& stage, GameWorld& world)
    : Screen(runtime, stage, world, GameWorld::Screen::Ressource),
      ImgRessource(AddPictureBoxes()),
      FIncome(AddIncomeFrame()),
      Image1(Add<forms::Image>(*this, QRect(120, 1440, 4800, 3600),
                               GamePictures::Load(runtime, GamePictures::kRessCenterScreen), true)),
      SCurrent(Add<forms::Shape>(*this, QRectF(9480, 9840, ProgressTrack::kStartWidth, 135),
                                 GameColours::kBlue, GameColours::kBlue, false)),
      Shape1(Add<forms::Shape>(*this, QRectF(9480, 9840, ResourceCenter::kTrackWidth, 135),
                               GameColours::kRed, GameColours::kPaleRed, false)),
      EtiBack(Add<forms::Label>(*this, QRect(10440, 10560, 2280, 300), tr("BACK TO OVERVIEW"),
                                GameFonts::Caption(), GameColours::kPaleRed, Qt::AlignLeft, true)),
      Label3(Add<forms::Label>(
          *this, QRect(-225, 960, 10620, 300),
          tr("TO INCREASE INCOME, SELECT DESIRED RESSOURCE IN INCOME, THEN ORDER CLOWN FISH"),
          GameFonts::Caption(), GameColours::kLightBlue, Qt::AlignHCenter, true)),
      Label0(Add<forms::Label>(*this, QRect(120, 120, 11130, 900), tr("RESSOURCES CENTER"),
                               GameFonts::ScreenTitle(48), GameColours::kNavy, Qt::AlignLeft,
                               true)),
      EtiAnemon(Add<forms::Label>(*this, QRect(10320, 7320, 1485, 300), tr("CLOWN FISH"),
                                  GameFonts::Caption(), GameColours::kHighlightText,
                                  Qt::AlignHCenter, true)),
      ImgAnemon(Add<forms::Image>(*this, QRect(9480, 7680, 3195, 2130),
                                  GamePictures::Load(runtime, GamePictures::kAnemon), true)),
      EtiInfo(Add<forms::Label>(*this, QRect(5040, 5520, 75, 300), "", GameFonts::Caption(),
                                GameColours::kHighlightText, Qt::AlignLeft, true)),
      ImgRess(Add<forms::Image>(*this, QRect(120, 5520, 4800, 3600), 0, true)),
      ledger_(world.GetLedger()),
      model_(world.Resource()) {
    // The model keeps the handles of the four holders' pictures, in resource order; the holders
    // exist by now because ImgRessource is the first member built.
    model_.HoldPictures(StoredPictures());
    ImgAnemon.MouseMove = [this] { ImgAnemon_MouseMove(); };
    ImgAnemon.Click = [this] { ImgAnemon_Click(); };
    EtiAnemon.MouseMove = [this] { EtiAnemon_MouseMove(); };
    EtiAnemon.Click = [this] { EtiAnemon_Click(); };
    // The index passed to EtiBack_Click is ignored there.
    EtiBack.Click = [this] { EtiBack_Click(6); };
    // Indices 0 to 3 are the resource names and 5 the INCOME heading; slot 4 is never filled, so
    // it is skipped.
    for (int index : {0, 1, 2, 3, 5}) {
        Label1[index]->Click = [this, index] { Label1_Click(index); };
    }
    DescribeForAssistiveTechnology();
}

// Each income figure is read out with its resource's name, for example the resource 0 name, then
// "income 50" while the figure shows 50.
void Ressource::DescribeForAssistiveTechnology() {
    for (std::size_t i = 0; i < EtiRess.size(); ++i) {
        EtiRess[i]->AccessibleName = [this, i] {
            return tr("%1 income %2").arg(Label1[i]->Text(), EtiRess[i]->Text());
        };
        // Only the name of the resource whose picture ImgRess shows is described as chosen.
        Label1[i]->AccessibleDescription = [this, i] {
            return ShownResource() == static_cast<int>(i) ? tr("chosen") : QString();
        };
    }
    Image1.AccessibleName = [] { return tr("RESSOURCES CENTER picture"); };
    Image1.AccessibleDescription = [] { return PictureWords::RessCenter(); };
    ImgAnemon.AccessibleName = [] { return tr("CLOWN FISH"); };
    ImgAnemon.AccessibleDescription = [] { return PictureWords::Anemon(); };
    // The name and description follow the picture on show at the moment they are read.
    ImgRess.AccessibleName = [this] {
        const int resource = ShownResource();
        return resource < 0
                   ? tr("no resource chosen")
                   : tr("%1 picture")
                         .arg(RulesWords::ResourceName(static_cast<std::size_t>(resource)));
    };
    ImgRess.AccessibleDescription = [this] {
        const int resource = ShownResource();
        return resource < 0 ? QString() : PictureWords::Resource(resource);
    };
    SCurrent.SetAccessibleRole(QAccessible::ProgressBar);
    SCurrent.AccessibleName = [] { return tr("clown-fish order progress"); };
    // The value is the fill's width as a percentage of the full track: a fill half the track's
    // width reads 50.
    SCurrent.AccessibleValue = [this] {
        return 100.0 * SCurrent.Width() / ResourceCenter::kTrackWidth;
    };
}

// The resource is found by matching picture handles, not by asking the model. Handle 0 means
// nothing is shown and gives -1, and when two holders share a handle the lower index wins.
int Ressource::ShownResource() const {
    for (std::size_t resource = 0; resource < ImgRessource.size(); ++resource) {
        if (ImgRess.Picture() != 0 && ImgRessource[resource]->Picture() == ImgRess.Picture()) {
            return static_cast<int>(resource);
        }
    }
    return -1;
}

// The holders are created in the order 2, 3, 1, 0, yet each is stored at its own resource index.
std::array<forms::PictureBox*, 4> Ressource::AddPictureBoxes() {
    const QRect holder(12480, 11160, 375, 375);
    std::array<forms::PictureBox*, 4> boxes{};
    // The four holders share one rectangle; the window's own order decides which lies on top.
    for (int resource : {2, 3, 1, 0}) {
        boxes[resource] = &Add<forms::PictureBox>(
            *this, holder, GamePictures::Load(GetRuntime(), GamePictures::kResources[resource]));
    }
    return boxes;
}

// The frame is dark blue, and every income figure and name is added to it rather than to the
// window.
forms::Frame& Ressource::AddIncomeFrame() {
    auto& frame =
        Add<forms::Frame>(*this, QRect(9840, 1440, 2655, 5415), GameColours::kDarkBlue, true);
    // The figures are white and right-aligned in the figure font, while the names are pale red and
    // left-aligned.
    auto income = [this, &frame](QRect twips, const QString& text) {
        return &Add<forms::Label>(frame, twips, text, GameFonts::Figure(), GameColours::kWhite,
                                  Qt::AlignRight, true);
    };
    auto name = [this, &frame](QRect twips, const QString& text, const forms::Font& font,
                               bool autoSize) {
        return &Add<forms::Label>(frame, twips, text, font, GameColours::kPaleRed, Qt::AlignLeft,
                                  autoSize);
    };
    // Created in the window's own order, which is also the order they stack in.
    EtiRess[3] = income(QRect(1980, 4800, 420, 435), QStringLiteral("25"));
    EtiRess[2] = income(QRect(1980, 3720, 420, 435), QStringLiteral("50"));
    EtiRess[1] = income(QRect(1980, 2640, 420, 435), QStringLiteral("50"));
    EtiRess[0] = income(QRect(1995, 1440, 420, 435), QStringLiteral("50"));
    Label1[3] =
        name(QRect(240, 4440, 2295, 375), RulesWords::ResourceName(3), GameFonts::Caption(), false);
    Label1[2] =
        name(QRect(240, 3360, 2295, 375), RulesWords::ResourceName(2), GameFonts::Caption(), false);
    Label1[1] =
        name(QRect(240, 2280, 2295, 375), RulesWords::ResourceName(1), GameFonts::Caption(), false);
    Label1[0] =
        name(QRect(240, 1200, 1170, 300), RulesWords::ResourceName(0), GameFonts::Caption(), true);
    // The INCOME heading takes slot 5 with a larger caption font, so a click on it reaches the
    // model as index 5.
    Label1[5] = name(QRect(600, 240, 1590, 510), tr("INCOME"), GameFonts::Caption(20.25), true);
    return frame;
}

// Index i holds the picture of holder i, so the model sees the same handles that ShownResource
// compares.
std::array<Picture, 4> Ressource::StoredPictures() const {
    std::array<Picture, 4> pictures;
    for (std::size_t resource = 0; resource < ImgRessource.size(); ++resource) {
        pictures[resource] = Picture(ImgRessource[resource]->Picture());
    }
    return pictures;
}

// The handlers below only pass the event to the model; what changes comes back to the controls
// through Bind.
void Ressource::Form_MouseMove() {
    model_.Form_MouseMove();
}
void Ressource::Label1_Click(int Index) {
    // The index is narrowed to 16 bits for the model.
    model_.Label1_Click(static_cast<std::int16_t>(Index));
}
void Ressource::ImgAnemon_MouseMove() {
    model_.ImgAnemon_MouseMove();
}
// The caption shows the price it charges, like the picture it names.
void Ressource::EtiAnemon_MouseMove() {
    model_.ImgAnemon_MouseMove();
}
void Ressource::ImgAnemon_Click() {
    model_.ImgAnemon_Click();
}
// Unlike its mouse move, a click on the caption goes to the model's own caption handler.
void Ressource::EtiAnemon_Click() {
    model_.EtiAnemon_Click();
}

void Ressource::EtiBack_Click(int /*Index*/) {
    SwitchTo("Overview");
}

// The income labels are refreshed from the ledger, one for each of its kResources. ImgRess takes
// the model's handle, which ShownResource then matches against the holders. The track shapes are
// updated through ProgressTrackView.
void Ressource::Bind() {
    for (std::size_t i = 0; i < Ledger::kResources; ++i) {
        EtiRess[i]->SetText(QString::fromStdString(ledger_.Income(i)));
    }
    ImgRess.SetPicture(model_.ImgRess.Handle());
    EtiInfo.SetText(RulesWords::ResourceInfo(model_.EtiInfo));
    EtiAnemon.SetEnabled(model_.EtiAnemonEnabled);
    ImgAnemon.SetEnabled(model_.ImgAnemonEnabled);
    ProgressTrackView::Bind(model_.Progress, Shape1, SCurrent);
}

}  // namespace torvella
