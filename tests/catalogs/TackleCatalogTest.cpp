/*
 * Compares the bait, groundbait, lure, rod and reel catalogs with expected rows, then checks the
 * functions that turn an id into text. The row tests tie each constant, id, text key and price
 * together, and the groundbait flavour lists are also held against the fish catalog. The lookup
 * tests compare each function's result with a direct translation of the row's key, which needs the
 * global user language to be set first. Ids outside a catalog must throw std::out_of_range.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogs/FD.h"
#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "catalogs/PrikormData.h"
#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "shell/GameManager.h"
#include "text/TextLookup.h"

namespace {

struct BaitRow {
  const char* constant;
  int id;
  float price;
};

// BAIT(CHERVI, 1) becomes BaitRow{"CHERVI", ND::CHERVI, 1}, so the expected name and id come from
// one token and only the price is typed by hand.
#define BAIT(c, price) BaitRow{#c, ND::c, price}
TEST(BaitCatalog, RowsFollowTheConstants) {
  const BaitRow rows[] = {
      BAIT(CHERVI, 1),           BAIT(CHLEB, 1),             BAIT(ZHIVEC, 15),          BAIT(LAGUSHKA, 12),
      BAIT(KUKURUZA, 1),         BAIT(OPARYSH, 2),           BAIT(BOIL_CRAB_SMALL, 4),  BAIT(BOIL_CRAB_BIG, 9),
      BAIT(BOIL_HONEY_SMALL, 4), BAIT(BOIL_HONEY_BIG, 9),    BAIT(BOIL_GARLIC_SMALL, 4), BAIT(BOIL_GARLIC_BIG, 9),
      BAIT(BOIL_STRAWBERRY_SMALL, 4), BAIT(BOIL_STRAWBERRY_BIG, 9), BAIT(KUZNECHIK, 3), BAIT(IKRA, 5),
      BAIT(GOROH, 1),            BAIT(KOROED, 3),            BAIT(PODENKA, 3),          BAIT(MUHA, 2),
      BAIT(MOTYL, 3),            BAIT(KREVETKA, 5),          BAIT(MIDIA, 8),            BAIT(KUS_KALMAR, 20),
      BAIT(KUS_RYBY, 12),        BAIT(TESTO, 3),             BAIT(BIGFISH, 25),         BAIT(KRAB, 20),
      BAIT(RAK, 15),
  };
  ASSERT_EQ(ND::NazhivkaArray.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const BaitRow& want = rows[i];
    const Nazhivka& row = ND::NazhivkaArray[i];
    SCOPED_TRACE(want.constant);
    // Checks the constant itself against its position, apart from the row's id, so a failure tells
    // a misnumbered constant from a misplaced row.
    EXPECT_EQ(want.id, static_cast<int>(i) + 1);
    EXPECT_EQ(row.Id, want.id);
    EXPECT_EQ(row.Name, std::string("NAZHIVKA_") + want.constant);
    EXPECT_EQ(row.BasePrice, want.price);
    // Works on a copy: with the id, name and price blanked, the rest must equal a default
    // Nazhivka. Any other field set in the catalog fails here without being listed, and a further
    // catalog field would have to be blanked as well.
    Nazhivka plain = row;
    plain.Id = 0;
    plain.Name.clear();
    plain.BasePrice = 0;
    EXPECT_EQ(plain, Nazhivka{}) << "only the catalog fields are set";
  }
}
#undef BAIT

TEST(GroundbaitCatalog, RowsAndKeys) {
  const std::vector<std::pair<std::string, float>> rows = {
      {"UNIVERSAL", 1.0f}, {"KARAMEL", 1.5f}, {"ANIS", 1.5f}, {"CHESNOK", 1.5f}, {"MOTYL", 2.0f}};
  const int ids[] = {PrikormData::UNIVERSAL, PrikormData::KARAMEL, PrikormData::ANIS, PrikormData::CHESNOK,
                     PrikormData::MOTYL};
  ASSERT_EQ(PrikormData::PrikormArray.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Looks up through the constant rather than the index, so a constant pointing at the wrong row
    // shows up as a wrong name or price.
    const Prikorm& row = PrikormData::PrikormArray.ById(ids[i]);
    EXPECT_EQ(ids[i], static_cast<int>(i) + 1);
    EXPECT_EQ(row.Id, ids[i]);
    EXPECT_EQ(row.Name, "PRIKORM_" + rows[i].first);
    EXPECT_EQ(row.Description, "PRIKORM_" + rows[i].first + "_DESC");
    EXPECT_EQ(row.BasePrice, rows[i].second);
    EXPECT_EQ(row.Count, 0);
    EXPECT_FALSE(row.Selected);
  }
}

TEST(GroundbaitCatalog, FlavourListsNameDistinctSpecies) {
  struct Case {
    const char* name;
    std::vector<int> list;
    std::size_t size;
    int first;
    int last;
  };
  // Copies each list into a plain vector, so that lists of different lengths can share one Case
  // type.
  const auto as_vector = [](const auto& list) { return std::vector<int>(list.begin(), list.end()); };
  const Case cases[] = {
      {"KARAMEL", as_vector(PrikormData::KARAMEL_LIST), 19, FD::KARAS, FD::DOROSOMA},
      {"ANIS", as_vector(PrikormData::ANIS_LIST), 18, FD::KARAS, FD::SOLE_Y},
      {"CHESNOK", as_vector(PrikormData::CHESNOK_LIST), 29, FD::KARAS, FD::COD_P},
      {"MOTYL", as_vector(PrikormData::MOTYL_LIST), 31, FD::LESHC, FD::CUKACAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.list.size(), c.size);
    EXPECT_EQ(c.list.front(), c.first);
    EXPECT_EQ(c.list.back(), c.last);
    // A set keeps one copy of each id, so a repeated species makes it smaller than the list.
    EXPECT_EQ(std::set<int>(c.list.begin(), c.list.end()).size(), c.size) << "a species twice";
    // ById throws for an id outside the fish catalog, so this proves that each entry refers to an
    // existing species.
    for (int id : c.list) EXPECT_NO_THROW(FD::FishArray.ById(id));
  }
}

TEST(LureCatalog, RowsFollowTheConstants) {
  struct Case {
    const char* constant;
    int id;
    float price;
  };
  const Case cases[] = {
      {"VERT_1", LD::VERT_1, 3},   {"VERT_2", LD::VERT_2, 3},     {"VERT_3", LD::VERT_3, 3},
      {"VERT_4", LD::VERT_4, 3},   {"VERT_5", LD::VERT_5, 3},     {"VERT_6", LD::VERT_6, 3},
      {"KOLEB_1", LD::KOLEB_1, 1}, {"KOLEB_2", LD::KOLEB_2, 1.5f}, {"KOLEB_3", LD::KOLEB_3, 2},
      {"KOLEB_4", LD::KOLEB_4, 1.5f}, {"KOLEB_5", LD::KOLEB_5, 3}, {"SILIK_1", LD::SILIK_1, 1},
      {"SILIK_2", LD::SILIK_2, 1}, {"SILIK_3", LD::SILIK_3, 1},   {"SILIK_4", LD::SILIK_4, 1},
  };
  ASSERT_EQ(LD::LureArray.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Lure& row = LD::LureArray[i];
    SCOPED_TRACE(cases[i].constant);
    EXPECT_EQ(cases[i].id, static_cast<int>(i) + 1);
    EXPECT_EQ(row.Id, cases[i].id);
    // Lure keys are the bare constant name, such as KOLEB_1, without the catalog prefix that bait
    // and groundbait keys carry.
    EXPECT_EQ(row.Name, cases[i].constant);
    EXPECT_EQ(row.Description, std::string(cases[i].constant) + "_DESC");
    EXPECT_EQ(row.BasePrice, cases[i].price);
    EXPECT_FALSE(row.Selected);
  }
}

TEST(RodCatalog, EightRodsOfEachTypeWithThePremiumLast) {
  // Shared by all three rod types and read at n - 1, so the eighth rod of each type has price 0.
  const float prices[] = {4, 12, 24, 40, 70, 100, 200, 0};
  struct Type {
    int type;
    const char* name;
    const char* description;
    int premium_id;
    int premium_shop_id;
  };
  const Type types[] = {
      {RodData::TypeFeeder, "ROD_NAME_", "ROD_DESCRIPTION_", RodData::PremiumRodId, 3},
      {RodData::TypePoplavok, "ROD_POP_NAME_", "ROD_POP_DESCRIPTION_", RodData::PremiumRodPopId, 17},
      {RodData::TypeSpinning, "ROD_SPIN_NAME_", "ROD_SPIN_DESCRIPTION_", RodData::PremiumRodSpinId, 18},
  };
  EXPECT_EQ(RodData::TypeFeeder, 0);
  EXPECT_EQ(RodData::TypePoplavok, 1);
  EXPECT_EQ(RodData::TypeSpinning, 2);
  ASSERT_EQ(RodData::RodArray.size(), 24u);
  for (std::size_t t = 0; t < std::size(types); ++t) {
    for (int n = 1; n <= 8; ++n) {
      // Each type fills a block of eight ids in the order of the types table: t = 1 and n = 1 give
      // id 9, and t = 2 and n = 8 give id 24. Reordering that table would move the expected
      // blocks.
      const int id = static_cast<int>(t) * 8 + n;
      const Rod& rod = RodData::RodArray.ById(id);
      SCOPED_TRACE(rod.Name);
      EXPECT_EQ(rod.Id, id);
      EXPECT_EQ(rod.InvId, 0);
      EXPECT_EQ(rod.Type, types[t].type);
      EXPECT_EQ(rod.Name, types[t].name + std::to_string(n));
      EXPECT_EQ(rod.Description, types[t].description + std::to_string(n));
      EXPECT_EQ(rod.BasePrice, prices[n - 1]);
      // Only the premium rod of a type carries a shop id; the other seven must have 0.
      EXPECT_EQ(rod.ShopId, id == types[t].premium_id ? types[t].premium_shop_id : 0);
      EXPECT_EQ(rod.Iznos, 0);
      EXPECT_FALSE(rod.Selected);
    }
  }
  // The loop would accept any premium id within its own block, as far as the shop id goes. These
  // lines fix it to the eighth rod, 8, 16 and 24.
  EXPECT_EQ(RodData::PremiumRodId, 8);
  EXPECT_EQ(RodData::PremiumRodPopId, 16);
  EXPECT_EQ(RodData::PremiumRodSpinId, 24);
}

TEST(ReelCatalog, RowsWithThePremiumLast) {
  struct Case {
    float price;
    float power;
    int shop_id;
  };
  const Case cases[] = {{6, 0.1f, 0}, {12, 0.2f, 0}, {25, 0.3f, 0}, {49, 0.4f, 0}, {99, 0.5f, 0}, {0, 0.7f, 2}};
  ASSERT_EQ(ReelData::ReelArray.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Reel& reel = ReelData::ReelArray[i];
    const std::string id = std::to_string(i + 1);
    EXPECT_EQ(reel.Id, static_cast<int>(i) + 1);
    EXPECT_EQ(reel.Name, "REEL_NAME_" + id);
    EXPECT_EQ(reel.Description, "REEL_DESCRIPTION_" + id);
    EXPECT_EQ(reel.BasePrice, cases[i].price);
    EXPECT_EQ(reel.Power, cases[i].power);
    EXPECT_EQ(reel.ShopId, cases[i].shop_id);
    // A reel has a separate selection flag for each of the three rod types, and a catalog row must
    // start with all of them off.
    EXPECT_FALSE(reel.SelectedFeeder || reel.SelectedPop || reel.SelectedSpin);
  }
  EXPECT_EQ(ReelData::ReelArray.ById(ReelData::PremiumReelId).ShopId, 2);
}

// The text lookups read the row's own key, the name or the description as
// asked. The English table holds every catalog key, so a lookup that read
// another row's key, or the other field, gives a different text.
template <class Array>
void ExpectEveryRowLooksUp(const Array& rows, std::string (*lookup)(int),
                           std::string (*key_of)(const typename Array::Row&)) {
  // Walks the actual rows, so a row added to a catalog is covered without a change here. The key
  // is printed on failure, since the two texts alone may not tell which row went wrong.
  for (const auto& row : rows) {
    EXPECT_EQ(lookup(row.Id), GameManager::GetTranslate(key_of(row))) << key_of(row);
  }
}

TEST(TackleCatalogs, TextLookupsReadTheRowKeys) {
  // The language is global state that the translations depend on, so it is set before the first
  // lookup and cleared at the end, to keep it from reaching later tests.
  GameManager::gUserData.UserLanguage = "EN";
  // The keys are written out by hand here, so these cases also catch a wrong key in a row, which
  // the sweep below would use on both sides. Id 7 is KOLEB_1 because six VERT lures come before
  // it, and rod 9 is the first of the second type.
  const std::pair<std::function<std::string()>, std::string> cases[] = {
      {[] { return ND::GetName(ND::RAK); }, "NAZHIVKA_RAK"},
      {[] { return PrikormData::GetName(PrikormData::ANIS); }, "PRIKORM_ANIS"},
      {[] { return PrikormData::GetDescription(PrikormData::ANIS); }, "PRIKORM_ANIS_DESC"},
      {[] { return LD::GetName(LD::KOLEB_1); }, "KOLEB_1"},
      {[] { return LD::GetDescription(7); }, "KOLEB_1_DESC"},
      {[] { return RodData::GetName(9); }, "ROD_POP_NAME_1"},
      {[] { return RodData::GetDescription(24); }, "ROD_SPIN_DESCRIPTION_8"},
      {[] { return ReelData::GetName(6); }, "REEL_NAME_6"},
      {[] { return ReelData::GetDescription(1); }, "REEL_DESCRIPTION_1"},
  };
  for (const auto& [call, key] : cases) EXPECT_EQ(call(), GameManager::GetTranslate(key)) << key;

  // The unary plus turns the lambda into a plain function pointer, the type key_of has. That works
  // only for a lambda that captures nothing.
  ExpectEveryRowLooksUp(ND::NazhivkaArray, &ND::GetName, +[](const Nazhivka& r) { return r.Name; });
  ExpectEveryRowLooksUp(PrikormData::PrikormArray, &PrikormData::GetName, +[](const Prikorm& r) { return r.Name; });
  ExpectEveryRowLooksUp(PrikormData::PrikormArray, &PrikormData::GetDescription,
                        +[](const Prikorm& r) { return r.Description; });
  ExpectEveryRowLooksUp(LD::LureArray, &LD::GetName, +[](const Lure& r) { return r.Name; });
  ExpectEveryRowLooksUp(LD::LureArray, &LD::GetDescription, +[](const Lure& r) { return r.Description; });
  ExpectEveryRowLooksUp(RodData::RodArray, &RodData::GetName, +[](const Rod& r) { return r.Name; });
  ExpectEveryRowLooksUp(RodData::RodArray, &RodData::GetDescription, +[](const Rod& r) { return r.Description; });
  ExpectEveryRowLooksUp(ReelData::ReelArray, &ReelData::GetName, +[](const Reel& r) { return r.Name; });
  ExpectEveryRowLooksUp(ReelData::ReelArray, &ReelData::GetDescription, +[](const Reel& r) { return r.Description; });
  GameManager::gUserData.UserLanguage.reset();
}

TEST(TackleCatalogs, IdOutsideACatalogIsAFault) {
  const std::vector<std::pair<std::string, std::function<void(int)>>> lookups = {
      {"bait", [](int id) { ND::GetName(id); }},
      {"groundbait", [](int id) { PrikormData::GetDescription(id); }},
      {"lure", [](int id) { LD::GetName(id); }},
      {"rod", [](int id) { RodData::GetName(id); }},
      {"reel", [](int id) { ReelData::GetDescription(id); }},
  };
  // Matched to lookups by position, so both lists must keep the same order. A catalog that grows
  // needs its new size here, or size + 1 becomes a valid id and the test fails.
  const int sizes[] = {29, 5, 15, 24, 6};
  for (std::size_t i = 0; i < lookups.size(); ++i) {
    // For bait this tries 0, 30 and -3: both neighbours of the valid range 1 to 29 and a negative
    // id.
    for (int id : {0, sizes[i] + 1, -3}) {
      EXPECT_THROW(lookups[i].second(id), std::out_of_range) << lookups[i].first << " " << id;
    }
  }
  // Id 24 is the last rod, but index 24 is one past the end, because indexes start at 0.
  EXPECT_THROW(RodData::RodArray[24], std::out_of_range);
}

}  // namespace
