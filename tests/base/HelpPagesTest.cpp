// The help pages built from the catalogs: which rows each page holds, in
// which order, with which texts and pictures, and the wiki link by page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseFixture.h"
#include "catalogs/FD.h"
#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "catalogs/PrikormData.h"
#include "locations/LocationsData.h"
#include "rules/CultureText.h"
#include "rules/FishLists.h"
#include "text/tables/EN.h"
#include "text/tables/TextRules.h"
#include "text/tables/TextTables.h"

namespace {

// The key is looked up again at every call, so expectations written with T are read after the test
// has set its language, not before.
const std::string& T(std::string_view key) { return GameManager::GetTranslate(key); }

class HelpPages : public qmtest::BaseScreenTest {
 protected:
  // World 1 starts at base 1 and world 2 at base 8, the first of the seven bases each world has.
  // World and base are set together, so the record never names a base of the other world.
  void AtBase(int world = 1) {
    Launch();
    GameManager::gUserData.UserTutorial = false;
    GameManager::gUserData.UserCurrentWorld = world;
    GameManager::gUserData.UserCurrentBase = world == 1 ? 1 : 8;
    // Takes no argument, so the world and base must already be in the record, and the scene opens
    // only afterwards.
    LocationsData::LoadCurrentLocation();
    Open("2_FishingBase");
  }
  // Sends both taps as one script, one command to a line. A failed ASSERT leaves only this helper:
  // the calling test runs on, with the failure recorded.
  void OpenPage(const char* button) {
    const auto result = Run(std::string("tap FishingBase/panelTop/btnHelp\ntap FishingBase/oPanelHints/oPanelMenu/") + button + "\n");
    ASSERT_TRUE(result.ok) << result.message;
  }
  // The page's live rows, top to bottom.
  std::vector<engine::GameObject*> Rows() {
    std::vector<engine::GameObject*> rows;
    engine::GameObject& wrap = *At("FishingBase/oPanelHints/oScrollInfo/HintWrap");
    for (std::size_t i = 0; i < wrap.ChildCount(); ++i) {
      // A destroyed row can still be listed among the children. Without this test a page opened a
      // second time could count its old rows as well as its new ones.
      if (!wrap.Child(i).IsDestroyed()) rows.push_back(&wrap.Child(i));
    }
    return rows;
  }
  static std::string Text(engine::GameObject& row, std::string_view path) {
    engine::GameObject* o = row.Find(path);
    return o != nullptr ? o->GetComponent<engine::Label>()->text : "<none>";
  }
  // Same convention as Text, for the sprite name of an Image.
  static std::string Picture(engine::GameObject& row, std::string_view path) {
    engine::GameObject* o = row.Find(path);
    return o != nullptr ? o->GetComponent<engine::Image>()->sprite : "<none>";
  }
};

TEST_F(HelpPages, TheBasesPageShowsTheSevenBasesOfTheWorldEachWithItsFish) {
  for (int world : {1, 2}) {
    SCOPED_TRACE(world);
    AtBase(world);
    OpenPage("btnMenuBases");
    std::vector<int> ids;
    std::size_t fishRows = 0;
    for (engine::GameObject* row : Rows()) {
      // Headers and fish rows share one flat list. Only a header has a base number, so its
      // presence tells the two kinds apart.
      if (row->Find("Header/loc/num") != nullptr) {
        ids.push_back(std::stoi(Text(*row, "Header/loc/num")));
        // ids.back() is the number just read from this same row, so a header numbered 3 must carry
        // the text of LOCATION_NAME_3.
        EXPECT_EQ(Text(*row, "Header/name"), T("LOCATION_NAME_" + std::to_string(ids.back())));
      } else {
        ++fishRows;
      }
    }
    const std::vector<int> expected = world == 1 ? std::vector<int>{1, 2, 3, 4, 5, 6, 7}
                                                 : std::vector<int>{8, 9, 10, 11, 12, 13, 14};
    // Compares whole lists, so a missing base, a repeated one or a wrong order fails here.
    EXPECT_EQ(ids, expected);
    std::size_t species = 0;
    // Summed base by base: a fish living at two bases counts twice, because it has a row under
    // each of them.
    for (int id : expected) species += StaticUtils::GetFishListForLoc(id).size();
    EXPECT_EQ(fishRows, species);
    // The second header: the price line of base 2 or 9, and that base's first fish under it.
    engine::GameObject* second = nullptr;
    for (engine::GameObject* row : Rows()) {
      if (row->Find("Header/loc/num") != nullptr && Text(*row, "Header/loc/num") == std::to_string(expected[1])) {
        second = row;
      }
    }
    // Stops the test before the pointer is used, in case no header carried the number.
    ASSERT_NE(second, nullptr);
    const Location& base = *LocationsData::GetLocationById(expected[1], false);
    // Only the digits of the level are looked for, so the wording of the line around them is free
    // to change.
    EXPECT_NE(Text(*second, "infoBg/Text").find(std::to_string(base.MinLevel)), std::string::npos);
    EXPECT_EQ(T("HELP_LOCATIONS"), Text(*At("FishingBase/oPanelHints"), "labelComment"));
    // The loop launches anew for the second world, so this round's scene is taken down first.
    TearDownScene();
  }
}

TEST_F(HelpPages, TheFishPageListsTheWorldsFishByNameWithTheirEightLines) {
  AtBase();
  OpenPage("btnMenuFish");
  const auto rows = Rows();
  std::vector<std::string> names;
  for (engine::GameObject* row : rows) names.push_back(Text(*row, "Name"));
  std::size_t inWorld = 0;
  for (const Fish& f : FD::FishArray) inWorld += StaticUtils::IsFishInCurrentWorld(f.Id) ? 1 : 0;
  // The page must hold exactly the fish of the current world; the catalog covers both.
  ASSERT_EQ(rows.size(), inWorld);
  ASSERT_LT(inWorld, FD::FishArray.size());  // some fish live only in the other world
  // Starts at 1 because each name is compared with the one before it. A result of 0 is allowed, so
  // two equal names may stand side by side.
  for (std::size_t i = 1; i < names.size(); ++i) {
    EXPECT_LE(CultureText::Compare(names[i - 1], names[i], CultureText::CurrentCulture()), 0)
        << names[i - 1] << " / " << names[i];
  }
  // One fish in full: pike, by its name.
  const Fish& pike = FD::FishArray.ById(FD::LESHC);
  engine::GameObject* row = nullptr;
  for (engine::GameObject* r : rows) {
    if (Text(*r, "Name") == T(pike.Name)) row = r;
  }
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Picture(*row, "Image"), GameManager::GetFishSprite(pike.Id));
  const std::string desc = Text(*row, "Desc");
  // Seven line breaks separate eight lines, which also means that none follows the last line.
  EXPECT_EQ(std::count(desc.begin(), desc.end(), '\n'), 7);
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // description begins with the weight line.
  EXPECT_EQ(desc.rfind(T("MAX_WEIGHT") + ": ", 0), 0u);
  EXPECT_NE(desc.find(T("HELP_NIGHT_ACT") + ": " + (pike.NigthActivity ? "yes" : "no")), std::string::npos);
  // A placeholder still in the text would mean that its value was never filled in.
  EXPECT_EQ(desc.find("{1}"), std::string::npos);
  EXPECT_EQ(desc.find("{2}"), std::string::npos);
  EXPECT_NE(desc.find(T("DEPTH_OF_CATCH") + ": " + StaticUtils::GetDepthList(pike.Id)), std::string::npos);

  // Opened again it is built from scratch: no row twice.
  ASSERT_TRUE(Run("tap FishingBase/oPanelHints/btnCloseHints\ntap FishingBase/oPanelHints/oPanelMenu/btnMenuFish\n").ok);
  EXPECT_EQ(Rows().size(), inWorld);
}

// Until the Turkish table lands: the English texts with the yes and no that
// Turkish fixes.
const TextDict& TurkishStandIn() {
  // Built once, at the first call, and static so that the strings live as long as the table made
  // from them below. It stands before the table because the table's initializer reads it.
  static const std::vector<std::pair<std::string, std::string>> texts = [] {
    std::vector<std::pair<std::string, std::string>> out;
    for (const TextDict::Entry& entry : EN::dict()) {
      std::string text = entry.text;
      for (const FixedText& fixed : LanguageFixedTexts()) {
        // An English text is replaced only when a fixed text matches in language and key and
        // covers the whole entry. NO thus becomes HAYIR, while a key without such a match stays
        // English.
        if (fixed.code == "TR" && fixed.key == entry.key && fixed.part == FixedPart::Whole) text = fixed.text;
      }
      out.emplace_back(entry.key, std::move(text));
    }
    return out;
  }();
  static const TextDict table = [] {
    std::vector<TextEntry> entries;
    // Bound by reference, so the entries are made from the static strings themselves and not from
    // copies that end with the loop.
    for (const auto& [key, text] : texts) entries.push_back({key, text});
    return MakeTextDict(entries);
  }();
  return table;
}

// The night line's yes and no are lower-cased by the game language's rules,
// whatever the device's language: Turkish "HAYIR" reads "hayır", never "hayir".
TEST_F(HelpPages, TheFishCardsYesAndNoAreLowerCasedInTheGamesLanguage) {
  if (FindTextTable("TR") == nullptr) {
    ASSERT_TRUE(RegisterTextTable("TR", &TurkishStandIn));
  }
  ASSERT_EQ(*FindTextTable("TR")->Find("NO"), "HAYIR");
  ASSERT_EQ(*FindTextTable("TR")->Find("YES"), "EVET");
  struct Case {
    const char* language;
    const char* yes;
    const char* no;
  };
  // XX expects the same words as EN, which covers a language code other than the two known ones.
  for (const Case& c : {Case{"TR", "evet", "hayır"}, Case{"EN", "yes", "no"}, Case{"XX", "yes", "no"}}) {
    SCOPED_TRACE(c.language);
    AtBase();
    // Set before the page is opened, since the cards get their texts when their rows are built.
    GameManager::gUserData.UserLanguage = c.language;
    OpenPage("btnMenuFish");
    int day = 0, night = 0;
    for (engine::GameObject* row : Rows()) {
      const std::string desc = Text(*row, "Desc");
      const std::size_t at = desc.find(T("HELP_NIGHT_ACT") + ": ");
      ASSERT_NE(at, std::string::npos) << desc;
      // Cuts out what stands between the label's colon and the end of the line. With the line at
      // 20 and a label of 5 bytes, the value starts at 27, the 2 being the colon and space; a line
      // break at 30 leaves 3 bytes, "yes". All counts are in bytes, so the two-byte "ı" does no
      // harm.
      const std::string value = desc.substr(at + T("HELP_NIGHT_ACT").size() + 2, desc.find('\n', at) - at - T("HELP_NIGHT_ACT").size() - 2);
      EXPECT_TRUE(value == c.yes || value == c.no) << value;
      (value == c.yes ? night : day) += 1;
    }
    // Both words must occur, otherwise one of the two lower-casings would go unchecked.
    EXPECT_GT(day, 0);
    EXPECT_GT(night, 0);
    TearDownScene();
  }
}

TEST_F(HelpPages, TheBaitPageTakesBaitsFishTakeThenEveryGroundbaitThenEveryLureCaseBlind) {
  AtBase();
  // No fish of this world takes bait 1 any more.
  for (Location& location : LocationsData::LocArray) {
    for (auto* side : {&location.LocLeftFishArray, &location.LocCenterFishArray, &location.LocRightFishArray}) {
      std::erase_if(*side, [](const LocFishRow& row) { return row.NazhivkaId == 1; });
    }
  }
  OpenPage("btnMenuBait");
  const auto rows = Rows();
  std::vector<int> takenBaits;
  for (const auto& bait : ND::NazhivkaArray) {
    // A bait belongs on the page when its list of fish is not empty. The result keeps catalog
    // order, so only its size is compared with the rows.
    if (!StaticUtils::GetFishListForBait(bait.Id).empty()) takenBaits.push_back(bait.Id);
  }
  ASSERT_LT(takenBaits.size(), ND::NazhivkaArray.size());  // a bait no fish here takes
  // The positions used below rest on this sum. With 3 baits taken and 4 groundbaits, rows 0 to 2
  // are baits, 3 to 6 groundbaits, and lures start at 7.
  ASSERT_EQ(rows.size(), takenBaits.size() + PrikormData::PrikormArray.size() + LD::LureArray.size());
  const std::string culture = CultureText::CurrentCulture();
  // One cursor runs through all three loops and is never reset, so each group begins where the one
  // before it ended.
  std::size_t at = 0;
  for (; at < takenBaits.size(); ++at) {
    EXPECT_FALSE(Text(*rows[at], "Text").empty());
    if (at > 0) {
      EXPECT_LE(CultureText::Compare(Text(*rows[at - 1], "Header/Name"), Text(*rows[at], "Header/Name"), culture), 0);
    }
  }
  for (const auto& groundbait : PrikormData::PrikormArray) {
    engine::GameObject& row = *rows[at++];
    // Groundbaits are expected in catalog order, unlike the baits and lures, which are sorted by
    // name.
    EXPECT_EQ(Text(row, "Header/Name"), PrikormData::GetName(groundbait.Id));
    EXPECT_EQ(Picture(row, "Header/Image"), GameManager::GetPrikormSprite(groundbait.Id));
    EXPECT_EQ(Text(row, "Text"), StaticUtils::GetFishListForPrikorm(groundbait.Id));
  }
  EXPECT_EQ(Text(*rows[takenBaits.size()], "Text"), "");  // groundbait 1 draws no fish in particular
  // Remembered so that the first lure is not compared with the last groundbait, as the order
  // starts afresh with each group.
  const std::size_t firstLure = at;
  for (; at < rows.size(); ++at) {
    if (at > firstLure) {
      EXPECT_LE(CultureText::Compare(Text(*rows[at - 1], "Header/Name"), Text(*rows[at], "Header/Name"), culture,
                                     CultureText::Case::Insensitive),
                0);
    }
  }
  EXPECT_EQ(T("HELP_BAIT"), Text(*At("FishingBase/oPanelHints"), "labelComment"));
  for (std::size_t i = 0; i < takenBaits.size(); ++i) EXPECT_NE(Text(*rows[i], "Header/Name"), ND::GetName(1));
  LocationsData::LoadCurrentLocation();
}

TEST_F(HelpPages, TheGoodsPageHasItsTwentySixRowsWithThePicturesAskedFor) {
  AtBase();
  OpenPage("btnMenuOther");
  const auto rows = Rows();
  // An ASSERT, because rows 0 and 25 are read by index further down.
  ASSERT_EQ(rows.size(), 26u);
  std::vector<std::string> pictures;
  for (engine::GameObject* row : rows) pictures.push_back(Picture(*row, "Image"));
  std::vector<std::string> expected = {GameManager::GetTransportSprite(3), GameManager::GetTransportSprite(4),
                                       GameManager::GetBusketSprite(3),    GameManager::GetReelSprite(6),
                                       GameManager::GetRodSprite(8),       GameManager::GetRodSprite(16),
                                       GameManager::GetRodSprite(24),      "sRepairKit",
                                       GameManager::GetChairSprite(5),     "sDepthmeter"};
  // Ten goods come first, then eleven rows sharing the ticket picture at 10 to 20, then five soups
  // at 21 to 25, which makes 26.
  for (int i = 0; i < 11; ++i) expected.push_back("sTickets");
  for (const char* soup : {"sSPower", "sSExp", "sSLuck", "sSBodrost", "sSAccuracy"}) expected.push_back(soup);
  EXPECT_EQ(pictures, expected);
  EXPECT_EQ(Text(*rows[0], "Text"), T("TRANSPORT_NAME_3"));
  EXPECT_EQ(Text(*rows[25], "Desc"), T("SHOP_SOUP_ACCURACY_DESC"));
  EXPECT_FALSE(Shown("FishingBase/oPanelHints/labelComment"));  // this page has no comment
  EXPECT_FALSE(Shown("FishingBase/oPanelHints/labelCommentPro"));
}

TEST_F(HelpPages, InChineseAndJapaneseTheGoodsDescriptionsAreLargeWithoutBestFit) {
  // English is the counterpart: the same page must keep the smaller font and best fit there.
  for (const char* language : {"ZH", "JP", "EN"}) {
    SCOPED_TRACE(language);
    AtBase();
    GameManager::gUserData.UserLanguage = language;
    OpenPage("btnMenuOther");
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 26u);
    const bool cjk = std::string(language) != "EN";
    for (engine::GameObject* row : rows) {
      const auto* desc = row->Find("Desc")->GetComponent<engine::Label>();
      EXPECT_EQ(desc->fontSize, cjk ? 75 : 34);
      EXPECT_EQ(desc->bestFit, !cjk);
      // The row holds its description's box.
      EXPECT_GE(row->geometry.size.y, 125 + row->Find("Desc")->geometry.size.y);
    }
    TearDownScene();
  }
}

TEST_F(HelpPages, TheWikiLinkFollowsThePageOnShow) {
  AtBase();
  // The addresses are gathered here in the order of the taps and compared once at the end, six in
  // all: the menu, four pages, and the menu again.
  std::vector<std::string> expected;
  const std::string site = "https://quillmere.com";
  ASSERT_TRUE(Run("tap FishingBase/panelTop/btnHelp\ntap FishingBase/oPanelHints/btnWwwHints\n").ok);
  expected.push_back(site + "/quillmere-game/wiki");
  // Each round opens a page, follows its link and closes the page, which brings back the menu
  // holding the next button. Fish and bait lead to the same address.
  for (auto [button, path] : {std::pair{"btnMenuBases", "/quillmere-game/wiki/locations2"},
                              std::pair{"btnMenuFish", "/quillmere-game/wiki/fish2"},
                              std::pair{"btnMenuBait", "/quillmere-game/wiki/fish2"},
                              std::pair{"btnMenuOther", "/quillmere-game/wiki/shop"}}) {
    ASSERT_TRUE(Run(std::string("tap FishingBase/oPanelHints/oPanelMenu/") + button +
                    "\ntap FishingBase/oPanelHints/btnWwwHints\ntap FishingBase/oPanelHints/btnCloseHints\n")
                    .ok);
    expected.push_back(site + path);
  }
  // Back in the menu the page is forgotten.
  ASSERT_TRUE(Run("tap FishingBase/oPanelHints/btnWwwHints\n").ok);
  expected.push_back(site + "/quillmere-game/wiki");
  EXPECT_EQ(Backend().OpenedAddresses(), expected);
  EXPECT_EQ(Base().HelpPageOpened, "");
}

TEST_F(HelpPages, TheHelpButtonEmptiesTheMessageQueue) {
  AtBase();
  GameManager::CreateMessage("first");
  GameManager::CreateMessage("second");
  Engine().RunForSeconds(1.1);
  // The panel has to be up before the tap; otherwise finding it hidden afterwards would prove
  // nothing.
  ASSERT_TRUE(Shown("FishingBase/panelMessage"));
  ASSERT_TRUE(Run("tap FishingBase/panelTop/btnHelp\n").ok);
  EXPECT_TRUE(GameManager::glMessage.empty());
  EXPECT_FALSE(Shown("FishingBase/panelMessage"));
}

}  // namespace
