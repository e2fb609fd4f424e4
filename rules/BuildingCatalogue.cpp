// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/BuildingCatalogue.h"

#include "rules/Checked.h"
#include "rules/ForTranslation.h"
#include "rules/RuntimeError.h"

namespace torvella {
namespace {

// Entry n-1 holds kind n, e.g. kind 3 is WONDER; each row holds the name, the description, the
// four prices in the header's resource order, then the speed.
const std::array<BuildingCatalogue::Building, 7> kBuildings = {{
    {ForTranslation("Buildings", "BARRACK"),
     ForTranslation("Buildings", "USED TO CREATE WAR FISHES"),
     {100, 100, 500, 250},
     15},
    {ForTranslation("Buildings", "RESEARCH CENTER"),
     ForTranslation("Buildings", "USED TO ENABLE RESEARCH"),
     {100, 50, 600, 300},
     15},
    {ForTranslation("Buildings", "WONDER"),
     ForTranslation("Buildings", "UNDERWATER WONDER"),
     {500, 750, 1000, 1000},
     5},
    {ForTranslation("Buildings", "CORAL WALL"),
     ForTranslation("Buildings", "USED TO PROTECT CLOWN FISHES"),
     {0, 0, 800, 50},
     20},
    {ForTranslation("Buildings", "OUTPOST"),
     ForTranslation("Buildings", "USED TO DETECT ENEMY ATTACKS"),
     {50, 0, 500, 200},
     15},
    {ForTranslation("Buildings", "WAR FACTORY"),
     ForTranslation("Buildings", "USED TO UPGRADE WAR FISHES"),
     {100, 150, 500, 450},
     10},
    {ForTranslation("Buildings", "WAREHOUSE"),
     ForTranslation("Buildings", "USED TO STORE RESSOURCES"),
     {0, 200, 500, 300},
     10},
}};

}  // namespace

// Kinds below 1 are rejected here, and kinds above 7 are rejected by Checked::Index: kind 8
// becomes index 7, which is past the seven entries and raises the same error.
const BuildingCatalogue::Building& BuildingCatalogue::Kind(std::int32_t kind) {
    if (kind < kFirstKind) {
        throw RuntimeError(RuntimeError::Code::SubscriptOutOfRange);
    }
    return kBuildings[Checked::Index(static_cast<std::size_t>(kind - kFirstKind),
                                     kBuildings.size())];
}

// The name and the description are joined by a carriage return, e.g. "WONDER", then '\r', then
// "UNDERWATER WONDER".
std::string BuildingCatalogue::InfoText(std::int32_t kind) {
    const Building& building = Kind(kind);
    return building.Name + '\r' + building.Description;
}

}  // namespace torvella
