#include "Gallery.h"

#include "AngelfishWreckPicture.h"
#include "BannerfishPicture.h"
#include "BarrelSpongePicture.h"
#include "CaveMouthPicture.h"
#include "ClownfishPicture.h"
#include "CoralPolypsPicture.h"
#include "GoldenSchoolPicture.h"
#include "RedWallPicture.h"
#include "SeaWeedPicture.h"
#include "SpiralShellPicture.h"
#include "StripedSchoolPicture.h"
#include "TableCoralPicture.h"
#include "TubeSpongePicture.h"
#include "WreckSchoolPicture.h"

namespace torvella::painter {

std::vector<std::unique_ptr<Picture>> Gallery::pictures() {
    std::vector<std::unique_ptr<Picture>> all;
    all.push_back(std::make_unique<StripedSchoolPicture>());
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
