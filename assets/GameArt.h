// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>

namespace torvella {

// Proportions only, width to height.
struct GameArtShape {
    int width = 0;
    int height = 0;
};

// One picture of the list below: its file, its pixels and the shape its scene is painted for.
struct GameArtPicture {
    const char* fileName;
    int width;
    int height;
    // A window may stretch a picture into a box of other proportions than its pixels'. The
    // scene is painted for the box's shape, so that it looks right where it is shown, and
    // stored at the picture's size; left empty, the scene has the picture's own shape.
    GameArtShape shownAs{};

    constexpr GameArtShape PaintedShape() const {
        return shownAs.width > 0 ? shownAs : GameArtShape{width, height};
    }
};

// The one list of the game's art: the pictures by the control that shows them, with their file
// names in the resource and their exact pixel sizes, and the sizes of the application icon. The
// windows load from it, the painter draws to it and the tests check the resource against it;
// cmake/GameArt.cmake reads the same entries out of this file to compile them in and install
// the icon, so a picture stays written as {"file name", width, height...} and the icon's sizes as
// kIconSizes{...} on one line.
class GameArt {
  public:
    using Shape = GameArtShape;
    using Picture = GameArtPicture;

    // Each stored picture names the shape it was painted for, as "width:height", in a text of
    // its file under this key.
    static constexpr const char* kPaintedForKey = "PaintedFor";

    static constexpr Picture kConsCenter{"overview-cons-center.jpg", 270, 418};
    // The overview shows the resource center in a box of 3800 x 3600 twips, its own screen
    // (kRessCenterScreen) in one of 4:3: one scene, painted once for each.
    static constexpr Picture kRessCenter{"overview-ress-center.jpg", 640, 480, {3800, 3600}};
    static constexpr Picture kRessCenterScreen{"ressource-ress-center.jpg", 640, 480};
    static constexpr Picture kAnemon{"ressource-anemon.jpg", 640, 427};
    // By resource 0 to 3; the resource screen shows each in one box of 4800 x 3600 twips.
    static constexpr std::array<Picture, 4> kResources{{
        {"ressource-ress-0.jpg", 640, 480},
        {"ressource-ress-1.jpg", 815, 522, {4800, 3600}},
        {"ressource-ress-2.jpg", 640, 480},
        {"ressource-ress-3.jpg", 234, 250, {4800, 3600}},
    }};
    // By building kind 1 to 7.
    static constexpr std::array<Picture, 7> kBuildings{{
        {"construction-building-1.jpg", 499, 323},
        {"construction-building-2.jpg", 272, 420},
        {"construction-building-3.jpg", 510, 332},
        {"construction-building-4.jpg", 235, 367},
        {"construction-building-5.jpg", 237, 360},
        {"construction-building-6.jpg", 265, 418},
        {"construction-building-7.jpg", 237, 366},
    }};

    // Square, in pixels; the resource holds them and the install puts them into the hicolor theme.
    static constexpr std::array<int, 9> kIconSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};
    // The largest the window itself carries (X11's _NET_WM_ICON, for task bars and window
    // switchers): desktops take larger ones from the installed theme, and decoding those at
    // every start would hold up the title's first frame.
    static constexpr int kLargestWindowIcon = 128;

    // Every picture above, once: the four single ones, then the resources and the buildings.
    static constexpr auto Pictures() {
        std::array<Picture, 4 + kResources.size() + kBuildings.size()> all{
            kConsCenter, kRessCenter, kRessCenterScreen, kAnemon};
        auto next = std::copy(kResources.begin(), kResources.end(), all.begin() + 4);
        std::copy(kBuildings.begin(), kBuildings.end(), next);
        return all;
    }
};

}  // namespace torvella
