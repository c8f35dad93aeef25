#pragma once
// Fish lists of the help pages: which fish live at a location, in which water
// layers a fish bites, and which fish take a bait, a lure or a groundbait.
// Names are translated and ordered by the device culture (case-sensitive,
// stable). They read the bite-rule lists of the last LoadCurrentLocation.

#include <string>
#include <vector>

#include "model/Fish.h"

namespace StaticUtils {

// One record per species of the location (1 to 14), by translated name.
std::vector<Fish> GetFishListForLoc(int iLocId);
// Names joined with ", "; empty when nothing matches.
std::string GetFishListForBait(int iNazhivkaId);
std::string GetFishListForLure(int iLureId);
std::string GetFishListForPrikorm(int iPrikormId);
// Bottom, middle, top, for each layer with a positive chance.
std::string GetDepthList(int iFishId);
bool IsFishInCurrentWorld(int FishId);

}  // namespace StaticUtils
