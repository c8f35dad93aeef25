// Every key a catalog row carries must be a key of the text tables: a row
// whose key no table holds fails the first screen that names it.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogs/BusketData.h"
#include "catalogs/ChairData.h"
#include "catalogs/FD.h"
#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "catalogs/PrikormData.h"
#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "catalogs/TransportData.h"
#include "text/tables/TextKeys.h"

namespace {

// Collects the text keys named by the rows of nine catalogs and looks each one up in the list of
// known keys. One helper reads names only, the other names and descriptions, and the test runs
// their lists through the same two checks.
template <class Array>
std::vector<std::string> NameKeys(const Array& rows) {
  std::vector<std::string> keys;
  for (const auto& row : rows) keys.push_back(row.Name);
  return keys;
}

// For catalogs whose rows carry both keys; a key used as name and description alike would count as
// a double below.
template <class Array>
std::vector<std::string> NameAndDescriptionKeys(const Array& rows) {
  std::vector<std::string> keys;
  for (const auto& row : rows) {
    keys.push_back(row.Name);
    keys.push_back(row.Description);
  }
  return keys;
}

TEST(CatalogKeys, EveryRowKeyIsATextKey) {
  // Holds views into kTextKeys rather than copies.
  const std::set<std::string_view> textKeys(kTextKeys.begin(), kTextKeys.end());
  const std::vector<std::pair<const char*, std::vector<std::string>>> catalogs = {
      {"fish", NameKeys(FD::FishArray)},
      {"bait", NameKeys(ND::NazhivkaArray)},
      {"groundbait", NameAndDescriptionKeys(PrikormData::PrikormArray)},
      {"lure", NameAndDescriptionKeys(LD::LureArray)},
      {"rod", NameAndDescriptionKeys(RodData::RodArray)},
      {"reel", NameAndDescriptionKeys(ReelData::ReelArray)},
      {"chair", NameKeys(ChairData::ChairArray)},
      {"basket", NameKeys(BusketData::BusketArray)},
      {"transport", NameAndDescriptionKeys(TransportData::TransportArray)},
  };
  for (const auto& [catalog, keys] : catalogs) {
    SCOPED_TRACE(catalog);
    // A set keeps one of each key, so a smaller size betrays a repeat. Only repeats within one
    // catalog are caught, not a key shared by two.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << "a key twice";
    for (const std::string& key : keys) EXPECT_TRUE(textKeys.count(key)) << key;
  }
}

}  // namespace
