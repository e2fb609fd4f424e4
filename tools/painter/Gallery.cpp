// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/Gallery.h"

#include "painter/AngelfishWreckPicture.h"
#include "painter/BannerfishPicture.h"
#include "painter/BarrelSpongePicture.h"
#include "painter/CaveMouthPicture.h"
#include "painter/ClownfishPicture.h"
#include "painter/CoralPolypsPicture.h"
#include "painter/GoldenSchoolPicture.h"
#include "painter/RedWallPicture.h"
#include "painter/SeaWeedPicture.h"
#include "painter/SpiralShellPicture.h"
#include "painter/StripedSchoolPicture.h"
#include "painter/TableCoralPicture.h"
#include "painter/TubeSpongePicture.h"
#include "painter/WreckSchoolPicture.h"

namespace torvella::painter {

// Each call builds a fresh owned instance of every picture and returns them in the order they are
// pushed. StripedSchoolPicture appears twice, built from two different GameArt entries, so the
// vector holds fifteen pictures made from fourteen picture classes.
std::vector<std::unique_ptr<Artwork>> Gallery::Pictures() {
    std::vector<std::unique_ptr<Artwork>> all;
    // The two StripedSchoolPicture entries differ only in the GameArt value passed to them.
    all.push_back(std::make_unique<StripedSchoolPicture>(GameArt::kRessCenter));
    all.push_back(std::make_unique<StripedSchoolPicture>(GameArt::kRessCenterScreen));
    all.push_back(std::make_unique<SeaWeedPicture>());
    all.push_back(std::make_unique<CoralPolypsPicture>());
    all.push_back(std::make_unique<GoldenSchoolPicture>());
    all.push_back(std::make_unique<ClownfishPicture>());
    all.push_back(std::make_unique<AngelfishWreckPicture>());
    all.push_back(std::make_unique<CaveMouthPicture>());
    all.push_back(std::make_unique<TubeSpongePicture>());
    all.push_back(std::make_unique<BannerfishPicture>());
    all.push_back(std::make_unique<WreckSchoolPicture>());
    all.push_back(std::make_unique<TableCoralPicture>());
    all.push_back(std::make_unique<BarrelSpongePicture>());
    all.push_back(std::make_unique<RedWallPicture>());
    all.push_back(std::make_unique<SpiralShellPicture>());
    return all;
}

}  // namespace torvella::painter
