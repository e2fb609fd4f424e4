// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <array>
#include <memory>

#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "rules/ConstructionCenter.h"
#include "rules/GameWorld.h"
#include "windows/Screen.h"

namespace torvella {

// The construction center screen, showing the game's construction center.
class Construction : public Screen {
    Q_DECLARE_TR_FUNCTIONS(Construction)

  public:
    Construction(forms::Runtime& runtime, forms::Stage& stage, GameWorld& world);

    void Form_Activate() override;
    void Bind() override;
    void ListBuild_Click();
    void EtiBuild_Click();
    void EtiBack_Click(int Index);

    const ConstructionCenter& Model() const { return model_; }
    ConstructionCenter& Model() { return model_; }

    // The controls, declared and so created in the window's own order: where they overlap,
    // the first created lies on top.
    std::array<forms::PictureBox*, 8> ImgBuiding;  // by building kind 1 to 7
    forms::ListBox& ListBuild;
    forms::Label& EtiBuild;
    forms::Image& ImgBuild;
    forms::Label& EtiInfo;
    forms::Label& EtiBack;
    forms::Shape& SCurrent;
    forms::Label& Label0;
    forms::Label& Label3;
    forms::Image& Image1;
    forms::Shape& Shape1;

  private:
    void DescribeForAssistiveTechnology();
    // The kind whose picture ImgBuild shows, 0 for none.
    int ShownBuilding() const;

    std::array<forms::PictureBox*, 8> AddPictureBoxes();
    std::array<Picture, 7> StoredPictures() const;

    ConstructionCenter& model_;
};

}  // namespace torvella
