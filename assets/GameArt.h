// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>

namespace torvella {

// The one list of the game's art: the pictures by the control that shows them, with their file
// names in the resource and their exact pixel sizes, and the sizes of the application icon. The
// windows load from it, the painter draws to it and the tests check the resource against it;
// cmake/GameArt.cmake reads the same entries out of this file to compile them in and install
// the icon, so a picture stays written as {"file name", width, height} and the icon's sizes as
// kIconSizes{...} on one line.
class GameArt {
  public:
    struct Picture {
        const char* fileName;
        int width;
        int height;
    };

    static constexpr Picture kConsCenter{"overview-cons-center.jpg", 270, 418};
    static constexpr Picture kRessCenter{"overview-ress-center.jpg", 640, 480};
    static constexpr Picture kAnemon{"ressource-anemon.jpg", 640, 427};
    // By resource 0 to 3.
    static constexpr std::array<Picture, 4> kResources{{
        {"ressource-ress-0.jpg", 640, 480},
        {"ressource-ress-1.jpg", 815, 522},
        {"ressource-ress-2.jpg", 640, 480},
        {"ressource-ress-3.jpg", 234, 250},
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

    // Every picture above, once: the three single ones, then the resources and the buildings.
    static constexpr auto Pictures() {
        std::array<Picture, 3 + kResources.size() + kBuildings.size()> all{kConsCenter, kRessCenter,
                                                                           kAnemon};
        auto next = std::copy(kResources.begin(), kResources.end(), all.begin() + 3);
        std::copy(kBuildings.begin(), kBuildings.end(), next);
        return all;
    }
};

}  // namespace torvella
