// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <array>

#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "rules/GameWorld.h"
#include "rules/Ledger.h"
#include "rules/ResourceCenter.h"
#include "windows/Screen.h"

namespace torvella {

// The resource center screen: the incomes, the choice of a resource and the clown fish.
class Ressource : public Screen {
    Q_DECLARE_TR_FUNCTIONS(Ressource)

  public:
    Ressource(forms::Runtime& runtime, forms::Stage& stage, GameWorld& world);

    void Form_MouseMove() override;
    void Bind() override;
    void Label1_Click(int Index);
    void ImgAnemon_MouseMove();
    void EtiAnemon_MouseMove();
    void ImgAnemon_Click();
    void EtiAnemon_Click();
    void EtiBack_Click(int Index);

    const ResourceCenter& Model() const { return model_; }
    ResourceCenter& Model() { return model_; }

    // The controls, declared and so created in the window's own order: where they overlap,
    // the first created lies on top.
    std::array<forms::PictureBox*, 4> ImgRessource;
    // Filled while the income frame is made, so declared before it.
    std::array<forms::Label*, 4> EtiRess{};
    std::array<forms::Label*, 6> Label1{};  // 0 to 3 the names, 5 the header INCOME
    forms::Frame& FIncome;
    forms::Image& Image1;
    forms::Shape& SCurrent;
    forms::Shape& Shape1;
    forms::Label& EtiBack;
    forms::Label& Label3;
    forms::Label& Label0;
    forms::Label& EtiAnemon;
    forms::Image& ImgAnemon;
    forms::Label& EtiInfo;
    forms::Image& ImgRess;

  private:
    void DescribeForAssistiveTechnology();
    // The resource whose picture ImgRess shows, -1 for none.
    int ShownResource() const;

    std::array<forms::PictureBox*, 4> AddPictureBoxes();
    forms::Frame& AddIncomeFrame();
    std::array<Picture, 4> StoredPictures() const;

    Ledger& ledger_;
    ResourceCenter& model_;
};

}  // namespace torvella
