// The window tour: one run per language and window shape walks a player
// through every screen and panel by the game's own buttons, and on each one
// holds what the window drew to the label audit (inside its box and holder,
// no overlap, the size floor), the contrast rule and the button check. A
// failure names the screen, the language, the shape and the label.
//
// Every screen's picture goes to tests/tour/<language>/<shape>/ in the build
// folder with problems.txt, every problem found there (known ones too), and a
// contact sheet of them all per language to
// tests/tour/<language>/contact-sheet.png, for a maintainer to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ContactSheet.h"
#include "GameWindowFixture.h"
#include "catalogs/ExpData.h"
#include "catalogs/RodData.h"
#include "catalogs/TransportData.h"
#include "fishing/CatchRules.h"
#include "engine/ScriptDriver.h"
#include "fishing/FishingManager.h"
#include "fishing/FishingPlaceScene.h"
#include "locations/LocationsData.h"
#include "services/AnnouncementManager.h"
#include "services/CASManager.h"
#include "shell/GameManager.h"
#include "support/ButtonFamily.h"
#include "support/CaseNames.h"
#include "text/tables/TextTables.h"

namespace {

namespace fs = std::filesystem;
using qmtest::WindowAspect;

struct TourCase {
  std::string language;
  WindowAspect aspect;
};

void PrintTo(const TourCase& c, std::ostream* out) { *out << c.language << " at " << c.aspect.name; }

std::vector<TourCase> EveryLanguageAndShape() {
  std::vector<TourCase> cases;
  for (std::string_view code : TextTableCodes()) {
    for (const WindowAspect& aspect : qmtest::kWindowAspects) cases.push_back({std::string(code), aspect});
  }
  return cases;
}

// The rules a screen is held to.
constexpr const char* kText = "text";
constexpr const char* kContrast = "contrast";
constexpr const char* kButtons = "buttons";

// Screens where a rule still fails, to be mended by the screen's owner. The
// tour prints every problem it meets on these and fails on no other.
struct KnownProblem {
  const char* screen;
  const char* rule;
};
// Empty now; a vector, so an entry can be put back without the array's
// rule against an empty list.
const std::vector<KnownProblem> kKnownProblems = {};

bool IsKnown(const std::string& screen, const char* rule) {
  for (const KnownProblem& k : kKnownProblems) {
    if (screen == k.screen && std::string_view(rule) == k.rule) return true;
  }
  return false;
}

// The premium feeder rod, and the wear in percent above which premium gear
// asks for a repair.
constexpr int kPremiumFeeder = 8;
constexpr float kRepairMark = 90;

std::string ShapeFolder(const WindowAspect& aspect) { return qmtest::SafeName(aspect.name); }

class Tour : public qmtest::GameWindowFixture, public testing::WithParamInterface<TourCase> {
 protected:
  // The generated art, as a player sees the screens.
  fs::path AssetFolder() const override { return QM_ASSET_DIR; }
  void SetUp() override {
    GameWindowFixture::SetUp();
    if (HasFatalFailure()) return;
    std::string why;
    ASSERT_TRUE(App().Resources().LoadManifest(QM_ASSET_DIR, &why)) << why;
    App().SetTargetFrameRate(0);
    folder_ = LanguageFolder() / ShapeFolder(GetParam().aspect);
    std::error_code error;
    fs::remove_all(folder_, error);
    fs::create_directories(folder_);
    problem_file_.open(folder_ / "problems.txt");
    SetUpPlayer();
    UseAspect(GetParam().aspect);
    Reload();
  }

  fs::path LanguageFolder() const { return fs::path(QM_BINARY_DIR) / "tests" / "tour" / GetParam().language; }

  // A player some way into the game, so the screens show their fuller selves:
  // fish in the keepnet for the market, soups and tickets in the inventory,
  // a record to show on the statistics and prize pages.
  void SetUpPlayer() {
    ConfigData& user = GameManager::gUserData;
    user.UserLanguage = GetParam().language;
    user.UserTutorial = false;
    user.UserLevel = 20;
    user.UserExp = (ExpData::ExpList[20] + ExpData::ExpList[21]) / 2;
    user.UserMoney = 12345.5f;
    user.UserTiredness = 37;
    user.UserNickname = "Old Pike";
    user.UserKladSum = 320;
    user.UserVideoAdsCnt = 149;
    user.UserInventory->iSoupPower = 2;
    user.UserInventory->iSoupLuck = 1;
    user.UserInventory->iTickets8 = 1;
    user.UserInventory->HasDepthmeter = true;
    user.UserRepairKitCount = 3;
    user.UserStatistics->aFishStatistics = {{5, 42.5f, 3}, {2, 10, 1}, {12, 88, 7}};
    user.UserStatistics->iTotalFishCount = 11;
    user.UserSadok->aItems = {{1, 5, 31.5f, false, 12}, {2, 12, 64, true, 40}, {3, 2, 22, false, 8}};
    user.UserSadok->FishCount = 3;
    user.UserSadok->FishLenghtSum = 117.5f;
    // The feeder rod in hand is the premium one, worn by its catches to half a
    // small fish short of the mark where it asks for a repair: the tour's own
    // catch takes it over.
    for (Rod& rod : user.UserInventory->aRods) rod.Selected = rod.Selected && rod.Type != RodData::TypeFeeder;
    Rod premium = RodData::RodArray.ById(kPremiumFeeder);
    premium.InvId = static_cast<int>(user.UserInventory->aRods.size()) + 1;
    premium.Selected = true;
    premium.CountSmall = kRepairMark * catch_rules::WearDivisor(kPremiumFeeder, true) / 100 - 0.5f;
    premium.Iznos = catch_rules::Wear(0, premium.CountSmall, kPremiumFeeder, true);
    user.UserInventory->aRods.push_back(premium);
    user.UserPrizeFish = 10, user.UserPrizeCount = 50, user.UserPrizeRelease = 10, user.UserPrizeOnline = 3;
    LocationsData::LoadCurrentLocation();
  }

  // Driver steps, as a player's taps; false (and a failure naming the screen
  // about to be visited) when one fails.
  bool Play(const std::string& script) {
    engine::ScriptDriver driver(App(), Backend());
    std::ostringstream out;
    const engine::ScriptResult result = driver.Run(script, out, "tour");
    if (!result.ok) ADD_FAILURE() << Where() << "on the way: " << result.message;
    return result.ok;
  }

  // A tap that leaves the scene, and the run until the next one is up; on
  // the way there by the game's own step if the tap failed, so the rest of
  // the tour still runs.
  void Enter(const std::string& button, const std::string& scene) {
    Play("tap " + button);
    RunUntilResting(scene);
    if (GameManager::GetCurrentSceneName() != scene) GoTo(scene);
    App().RunForSeconds(1.5);  // the screen's parts slide in
  }
  void WaitForAVideo() {
    for (int i = 0; i < 60 && !(CASManager::Instance && CASManager::Instance->IsVideoAdsLoaded()); ++i) {
      App().RunForSeconds(1);
    }
  }
  bool Active(const std::string& path) {
    const engine::GameObject* o = App().Find(path);
    return o != nullptr && o->ActiveInHierarchy();
  }
  // Looks at the panel when the game shows it, else fails naming it.
  void LookIfShown(const std::string& path, const std::string& screen) {
    if (Active(path)) {
      Look(screen);
    } else {
      ADD_FAILURE() << "screen " << screen << ", " << GetParam().language << " at " << GetParam().aspect.name
                    << ": " << path << " is not shown";
    }
  }

  std::string PlacePath(const char* name) {
    const engine::GameObject* place = App().Find("FishingPlace");
    const engine::GameObject* o = place != nullptr ? place->FindDescendant(name) : nullptr;
    return o != nullptr ? o->Path() : std::string("FishingPlace/(no ") + name + ")";
  }

  // A cast, a bite, the fight with the reel held and the catch kept, by the
  // mouse as a player plays it. Once the fish is on, the record is set so the
  // catch brings every dialog: a task for this very fish done, the day's
  // first catch, and a level reached that asks for a rating and has a big
  // message of its own.
  // The middle row where it is drawn: short screens draw the water lifted.
  std::string CastTap() {
    return "tap-at 540 " + std::to_string(670.0f / 1920.0f * App().CanvasSize().y + FishingPlaceViewLift(App()));
  }
  void Catch() {
    using State = FishingManager::FishingState;
    if (!Play(CastTap() + "\nwait 1")) return;
    Look("fishing-line-out");
    for (int i = 0; i < 240 && FishingManager::fishingState != State::Bite; ++i) App().RunForSeconds(0.5);
    if (FishingManager::fishingState != State::Bite) {
      ADD_FAILURE() << Where() << "no bite came";
      return;
    }
    ConfigData& user = GameManager::gUserData;
    Quest task;
    task.BaseId = user.UserCurrentBase;
    task.TargetFish = FishingManager::ppFishType;
    task.TargetCount = 1;
    task.PrizeMoney = 1250;
    user.UserQuest = std::vector<Quest>{task};
    user.BonusDay = 0;
    user.UserLevel = 5;
    user.UserExp = ExpData::ExpList[6] - 1;
    // The reel held by the mouse until the fish is landed or lost.
    const engine::GameObject* reel = App().Find(PlacePath("btnKatuha"));
    if (reel == nullptr) return;
    const engine::Vec2 at = App().CanvasToScreen(reel->WorldPosition());
    Backend().QueuePointer({engine::PointerInput::Kind::Down, at});
    App().RunFrames(20);
    Look("fishing-fight");
    for (int i = 0; i < 30 * 120 && FishingManager::fishingState == State::Bite; ++i) App().RunFrame();
    Backend().QueuePointer({engine::PointerInput::Kind::Up, at});
    App().RunForSeconds(0.5);
    // The level reached speaks first, over the catch.
    const std::string big = "PlayerPanel/panelBigMessage";
    LookIfShown(big, "catch-level-up");
    Play("tap " + big + "/btnCloseBigMessage\nwait 1");
    // Then the day's first catch and the task done, over the catch itself.
    int step = 0;
    const auto dialog = [&](const char* name, const char* close) {
      LookIfShown(PlacePath(name), "catch-" + std::to_string(++step) + "-" + std::string(name).substr(1));
      Play("tap " + PlacePath(name) + "/" + close + "\nwait 0.5");
    };
    dialog("oDailyBonus", "Button");
    dialog("oQuest", "btnOk");
    LookIfShown(PlacePath("oSuccessPanel"), "catch");
    Play("tap " + PlacePath("btnTakeFish") + "\nwait 0.5");
    // The rating asked for at the level reached, in its two questions.
    dialog("oAskRating", "btnOk");
    dialog("oAskRating", "btnNo");
  }

  // Late in the day: the catch has worn the rod past the repair mark, and the
  // angler is let tire to the top by the game's own fatigue. A cast is then
  // refused, offering the repair notice and a rest in the car, which puts the
  // rod down. The trailer
  // that has the car's bed is bought for real money only, so the record
  // holds it for this visit alone (with it a trip asks no stay, and the tour
  // ends at the home of one).
  void WornAndTired() {
    ConfigData& user = GameManager::gUserData;
    const int transport = user.UserProperty->TransportId;
    user.UserProperty->TransportId = TransportData::PREMIUM_ID;
    user.UserTiredness = 99.9f;
    for (int i = 0; i < 60 && user.UserTiredness < 100; ++i) App().RunForSeconds(1);
    EXPECT_GE(user.UserTiredness, 100) << Where() << "the fatigue stayed below the top";
    Play(CastTap() + "\nwait 0.5");
    if (Play("tap " + PlacePath("btnRepair") + "\nwait 0.5")) LookIfShown(PlacePath("oRepair"), "fishing-repair");
    Play("tap " + PlacePath("btnCloseRepair") + "\nwait 0.3");
    if (Play("tap " + PlacePath("btnSleepInCar") + "\nwait 0.3")) LookIfShown(PlacePath("oSleepPanel"), "fishing-rest");
    Play("tap " + PlacePath("btnStopRest") + "\nwait 0.3");
    user.UserProperty->TransportId = transport;
  }

  // The name of the first row of a list, for a tap on it.
  std::string FirstRow(const std::string& wrap) {
    const engine::GameObject* list = App().Find(wrap);
    return list != nullptr && list->ChildCount() > 0 ? list->Child(0).Name() : "(no rows)";
  }

  // The open tab of the player panel closed by its own button: on a short
  // screen it reaches over the bottom row of icons.
  void CloseOpenTab() {
    const std::pair<const char*, const char*> tabs[] = {{"panelPersona", "btnClosePerson"},
                                                        {"panelRods", "btnCloseInventoryRods"},
                                                        {"panelInventory", "btnCloseInventory"},
                                                        {"panelSadok", "btnCloseSadok"},
                                                        {"panelMessages", "btnCloseMessages"}};
    for (const auto& [tab, close] : tabs) {
      const std::string path = std::string("PlayerPanel/panelsArea/") + tab;
      if (Active(path)) Play("tap " + path + "/" + close + "\nwait 0.5");
    }
  }

  // The player panel's tabs, over whichever scene is up.
  void PlayerPanelTabs() {
    const std::string bar = "tap PlayerPanel/panelBottomIcons/";
    const std::string area = "PlayerPanel/panelsArea/";
    if (Play(bar + "btnPersona\nwait 0.5")) Look("panel-person");
    for (const char* tab : {"Stat", "Quest", "Skills", "Tournament", "Prizes", "Main"}) {
      if (Play("tap " + area + "panelPersona/btnPersona" + tab + "\nwait 0.3")) {
        Look(std::string("panel-person-") + tab);
      }
      if (std::string_view(tab) != "Tournament") continue;
      const std::string tournaments = area + "panelPersona/oPersonToutnament/";
      if (Play("tap " + tournaments + "oTourAvailListPanel/btnTourJoin1\nwait 0.3")) {
        LookIfShown(tournaments + "oTourMessage", "panel-tournament-join");
      }
      Play("tap " + tournaments + "oTourMessage/btnTourCancelMessage\nwait 0.3");
    }
    CloseOpenTab();
    if (Play(bar + "btnRods\nwait 0.5")) Look("panel-rods-feeder");
    if (Play("tap " + area + "panelRods/btnRodBobber\nwait 0.3")) Look("panel-rods-float");
    if (Play("tap " + area + "panelRods/btnRodSpinning\nwait 0.3")) Look("panel-rods-spinning");
    CloseOpenTab();
    if (Play(bar + "btnInventory\nwait 0.5")) Look("panel-inventory");
    if (Play("tap " + area + "panelInventory/oBtnSoupPower\nwait 0.3")) Look("panel-inventory-soup");
    Play("tap " + area + "panelInventory/oConfirmUseSoup/btnUseSoupNo\nwait 0.3");
    CloseOpenTab();
    if (Play(bar + "btnSadok\nwait 0.5")) Look("panel-keepnet");
    CloseOpenTab();
    if (Play(bar + "btnMessages\nwait 0.5")) Look("panel-messages");
    CloseOpenTab();
  }

  std::string Where() const {
    return "screen " + current_ + ", " + GetParam().language + " at " + GetParam().aspect.name + ": ";
  }

  // The three rules on the window as it is now, and its picture kept.
  void Look(const std::string& screen) {
    current_ = screen;
    App().RunFrame();
    char number[16];
    std::snprintf(number, sizeof number, "%02d-", ++visited_);
    // Drawn once for the audit's record and a fast uncompressed copy, kept as
    // a PNG and a small copy on the contact sheet; drawn again without its
    // labels for the contrast rule.
    const fs::path drawn = shots_.Path() / "drawn.bmp";
    const engine::desktop::DrawnFrame frame = Draw(drawn);
    EXPECT_TRUE(sheet_.Add(drawn, screen, folder_ / (number + screen + ".png"))) << Where() << "not kept";
    std::vector<std::pair<const char*, std::string>> problems;
    for (const std::string& p : qmtest::TextProblems(App(), frame)) problems.emplace_back(kText, p);
    for (const std::string& p : ContrastProblemsOf(frame)) {
      problems.emplace_back(kContrast, p);
    }
    // The tree holds the scene's hidden panels as well: each button is named once.
    for (const std::string& p : qmtest::FlatButtons(App())) {
      if (buttons_seen_.insert(p).second) problems.emplace_back(kButtons, p);
    }
    for (const std::string& p : qmtest::BlankButtons(App())) problems.emplace_back(kButtons, p);
    std::string failing;
    for (const auto& [rule, line] : problems) {
      problem_file_ << screen << " " << rule << ": " << line << "\n";
      if (IsKnown(screen, rule)) {
        known_seen_.insert(screen + " " + rule);
        std::cout << "known problem, " << Where() << rule << ": " << line << "\n";
      } else {
        failing += "\n  " + std::string(rule) + ": " + line;
      }
    }
    EXPECT_TRUE(failing.empty()) << Where() << failing;
  }

  // This shape's part of the language's contact sheet, then the whole sheet
  // once every shape has its part (the last run of the language to end makes it).
  void WriteContactSheets() {
    EXPECT_TRUE(sheet_.Write(folder_ / "contact-part.png"));
    std::vector<fs::path> parts;
    for (const WindowAspect& aspect : qmtest::kWindowAspects) {
      const fs::path part = LanguageFolder() / ShapeFolder(aspect) / "contact-part.png";
      if (!fs::exists(part)) return;
      parts.push_back(part);
    }
    EXPECT_TRUE(qmtest::StackPictures(parts, LanguageFolder() / "contact-sheet.png"));
  }

  fs::path folder_;
  std::string current_ = "(start)";
  int visited_ = 0;
  qmtest::ContactSheet sheet_{GetParam().language + " " + GetParam().aspect.name, 14, 0.25f};
  std::set<std::string> buttons_seen_;
  std::set<std::string> known_seen_;
  std::ofstream problem_file_;  // every problem met, known or not, for a maintainer
};

TEST_P(Tour, EveryScreenAndPanelPassesTheAuditContrastAndButtonChecks) {
  for (const KnownProblem& k : kKnownProblems) {
    std::cout << "known problem list: " << k.screen << " (" << k.rule << ")\n";
  }

  // The menu and its settings. The tasks on offer are made a few seconds after
  // launch, and the launch's fetch of the announcement ends; one is put in
  // after it, to be shown on the base.
  if (Play("wait 3")) Look("menu");
  if (Play("tap Menu/oPanelButtons/btnSettings\nwait 1")) Look("menu-settings");
  Play("tap Menu/oSettings/btnCloseSettings\nwait 0.5");
  for (int i = 0; i < 15 && !AnnouncementManager::IsReady; ++i) App().RunForSeconds(1);
  // The adverts start some half a minute after launch: from then on the
  // banner shows, and the market offers its sale for a video.
  WaitForAVideo();
  AnnouncementManager::Current = std::make_shared<const AnnouncementManager::AnnouncementData>(
      AnnouncementManager::AnnouncementData{3, "dismissible", "ANNOUNCEMENT_3D_SOON", "ANNOUNCEMENT_OK", ""});
  AnnouncementManager::IsReady = true;

  // The base: the announcement, the tasks, the cloud save and load.
  Enter("Menu/oPanelButtons/btnPlay", "2_FishingBase");
  LookIfShown("FishingBase/panelOffer", "announcement");
  Play("tap FishingBase/panelOffer/btnOfferClose\nwait 0.5");
  Look("base");
  if (Play("tap FishingBase/panelLeft/btnQuest\nwait 0.5")) LookIfShown("FishingBase/panelQuest", "base-task-offer");
  Play("tap FishingBase/panelQuest/btnQuestAccept\nwait 0.5");
  if (Play("tap FishingBase/panelLeft/btnQuest\nwait 0.5")) LookIfShown("FishingBase/panelQuest", "base-task");
  if (Play("tap FishingBase/panelQuest/btnQuestDecline\nwait 0.5")) {
    LookIfShown("FishingBase/panelDeclineQuest", "base-task-decline");
  }
  Play("tap FishingBase/panelDeclineQuest/btnDeclineNo\nwait 0.3");
  if (Active("FishingBase/panelQuest")) Play("tap FishingBase/panelQuest/btnQuestClose\nwait 0.3");
  if (Play("tap FishingBase/panelRight/btnSave\nwait 1")) Look("base-saved");
  if (Play("tap FishingBase/panelRight/btnLoad\nwait 1")) LookIfShown("FishingBase/oConfirmLoad", "base-load");
  Play("tap FishingBase/oConfirmLoad/bntLoadNo\nwait 0.5");

  // The help pages, each from the pages' menu.
  if (Play("tap FishingBase/panelTop/btnHelp\nwait 0.5")) Look("help");
  for (const char* page : {"Bases", "Fish", "Bait", "Other"}) {
    if (Play(std::string("tap FishingBase/oPanelHints/oPanelMenu/btnMenu") + page + "\nwait 0.5")) {
      Look(std::string("help-") + page);
    }
    Play("tap FishingBase/oPanelHints/btnCloseHints\nwait 0.5");  // back to the pages' menu
  }
  Play("tap FishingBase/oPanelHints/btnCloseHints\nwait 0.5");

  // The home, its kitchen and a refused soup.
  Enter("FishingBase/panelLeft/btnToHome", "3_Home");
  Look("home");
  if (Play("tap Home/oBtnBG/Buttons/btnToKitchen\nwait 0.5")) Look("kitchen");
  if (Play("tap Home/panelKitchen/SoupList/soupWrap/btnDoEPower\nwait 0.5")) Look("kitchen-refused");
  Play("tap Home/panelKitchen/btnBackFromKitchen\nwait 0.5");
  PlayerPanelTabs();
  Enter("Home/btnClose", "2_FishingBase");

  // The market with its rows, a row's window and the rewarded advert's stand-in.
  WaitForAVideo();  // the one loaded at launch may have gone to an interstitial since
  Enter("FishingBase/panelRight/btnToMarket", "3_Market");
  Look("market");
  if (Play("tap Market/MarketList/marketWrap/MarketItem\nwait 0.5")) {
    LookIfShown("Market/oConfirmWindows", "market-window");
  }
  Play("tap Market/oConfirmWindows/bg_layer/bg_panel/btnNo\nwait 0.5");
  // The keepnet holds fish and a video is ready: the sale for a video is
  // offered at every shape.
  if (Play("tap Market/btnSaleAllAds\nwait 0.5")) LookIfShown("AdStandIn/FullScreen", "advert");
  Play("tap AdStandIn/FullScreen/Close\nwait 0.5");
  Enter("Market/btnCloseMarket", "2_FishingBase");

  // The shop: its parts, each list, a row's window, the sale list.
  Enter("FishingBase/panelLeft/btnToShop", "3_Shop");
  Look("shop");
  for (const char* part : {"Premium", "Nazhivka", "Rods", "Reels", "Other", "Lure"}) {
    if (Play(std::string("tap Shop/oPanelShopPart/btnBuy") + part + "\nwait 0.5")) {
      Look(std::string("shop-") + part);
    }
    if (std::string_view(part) == "Rods" && Play("tap Shop/oPanelBuy/BuyList/buyWrap/" + FirstRow("Shop/oPanelBuy/BuyList/buyWrap") + "\nwait 0.5")) {
      LookIfShown("Shop/oConfirmWin", "shop-buy-window");
      Play("tap Shop/oConfirmWin/bg_panel/btnConfirmNo\nwait 0.3");
    }
    Play("tap Shop/oPanelBuy/btnBack\nwait 0.5");
  }
  if (Play("tap Shop/btnSell\nwait 0.5")) Look("shop-sell");
  if (Play("tap Shop/oPanelSell/SellList/sellWrap/" + FirstRow("Shop/oPanelSell/SellList/sellWrap") + "\nwait 0.5")) {
    LookIfShown("Shop/oConfirmWin", "shop-sell-window");
  }
  Play("tap Shop/oConfirmWin/bg_panel/btnConfirmNo\nwait 0.3");
  Enter("Shop/btnCloseShop", "2_FishingBase");

  // The map of both worlds with a base's board.
  Enter("FishingBase/panelRight/btnToMap", "3_Map");
  Look("map");
  if (Play("tap Map/MapField/btnLocation4\nwait 0.5")) Look("map-board");
  if (Play("tap Map/btnWorld\nwait 0.5")) Look("map-world2");
  if (Play("tap Map/MapField/btnLocation3\nwait 0.5")) Look("map-world2-board");
  Play("tap Map/btnWorld\nwait 0.5");
  Enter("Map/btnClose", "2_FishingBase");

  // The fishing place: no rod, a rod taken, the line out, a fight, the catch
  // and the dialogs after it.
  Enter("FishingBase/panelLeft/btnToFishingPlace", "3_FishingPlace");
  Look("fishing");
  if (Play("tap PlayerPanel/panelBottomIcons/btnRods\nwait 0.3\n"
           "tap PlayerPanel/panelsArea/panelRods/oPanelRodFeeder/btnTakeRodFeeder\nwait 0.5")) {
    Look("fishing-rod-taken");
  }
  Catch();
  WornAndTired();  // the rest in the car puts the rod down
  Enter("PlayerPanel/oTopBar/btnToBase", "2_FishingBase");

  // Last, as it takes the player away: a trip on the map.
  Enter("FishingBase/panelRight/btnToMap", "3_Map");
  if (Play("tap Map/MapField/btnLocation2\nwait 0.3\ntap Map/oInfoBoard/btnStartGo\nframes 5")) Look("map-trip");
  // At the base the trip ends at: the home of a stay, and a house not yet the
  // player's to buy.
  for (int i = 0; i < 120 && GameManager::GetCurrentSceneName() != "2_FishingBase"; ++i) App().RunForSeconds(0.5);
  RunUntilResting("2_FishingBase");
  App().RunForSeconds(1.5);
  Enter("FishingBase/panelLeft/btnToHome", "3_Home");
  Look("home-stay");
  if (Play("tap Home/oBtnBG/Buttons/btnBuyThisHouse\nwait 0.5")) LookIfShown("Home/oConfirmWin", "home-buy");

  WriteContactSheets();
  // A known problem this run no longer met may be mended: said, so the list is pruned.
  for (const KnownProblem& k : kKnownProblems) {
    if (!known_seen_.contains(std::string(k.screen) + " " + k.rule)) {
      std::cout << "known problem not met in this run: " << k.screen << " (" << k.rule << ")\n";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Tour, testing::ValuesIn(EveryLanguageAndShape()),
                         [](const testing::TestParamInfo<TourCase>& info) {
                           return qmtest::CaseName(info.param.language, info.param.aspect.name);
                         });

}  // namespace
