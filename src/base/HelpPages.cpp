// The help pages of the base screen: the page menu and four pages built
// afresh from the catalogs at every opening (bases, fish, baits, goods), and
// the wiki link of the page on show. Rows are stacked by HintWrap's vertical
// layout in the order they are made.

#include <algorithm>
#include <string>
#include <vector>

#include "base/FishingBaseController.h"
#include "catalogs/FD.h"
#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "catalogs/PrikormData.h"
#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "engine/Engine.h"
#include "locations/LocationsData.h"
#include "rules/CultureText.h"
#include "rules/FishEconomics.h"
#include "rules/FishLists.h"
#include "rules/NumberFormat.h"
#include "rules/UnitLabels.h"
#include "services/ServiceSettings.h"
#include "shell/GameManager.h"
#include "shell/ui/ScreenLayout.h"
#include "shell/ui/TextRoom.h"
#include "text/FillPlaceholders.h"
#include "text/Languages.h"

namespace {

using namespace ui;
using engine::TextAlign;

// Fills one shared scroll area with the page chosen from the help menu. ShowHintPart empties
// HintWrap, lets a page builder add its rows, then stacks them and swaps the menu for the scroll
// area; OnCloseHints leads back the same way. Each builder measures a text before making its row,
// because the row's height is passed to NewRow, and only then builds the template's parts and
// fills them. HelpPageOpened carries the page's name from its opening to its closing and decides
// which wiki address the link opens.
constexpr engine::Color kInk = kDarkText;

const std::string& T(std::string_view key) { return GameManager::GetTranslate(key); }

constexpr float kRowW = 1000;
// Body texts keep the body floor; a row grows to hold its text at that size.
constexpr float kBodySize = engine::kBodyTextFloor;
// These tops and widths repeat numbers from the templates below, such as 116 for the -116 of
// "infoBg" and 740 for the width of "Desc". They are used to measure the text, so a change in a
// template has to be made here too, or the row's height will not suit the text.
constexpr float kLocInfoTop = 116;
constexpr float kLocInfoW = 960;
constexpr float kFishDescTop = 110;
constexpr float kFishDescW = 740;
constexpr float kBaitTextTop = 116;
constexpr float kBaitTextW = 980;
constexpr float kRowPadding = 10;
const engine::Color kRowTint{1, 1, 1, 0.9f};

// The five row templates, each a row of its own height with parts found by name.
constexpr float kLocHeaderH = 240;
// The second entry is the path of the part that holds this one, empty for the row itself, and
// holders are listed before what they hold. Offsets run from the anchor with negative y going
// down. The heights of "infoBg" and its "Text" are just starting values, which BuildBasesPage
// replaces.
const Element kLocHeader[] = {
    {"Header", "", Kind::Image, kTop, {0, 0}, {kRowW, 110}, "Header", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"loc", "Header", Kind::Image, kLeft, {5, 0}, {100, 100}, "loc", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kLeft},
    {"num", "Header/loc", Kind::Label, kCentre, {0, 0}, {90, 90}, {}, kInk, 44, engine::TextAlign::Center, kCentre},
    {"name", "Header", Kind::Text, kLeft, {120, 0}, {860, 100}, {}, kInk, ui::Title(46), engine::TextAlign::Left, kLeft},
    {"infoBg", "", Kind::Image, kTop, {0, -116}, {kRowW, 124}, "infoBg", kRowTint, 40, engine::TextAlign::Center, kTop},
    {"Text", "infoBg", Kind::Text, kCentre, {0, 0}, {960, 114}, {}, kInk, kBodySize, engine::TextAlign::Left, kCentre},
};
constexpr float kLocFishH = 120;
// The picture has no sprite in the template; ShowPicture sets it for each row, as with the other
// empty names below.
const Element kLocFish[] = {
    {"Image", "", Kind::Image, kLeft, {30, 0}, {150, 110}, "", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kLeft},
    {"Text", "", Kind::Text, kLeft, {200, 0}, {780, 100}, {}, kInk, 40, engine::TextAlign::Left, kLeft},
};
constexpr float kFishH = 440;
// The texts begin at 250, clear of the picture that ends at 230, and with a width of 740 stop at
// 990, 10 short of the row's edge. "Desc" is stretched to its text; "Name" keeps its 100.
const Element kFishRow[] = {
    {"Image", "", Kind::Image, kTopLeft, {10, -10}, {220, 160}, "", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTopLeft},
    {"Name", "", Kind::Text, kTopLeft, {250, -10}, {740, 100}, {}, kInk, ui::Title(46), engine::TextAlign::Left, kTopLeft},
    {"Desc", "", Kind::Text, kTopLeft, {250, -110}, {740, 320}, {}, kInk, kBodySize, engine::TextAlign::UpperLeft, kTopLeft},
};
constexpr float kBaitH = 250;
const Element kBaitRow[] = {
    {"Header", "", Kind::Image, kTop, {0, 0}, {kRowW, 110}, "Header", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"Image", "Header", Kind::Image, kLeft, {10, 0}, {130, 100}, "", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kLeft},
    {"Name", "Header", Kind::Text, kLeft, {160, 0}, {820, 100}, {}, kInk, ui::Title(44), engine::TextAlign::Left, kLeft},
    {"Text", "", Kind::Text, kTop, {0, -116}, {980, 130}, {}, kInk, kBodySize, engine::TextAlign::UpperLeft, kTop},
};
constexpr float kGoodsH = 340;
// ZH and JP draw the description at a fixed large size without best fit:
// the row grows with the text, its glyphs about one size wide each.
constexpr float kCjkDescSize = 75;
// Its title above it stays the larger.
constexpr float kCjkTitleSize = 80;
constexpr float kGoodsDescTop = 125;
constexpr float kGoodsDescW = 780;
const Element kGoodsRow[] = {
    {"Image", "", Kind::Image, kTopLeft, {10, -10}, {180, 180}, "", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTopLeft},
    {"Text", "", Kind::Text, kTopLeft, {210, -10}, {780, 100}, {}, kInk, ui::Title(44), engine::TextAlign::Left, kTopLeft},
    {"Desc", "", Kind::Text, kTopLeft, {210, -115}, {780, 215}, {}, kInk, kBodySize, engine::TextAlign::UpperLeft, kTopLeft},
};

// Both labels of a pair, and the picture they sit on when given, take a new height.
void SetPairHeight(engine::GameObject& parent, const std::string& name, float height) {
  for (const std::string& n : {name, name + "Pro"}) {
    if (engine::GameObject* o = parent.Find(n)) o->geometry.size.y = height;
  }
}

bool IsCjkLanguage() {
  const std::string language = GameManager::gUserData.UserLanguage.value_or("");
  return language == "ZH" || language == "JP";
}

// A path that leads nowhere is ignored, but a part that is found must carry an Image.
void ShowPicture(engine::GameObject& row, std::string_view path, const std::string& sprite) {
  if (engine::GameObject* o = row.Find(path)) o->GetComponent<engine::Image>()->sprite = sprite;
}

// The goods page, in its order: picture, name key, description key.
struct Goods {
  const char* picture;  // "transport:3", "busket:3", "reel", "rod", "rodpop", "rodspin", "chair:5" or a sprite name
  const char* nameKey;
  const char* descKey;
};
// The order here is the order on the page, and each entry becomes one row. The keys go through T,
// so each needs its text in the tables.
constexpr Goods kGoods[] = {
    {"transport:3", "TRANSPORT_NAME_3", "SHOP_CAR_HINTDESC"},
    {"transport:4", "TRANSPORT_NAME_4", "TRANSPORT_DESCRIPTION_4"},
    {"busket:3", "BUSKET_NAME_3", "SHOP_BUSKET_HINTDESC"},
    {"reel", "REEL_NAME_6", "SHOP_REEL_HINTDESC"},
    {"rod", "ROD_NAME_8", "SHOP_FEEDER_HINTDESC"},
    {"rodpop", "ROD_POP_NAME_8", "SHOP_POP_HINTDESC"},
    {"rodspin", "ROD_SPIN_NAME_8", "SHOP_SPIN_HINTDESC"},
    {"sRepairKit", "SHOP_KIT", "SHOP_KIT_HINTDESC"},
    {"chair:5", "CHAIR_NAME_5", "SHOP_CHAIR_HINTDESC"},
    {"sDepthmeter", "SHOP_DEPTHOMETR", "SHOP_DEPTH_DESC"},
    {"sTickets", "SHOP_TICKETS_3", "SHOP_TICKET3_HINTDESC"},
    {"sTickets", "SHOP_TICKETS_4", "SHOP_TICKET4_HINTDESC"},
    {"sTickets", "SHOP_TICKETS_6", "SHOP_TICKET6_HINTDESC"},
    {"sTickets", "SHOP_TICKETS_7", "SHOP_TICKET7_HINTDESC"},
    {"sTickets", "SHOP_TICKETS_8", "SHOP_TICKET8_HINTDESC"},
    {"sTickets", "SHOP_TICKETS_9", "SHOP_TICKET9_HINTDESC"},
    {"sTickets", "SHOP_TICKETS_10", "SHOP_TICKET10_HINTDESC"},
    {"sTickets", "SHOP_TICKETS_11", "SHOP_TICKET11_HINTDESC"},
    {"sTickets", "SHOP_TICKETS_12", "SHOP_TICKET12_HINTDESC"},
    {"sTickets", "SHOP_TICKETS_13", "SHOP_TICKET13_HINTDESC"},
    {"sTickets", "SHOP_TICKETS_14", "SHOP_TICKET14_HINTDESC"},
    {"sSPower", "SHOP_SOUP_POWER", "SHOP_SOUP_POWER_DESC"},
    {"sSExp", "SHOP_SOUP_EXP", "SHOP_SOUP_EXP_DESC"},
    {"sSLuck", "SHOP_SOUP_LUCK", "SHOP_SOUP_LUCK_DESC"},
    {"sSBodrost", "SHOP_SOUP_BODROST", "SHOP_SOUP_BODROST_DESC"},
    {"sSAccuracy", "SHOP_SOUP_ACCURACY", "SHOP_SOUP_ACCURACY_DESC"},
};


// Matches whole words and does not parse the number after the colon. A new entry such as "chair:6"
// would need its own line here; without one it would be looked up as the name of a sprite.
std::string GoodsPicture(std::string_view picture) {
  if (picture == "transport:3") return GameManager::GetTransportSprite(3);
  if (picture == "transport:4") return GameManager::GetTransportSprite(4);
  if (picture == "busket:3") return GameManager::GetBusketSprite(3);
  if (picture == "reel") return GameManager::GetReelSprite(ReelData::PremiumReelId);
  if (picture == "rod") return GameManager::GetRodSprite(RodData::PremiumRodId);
  if (picture == "rodpop") return GameManager::GetRodSprite(RodData::PremiumRodPopId);
  if (picture == "rodspin") return GameManager::GetRodSprite(RodData::PremiumRodSpinId);
  if (picture == "chair:5") return GameManager::GetChairSprite(5);
  return GameManager::GetSpriteByName(picture);
}

// The eight lines of one fish, of a fish of its estimated (trophy) length.
std::string FishDescription(const Fish& fish) {
  // Lower-cased by the rules of the game's language, not the device's: Turkish
  // "HAYIR" becomes "hayır".
  const std::string night = CultureText::ToLower(
      T(fish.NigthActivity ? "YES" : "NO"), FindLanguage(GameManager::gUserData.UserLanguage.value_or("")).locale);
  // The lines do not all speak of the same length: the greatest weight is worked out from
  // MaxLength, the price and the experience from GrossLength.
  const std::string lines[] = {
      T("MAX_WEIGHT") + ": " + StaticUtils::PrintWeight(fish.Id, fish.MaxLength),
      T("MAX_LEN") + ": " + StaticUtils::PrintLength(fish.MaxLength),
      T("ESTIMATED_LEN") + ": " + StaticUtils::PrintLength(fish.GrossLength),
      T("HELP_PRICE") + ": " + StaticUtils::FormatNumber(StaticUtils::GetPrice(fish.Id, fish.GrossLength), "0.00"),
      T("HELP_EXP") + ": " + std::to_string(StaticUtils::GetExp(fish.Id, fish.GrossLength)),
      T("HELP_NIGHT_ACT") + ": " + night,
      T("DEPTH_OF_CATCH") + ": " + StaticUtils::GetDepthList(fish.Id),
      T("FISH_KLAD_CHANCE"),
  };
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += "\n";
    text += line;
  }
  const std::string chance = std::to_string(fish.KladChance);
  const std::string count = std::to_string(fish.KladCount);
  // The values are filled in after the lines are joined, so {1} and {2} are replaced wherever they
  // stand in the eight lines. The texts of the other lines must therefore not use these marks.
  return FillPlaceholders(text, {{"{1}", chance}, {"{2}", count}});
}

}  // namespace

// An empty or unknown name gives the wiki's front page, which is what the link opens from the
// menu, where no page is on show. The bait and fish pages share one address.
std::string FishingBaseController::WikiAddress(std::string_view page) {
  std::string_view path = "/quillmere-game/wiki";
  if (page == "bases") path = "/quillmere-game/wiki/locations2";
  if (page == "bait" || page == "fish") path = "/quillmere-game/wiki/fish2";
  if (page == "other") path = "/quillmere-game/wiki/shop";
  return std::string(ServiceSettings::kMakerSiteAddress) + std::string(path);
}

void FishingBaseController::BindHelpButtons() {
  auto on = [](engine::Button* button, std::function<void()> action) {
    if (button != nullptr) button->onClick.Add(std::move(action));
  };
  on(btnHelp, [this] { OnHelpButton(); });
  on(btnMenuBases, [this] { ShowHintPart("bases"); });
  on(btnMenuBait, [this] { ShowHintPart("bait"); });
  on(btnMenuFish, [this] { ShowHintPart("fish"); });
  on(btnMenuOther, [this] { ShowHintPart("other"); });
  // The address is worked out at the tap, not when the button is bound, so it follows the page
  // then open.
  on(btnWwwHints, [this] {
    Tap();
    App().OpenAddress(WikiAddress(HelpPageOpened));
  });
  on(btnCloseHints, [this] { OnCloseHints(); });
}

// Waiting messages are dropped because DialogOpen does not count the help: UpdateStats would
// otherwise open the message panel again within a second. The tap sound comes from ShowHints, so
// it is not played here.
void FishingBaseController::OnHelpButton() {
  AskForInterstitialByRule();
  if (!GameManager::glMessage.empty()) {
    GameManager::glMessage.clear();
    panelMessage->SetActive(false);
  }
  TutorialGoFishing(false);
  TutorialGoMarket(false);
  ShowHints();
}

// Closes one level at a time: from a page it returns to the menu, and from the menu it closes the
// help. The name of the page is cleared in both cases, so the link goes back to the wiki's front
// page.
void FishingBaseController::OnCloseHints() {
  Tap();
  RefreshTutorialHands();
  HelpPageOpened.clear();
  // Whether the scroll area is active is what tells a page from the menu, so it has to be read
  // before ShowHints switches it off.
  if (oScrollInfo->ActiveSelf()) {
    ShowHints();
  } else {
    oPanelHints->SetActive(false);
  }
}

void FishingBaseController::ShowHints() {
  Tap();
  oScrollInfo->SetActive(false);
  oPanelMenu->SetActive(true);
  // Both labels of the comment go: a right-to-left one would otherwise keep
  // the last page's comment over the menu.
  for (engine::Label* label : {labelComment.text, labelComment.rtlText}) {
    if (label != nullptr) label->Object().SetActive(false);
  }
  oPanelHints->SetActive(true);
}

// Appends the row to HintWrap, which owns it; the reference is for filling it in straight away.
// The height should be final here, as the callers size only the parts inside the row afterwards.
engine::GameObject& FishingBaseController::NewRow(float height) {
  engine::GameObject& row = HintWrap->CreateChild("Row");
  row.geometry.size = {kRowW, height};
  return row;
}

void FishingBaseController::ShowHintPart(const std::string& sPart) {
  Tap();
  // The four pages share HintWrap, so the last page's rows have to go before new ones are added.
  for (std::size_t i = 0; i < HintWrap->ChildCount(); ++i) App().Destroy(HintWrap->Child(i));
  // Stays empty for the goods page, which has no comment. Its label then remains hidden, as
  // ShowHints left it.
  std::string_view comment;
  if (sPart == "bases") {
    BuildBasesPage();
    comment = "HELP_LOCATIONS";
  } else if (sPart == "fish") {
    BuildFishPage();
    comment = "HELP_FISH_MSG";
  } else if (sPart == "bait") {
    BuildBaitPage();
    comment = "HELP_BAIT";
  } else if (sPart == "other") {
    BuildOtherPage();
  }
  HelpPageOpened = sPart;
  // The writer shows the label of the pair the language reads.
  if (!comment.empty()) labelComment.Write(T(comment), false);
  // Stacking waits until all rows are there with their final heights. The scroll position is reset
  // after it, so a page does not open where the last one was left, and the area is shown last,
  // already in order.
  HintWrap->GetComponent<engine::VerticalLayout>()->Restack();
  oScrollInfo->GetComponent<engine::ScrollView>()->ScrollToTop();
  oScrollInfo->SetActive(true);
  oPanelMenu->SetActive(false);
}

// Writes a header row for each base in use, followed by a row for each fish of that base. The fish
// are asked for base by base, so one that lives at several bases is listed under each.
void FishingBaseController::BuildBasesPage() {
  for (const Location& location : LocationsData::LocArray) {
    if (!StaticUtils::IsLocImplemented(location.Id)) continue;
    const std::string info =
        FillPlaceholders(T("BASE_INFO"), {{"{1}", std::to_string(location.MinLevel)},
                                          {"{2}", StaticUtils::FormatNumber(location.DayPrice, "0")},
                                          {"{3}", StaticUtils::FormatNumber(location.HousePrice, "0")}});
    // 114 is the height the template gives the text, and is passed as the room for a short one.
    const float infoH = ui::RoomFor(info, kBodySize, kLocInfoW, 114);
    // Measured from the top of the row: 116 down to the panel, the text, and 20 of padding. A text
    // of 114 gives 250, which already exceeds kLocHeaderH; one of 200 gives 336.
    engine::GameObject& header = NewRow(std::max(kLocHeaderH, kLocInfoTop + infoH + kRowPadding * 2));
    Build(header, kLocHeader);
    // The panel is 10 higher than its text, which sits in its centre with 5 above and below. It
    // ends at 126 plus the text's height, leaving 10 of the row's 20 under it.
    header.Find("infoBg")->geometry.size.y = infoH + kRowPadding;
    SetPairHeight(*header.Find("infoBg"), "Text", infoH);
    header.Find("Header/loc/num")->GetComponent<engine::Label>()->text = std::to_string(location.Id);
    FindLabelPair(*header.Find("Header"), "name").Write(T("LOCATION_NAME_" + std::to_string(location.Id)), true);
    FindLabelPair(*header.Find("infoBg"), "Text").Write(info, false);
    for (const Fish& fish : StaticUtils::GetFishListForLoc(location.Id)) {
      engine::GameObject& row = NewRow(kLocFishH);
      Build(row, kLocFish);
      FindLabelPair(row, "Text").Write(T(fish.Name), true);
      ShowPicture(row, "Image", GameManager::GetFishSprite(fish.Id));
    }
  }
}

// Sorts pointers into the catalog, which itself stays in its own order.
void FishingBaseController::BuildFishPage() {
  std::vector<const Fish*> fish;
  for (const Fish& f : FD::FishArray) fish.push_back(&f);
  // The names are compared as translated, so the order of the page changes with the language. Fish
  // with equal names keep the catalog's order.
  CultureText::StableSortBy(fish, [](const Fish* f) { return T(f->Name); }, CultureText::CurrentCulture());
  for (const Fish* f : fish) {
    if (!StaticUtils::IsFishInCurrentWorld(f->Id)) continue;
    const std::string description = FishDescription(*f);
    const float descH = ui::RoomFor(description, kBodySize, kFishDescW, 320);
    // A description of 320 gives 110 + 320 + 10 = 440, exactly kFishH; one of 400 makes the row
    // 520 high.
    engine::GameObject& row = NewRow(std::max(kFishH, kFishDescTop + descH + kRowPadding));
    Build(row, kFishRow);
    SetPairHeight(row, "Desc", descH);
    ShowPicture(row, "Image", GameManager::GetFishSprite(f->Id));
    FindLabelPair(row, "Name").Write(T(f->Name), true);
    FindLabelPair(row, "Desc").Write(description, false);
  }
}

// Puts three groups on one page, one after the other: baits sorted by name, groundbaits in catalog
// order, then lures sorted by name. They share addRow, so a change there affects all three.
void FishingBaseController::BuildBaitPage() {
  const std::string culture = CultureText::CurrentCulture();
  auto addRow = [this](const std::string& picture, const std::string& name, const std::string& fish) {
    const float textH = ui::RoomFor(fish, kBodySize, kBaitTextW, 130);
    // The usual text height of 130 gives 116 + 130 + 10 = 256, so that sum and not kBaitH decides;
    // a text of 200 makes the row 326 high.
    engine::GameObject& row = NewRow(std::max(kBaitH, kBaitTextTop + textH + kRowPadding));
    Build(row, kBaitRow);
    SetPairHeight(row, "Text", textH);
    ShowPicture(row, "Header/Image", picture);
    FindLabelPair(*row.Find("Header"), "Name").Write(name, true);
    FindLabelPair(row, "Text").Write(fish, false);
  };
  std::vector<int> baits;
  for (const auto& bait : ND::NazhivkaArray) baits.push_back(bait.Id);
  CultureText::StableSortBy(baits, [](int id) { return ND::GetName(id); }, culture);
  for (int id : baits) {
    const std::string fish = StaticUtils::GetFishListForBait(id);
    // A bait that no fish takes is left out. Groundbaits and lures get their row even if their
    // list of fish is empty.
    if (!fish.empty()) addRow(GameManager::GetBaitSprite(id), ND::GetName(id), fish);
  }
  for (const auto& groundbait : PrikormData::PrikormArray) {
    addRow(GameManager::GetPrikormSprite(groundbait.Id), PrikormData::GetName(groundbait.Id),
           StaticUtils::GetFishListForPrikorm(groundbait.Id));
  }
  std::vector<int> lures;
  for (const auto& lure : LD::LureArray) lures.push_back(lure.Id);
  // Lures are compared without regard to case, unlike the baits above, so names that differ only
  // in capitals count as equal and keep their catalog order.
  CultureText::StableSortBy(lures, [](int id) { return LD::GetName(id); }, culture, CultureText::Case::Insensitive);
  for (int id : lures) addRow(GameManager::GetLureSprite(id), LD::GetName(id), StaticUtils::GetFishListForLure(id));
}

void FishingBaseController::BuildOtherPage() {
  for (const Goods& goods : kGoods) GenegateHintPremium(GoodsPicture(goods.picture), goods.nameKey, goods.descKey);
}

// Makes one goods row. The description is measured first, at the size it will be drawn in, since
// both the row and the label take their height from it.
void FishingBaseController::GenegateHintPremium(const std::string& sprite, std::string_view nameKey,
                                                std::string_view descKey) {
  const std::string& description = T(descKey);
  const bool cjk = IsCjkLanguage();
  // The last argument is 340 - 125 = 215, the height "Desc" has in the template.
  float descH = ui::RoomFor(description, kBodySize, kGoodsDescW, kGoodsH - kGoodsDescTop);
  // The two languages draw at 75, not at the body size, so the text is measured again at that size
  // with 20 to spare. The larger result is used, so a short text still gets the usual room.
  if (cjk) descH = std::max(descH, ui::TextHeight(description, kCjkDescSize, kGoodsDescW) + 20);
  engine::GameObject& row = NewRow(kGoodsDescTop + descH);
  Build(row, kGoodsRow);
  ShowPicture(row, "Image", sprite);
  FindLabelPair(row, "Text").Write(T(nameKey), true);
  const LabelPair desc = FindLabelPair(row, "Desc");
  // The label begins at 115 and is made descH - 10 high, so it ends at 105 + descH. The row is 125
  // + descH high, which leaves 20 free at the bottom: with 215 the label ends at 320 in a row of
  // 340.
  SetPairHeight(row, "Desc", descH - 10);
  // Best fit has to be off for the text to keep the size it was measured at. Only the pair's first
  // label is changed, because neither language is written from right to left.
  if (cjk) {
    desc.text->fontSize = kCjkDescSize;
    desc.text->bestFit = false;
    FindLabelPair(row, "Text").text->fontSize = kCjkTitleSize;
  }
  desc.Write(description, true);
}
