/*
 * Builds the fish lists by scanning the left, centre and right bite rows of the locations. The
 * bait and lure lists hand a row test to NamesOfRows, while the groundbait list starts from fixed
 * id lists; all three drop repeated names, then sort and join them. Nothing is cached, so each
 * call reads LocArray as it stands.
 */
#include "rules/FishLists.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "catalogs/FD.h"
#include "catalogs/PrikormData.h"
#include "locations/LocationsData.h"
#include "rules/CultureText.h"
#include "shell/GameManager.h"

namespace StaticUtils {
namespace {

// Visits left, centre, then right and cannot be stopped early; callers gather results through
// variables their lambda captures by reference.
template <class Visit>
void ForEachRow(const Location& location, Visit visit) {
  for (const auto* side : {&location.LocLeftFishArray, &location.LocCenterFishArray, &location.LocRightFishArray}) {
    for (const LocFishRow& row : *side) visit(row);
  }
}

// Compares translated text, not ids, so two species whose names translate alike appear once.
void AddOnce(std::vector<std::string>& names, std::string name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

std::string SortedJoined(std::vector<std::string> names) {
  CultureText::StableSort(names, CultureText::CurrentCulture());
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

template <class Matches>
std::string NamesOfRows(Matches matches) {
  std::vector<std::string> names;
  for (const Location& location : LocationsData::LocArray) {
    ForEachRow(location, [&](const LocFishRow& row) {
      if (matches(row)) AddOnce(names, GameManager::GetTranslate(FD::FishArray.ById(row.FishId).Name));
    });
  }
  return SortedJoined(std::move(names));
}

}  // namespace

std::vector<Fish> GetFishListForLoc(int iLocId) {
  const Location* location = LocationsData::GetLocationById(iLocId, true);
  if (location == nullptr) throw std::out_of_range("no location with id " + std::to_string(iLocId));

  std::vector<Fish> fish;
  ForEachRow(*location, [&](const LocFishRow& row) {
    // A species may have several rows, on one side or more. Here the id decides, so different
    // species with the same translated name both stay.
    if (std::none_of(fish.begin(), fish.end(), [&](const Fish& f) { return f.Id == row.FishId; })) {
      fish.push_back(FD::FishArray.ById(row.FishId));
    }
  });
  // Names are translated again for the sort keys; the records themselves keep their untranslated
  // Name.
  CultureText::StableSortBy(
      fish, [](const Fish& f) { return GameManager::GetTranslate(f.Name); }, CultureText::CurrentCulture());
  return fish;
}

std::string GetFishListForBait(int iNazhivkaId) {
  return NamesOfRows([iNazhivkaId](const LocFishRow& row) { return row.NazhivkaId == iNazhivkaId; });
}

std::string GetFishListForLure(int iLureId) {
  return NamesOfRows([iLureId](const LocFishRow& row) { return row.LureId == iLureId; });
}

std::string GetFishListForPrikorm(int iPrikormId) {
  std::span<const int> ids;
  switch (iPrikormId) {
    case PrikormData::KARAMEL: ids = PrikormData::KARAMEL_LIST; break;
    case PrikormData::ANIS: ids = PrikormData::ANIS_LIST; break;
    case PrikormData::CHESNOK: ids = PrikormData::CHESNOK_LIST; break;
    case PrikormData::MOTYL: ids = PrikormData::MOTYL_LIST; break;
    default: return "";  // the universal groundbait draws every fish alike
  }
  // These ids come from the catalog, not from bite rows, so a fish is named even if no location
  // currently has it.
  std::vector<std::string> names;
  for (int id : ids) AddOnce(names, GameManager::GetTranslate(FD::FishArray.ById(id).Name));
  return SortedJoined(std::move(names));
}

// Layers keep this fixed order and are not sorted by name: chances of 0, 40 and 10 give the middle
// text, then the top one.
std::string GetDepthList(int iFishId) {
  const Fish& fish = FD::FishArray.ById(iFishId);
  std::string text;
  const auto append = [&text](const char* key) {
    if (!text.empty()) text += ", ";
    text += GameManager::GetTranslate(key);
  };
  if (fish.BottomChance > 0) append("DEPTH_BOTTOM");
  if (fish.MiddleChance > 0) append("DEPTH_MIDDLE");
  if (fish.TopChance > 0) append("DEPTH_TOP");
  return text;
}

bool IsFishInCurrentWorld(int FishId) {
  for (const Location& location : LocationsData::LocArray) {
    bool found = false;
    // The scan goes on after a hit, so the "or" keeps a later row from clearing it; the early
    // return comes between locations.
    ForEachRow(location, [&](const LocFishRow& row) { found = found || row.FishId == FishId; });
    if (found) return true;
  }
  return false;
}

}  // namespace StaticUtils
