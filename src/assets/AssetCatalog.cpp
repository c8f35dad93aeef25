#include "assets/AssetCatalog.h"

#include "assets/FishingLooks.h"

#include <cmath>
#include <string_view>

#include "assets/HomeRoomLayout.h"
#include "assets/LookPictures.h"
#include "catalogs/BusketData.h"
#include "catalogs/ChairData.h"
#include "catalogs/FD.h"
#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "catalogs/PrikormData.h"
#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "catalogs/TransportData.h"
#include "fishing/FishingPlaceController.h"
#include "shell/ui/WorldUnits.h"

namespace assets {

std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::Fish: return "fish";
    case Kind::Gear: return "gear";
    case Kind::Bait: return "bait";
    case Kind::Flag: return "flag";
    case Kind::Background: return "background";
    case Kind::Panel: return "panel";
    case Kind::Icon: return "icon";
    case Kind::Frames: return "frames";
    case Kind::Particle: return "particle";
  }
  return "?";
}

std::string_view ClipKindName(ClipKind kind) {
  switch (kind) {
    case ClipKind::Effect: return "effect";
    case ClipKind::Music: return "music";
    case ClipKind::Loop: return "loop";
  }
  return "?";
}

long Clip::Samples() const { return std::lround(seconds * kSampleRate); }

int FishingBackdropSize::Width() {
  return kCanvasWidth + static_cast<int>(std::lround(2 * FishingPlaceController::kScrollLimit * kWorldUnit));
}

namespace {

constexpr LanguageFlag kFlags[] = {
    {"EN", "flagGb"}, {"DE", "flagDe"}, {"ES", "flagEs"}, {"IT", "flagIt"}, {"FR", "flagFr"}, {"PT", "flagPt"},
    {"NL", "flagNl"}, {"SV", "flagSv"}, {"DA", "flagDa"}, {"NO", "flagNo"}, {"FI", "flagFi"}, {"RO", "flagRo"},
    {"RU", "flagRu"}, {"UA", "flagUa"}, {"SK", "flagSk"}, {"CS", "flagCs"}, {"PL", "flagPl"}, {"BG", "flagBg"},
    {"SR", "flagSr"}, {"HR", "flagHr"}, {"HU", "flagHu"}, {"AR", "flagAr"}, {"TR", "flagTr"}, {"AZ", "flagAz"},
    {"UZ", "flagUz"}, {"KK", "flagKk"}, {"EL", "flagEl"}, {"ZH", "flagZh"}, {"JP", "flagJp"}, {"KR", "flagKr"},
    {"IW", "flagIw"}, {"HI", "flagHi"}, {"TH", "flagTh"}, {"ID", "flagId"}, {"MS", "flagMs"}, {"TL", "flagTl"},
    {"VI", "flagVi"},
};

// Sizes of the kinds, chosen for the biggest box each is drawn in.
constexpr int kFishW = 640, kFishH = 320;  // the catch panel shows the fish 520 x 260
constexpr int kItem = 256;
constexpr int kFlagW = 192, kFlagH = 128;
constexpr int kIcon = 160;

// The float's animation states and the reel handle's (the rod's are in
// FishingLooks.h); the fishing code sets these animator parameters.
using StateFrames = AnimState;
constexpr StateFrames kFloatStates[] = {
    {"Idle", 4, 4, true}, {"IdleLie", 1, 1, false}, {"SimpleDown", 6, 8, false}, {"MultiDown", 8, 10, true},
};
constexpr StateFrames kReelStates[] = {{"Do", 8, 16, true}};
constexpr int kSplashW = 220, kSplashH = 132, kSplashFrames = 6;
constexpr float kSplashFps = 10;

struct RodInHand {
  const char* sprite;
  int type;  // 0 feeder, 1 float, 2 spinning
};
constexpr RodInHand kRodsInHand[] = {{"RodFeeder", 0}, {"RodPoplavok", 1}, {"RodSpining", 2}};
constexpr int kReelHandle = 160;

std::string FrameName(const std::string& sprite, const char* state, int n) {
  return sprite + "_" + state + std::to_string(n);
}

struct Built {
  std::vector<Picture> pictures;
  std::vector<Animation> animations;
};

Built Build() {
  Built out;
  auto& p = out.pictures;
  auto add = [&](std::string name, Kind kind, int w, int h, Recipe recipe, int id = 0, std::uint32_t a = 0,
                 std::uint32_t b = 0, std::uint32_t c = 0) {
    p.push_back(Picture{std::move(name), kind, w, h, recipe, id, a, b, c, {}});
  };
  auto addTable = [&](const char* prefix, std::size_t count, Kind kind, int w, int h, Recipe recipe) {
    for (std::size_t id = 1; id <= count; ++id) add(prefix + std::to_string(id), kind, w, h, recipe, static_cast<int>(id));
  };

  // Catalogue pictures, one per catalog row.
  addTable("Fish", FD::FishArray.size(), Kind::Fish, kFishW, kFishH, Recipe::Fish);
  addTable("Bait", ND::NazhivkaArray.size(), Kind::Bait, kItem, kItem, Recipe::Bait);
  addTable("Groundbait", PrikormData::PrikormArray.size(), Kind::Bait, kItem, kItem, Recipe::Groundbait);
  addTable("Rod", RodData::RodArray.size(), Kind::Gear, kItem, kItem, Recipe::Rod);
  addTable("Reel", ReelData::ReelArray.size(), Kind::Gear, kItem, kItem, Recipe::Reel);
  addTable("Lure", LD::LureArray.size(), Kind::Gear, kItem, kItem, Recipe::Lure);
  addTable("Chair", ChairData::ChairArray.size(), Kind::Gear, kItem, kItem, Recipe::Chair);
  addTable("Busket", BusketData::BusketArray.size(), Kind::Gear, kItem, kItem, Recipe::Basket);
  addTable("Transport", TransportData::TransportArray.size(), Kind::Gear, kItem, kItem, Recipe::Transport);

  // Single pictures of the game manager, by member name; `id` picks the drawing.
  const char* singles[] = {"sMoney", "sFeeder", "sDepthmeter", "sKlima",     "sSPower", "sSExp",
                           "sSLuck", "sSBodrost", "sSAccuracy", "sRepairKit", "sTickets"};
  for (int i = 0; i < static_cast<int>(std::size(singles)); ++i) {
    add(singles[i], Kind::Gear, kItem, kItem, Recipe::Single, i);
  }

  for (const LanguageFlag& flag : kFlags) add(std::string(flag.sprite), Kind::Flag, kFlagW, kFlagH, Recipe::Flag);

  // The fishing place's backgrounds, one per location id.
  for (int id = 1; id <= 14; ++id) {
    add("aBg" + std::to_string(id), Kind::Background, FishingBackdropSize::Width(), FishingBackdropSize::kHeight,
        Recipe::FishingBackdrop, id);
  }
  // The other scenes' backgrounds: base, menu, home, map, market, shop.
  // Drawn taller than the tallest canvas, so they cover it wherever the
  // screen anchors them.
  const char* scenes[] = {"aSpriteBg1", "bgMenu", "homeBackground", "bgMap", "bgMarket", "bgShop"};
  for (int i = 0; i < static_cast<int>(std::size(scenes)); ++i) {
    const bool home = std::string_view(scenes[i]) == "homeBackground";  // see HomeRoomLayout.h
    add(scenes[i], Kind::Background, kCanvasWidth, home ? kHomeRoomHeight : kSceneBackdropHeight, Recipe::SceneBackdrop,
        i);
  }
  add("imgLogo", Kind::Icon, 800, 400, Recipe::Logo);

  // Nine-slice panels, bars and buttons the screens lay out: a is the face
  // colour, b the rim's; c picks the look (0 panel, 1 button, 2 bar fill,
  // 3 tab, 4 soft glow).
  struct SliceSpec {
    const char* name;
    int w, h;
    std::uint32_t face, rim;
    int look;
    NineSlice border;
  };
  const SliceSpec slices[] = {
      // windows and panels
      {"Panel", 192, 192, 0xF4EAD2, 0x8A6A44, 0, {56, 56, 56, 56}},
      {"sPanelBg", 192, 192, 0xF4EAD2, 0x6A4A2A, 0, {56, 56, 56, 56}},
      {"sWindowBg", 192, 192, 0xFFF6E0, 0xB08A3A, 0, {56, 56, 56, 56}},
      {"sCardBg", 160, 160, 0xFFFBF0, 0xC8B088, 0, {40, 40, 40, 40}},
      {"sItemBg", 160, 128, 0xFFFBF0, 0xC8B088, 0, {40, 40, 40, 40}},
      {"sRowBg", 160, 160, 0xFFF8E8, 0xD0BC98, 0, {40, 40, 40, 40}},
      // the shop's reward goods: a gold row among the plain ones
      {"sRowGoldBg", 160, 160, 0xFFF0A8, 0xC8961E, 0, {40, 40, 40, 40}},
      {"sInputBg", 128, 96, 0xFFFFFF, 0x9AA4AE, 0, {28, 28, 28, 28}},
      {"sTopBarBg", 192, 200, 0x24465E, 0x122838, 0, {48, 48, 48, 48}},
      {"sBottomBarBg", 192, 180, 0x24465E, 0x122838, 0, {48, 48, 48, 48}},
      {"sToastBg", 160, 120, 0x1E2A34, 0x0A1218, 0, {44, 44, 44, 44}},
      {"sToastGlow", 160, 120, 0xFFE9A0, 0xFFE9A0, 4, {50, 50, 50, 50}},
      {"Depthmeter", 160, 100, 0x1E2A34, 0x0A1218, 0, {36, 36, 36, 36}},
      // bars: a frame and its two fills
      {"sBarFrame", 96, 44, 0x1A2630, 0x0A1218, 0, {20, 20, 20, 20}},
      {"sBarExp", 48, 44, 0x3E9BD8, 0x1F5E8A, 2, {8, 16, 8, 16}},
      {"sBarTiredness", 48, 44, 0xF08A2A, 0xA04A10, 2, {8, 16, 8, 16}},
      {"sSlider", 128, 90, 0xD8DEE4, 0x6A747E, 2, {40, 40, 40, 40}},
      // buttons with a text on them
      {"Button", 192, 130, 0xF2B233, 0x9A6410, 1, {56, 56, 56, 56}},
      {"BtnOk", 192, 120, 0x6DBE45, 0x3C7A22, 1, {56, 52, 56, 52}},
      {"sBtnGreen", 192, 120, 0x6DBE45, 0x3C7A22, 1, {56, 52, 56, 52}},
      {"sBtnRed", 192, 120, 0xE0563B, 0x8E2A18, 1, {56, 52, 56, 52}},
      {"btnAgree", 192, 130, 0x6DBE45, 0x3C7A22, 1, {56, 56, 56, 56}},
      {"btnPrivacyPolicy", 192, 130, 0x3E9BD8, 0x1F5E8A, 1, {56, 56, 56, 56}},
      {"sVideo", 192, 150, 0x9A5AD0, 0x5A2A8A, 1, {56, 56, 56, 56}},
      // tabs: the panel's six (selected left, middle, right, then
      // unselected) and the shop's buy and sell tabs
      {"aTabSprites1", 192, 110, 0xFFF6E0, 0x8A6A44, 3, {48, 20, 48, 48}},
      {"aTabSprites2", 192, 110, 0xFFF6E0, 0x8A6A44, 3, {48, 20, 48, 48}},
      {"aTabSprites3", 192, 110, 0xFFF6E0, 0x8A6A44, 3, {48, 20, 48, 48}},
      {"aTabSprites4", 192, 110, 0xC8B898, 0x7A5A34, 3, {48, 20, 48, 48}},
      {"aTabSprites5", 192, 110, 0xC8B898, 0x7A5A34, 3, {48, 20, 48, 48}},
      {"aTabSprites6", 192, 110, 0xC8B898, 0x7A5A34, 3, {48, 20, 48, 48}},
      {"sTabBuyActive", 192, 130, 0x6DBE45, 0x3C7A22, 3, {48, 20, 48, 48}},
      {"sTabSellActive", 192, 130, 0xF2B233, 0x9A6410, 3, {48, 20, 48, 48}},
      {"sTabBuyInactive", 192, 130, 0xA8C898, 0x5A7A4A, 3, {48, 20, 48, 48}},
      {"sTabSellInactive", 192, 130, 0xD8C8A0, 0x8A7A50, 3, {48, 20, 48, 48}},
      // the base's and the home's windows and panels
      {"oConfirmLoad", 192, 192, 0xFFF6E0, 0xB08A3A, 0, {56, 56, 56, 56}},
      {"oConfirmWin", 192, 192, 0xFFF6E0, 0xB08A3A, 0, {56, 56, 56, 56}},
      {"panelDeclineQuest", 192, 192, 0xFFF6E0, 0xB08A3A, 0, {56, 56, 56, 56}},
      {"panelMessage", 192, 192, 0xF4EAD2, 0x8A6A44, 0, {56, 56, 56, 56}},
      {"panelOffer", 192, 192, 0xF4EAD2, 0x8A6A44, 0, {56, 56, 56, 56}},
      {"panelQuest", 192, 192, 0xFFF6E0, 0xB08A3A, 0, {56, 56, 56, 56}},
      {"oBtnBG", 192, 192, 0xF4E4C4, 0x6A4424, 0, {56, 56, 56, 56}},
      {"oPanelHints", 192, 192, 0xF4EAD2, 0x6A4A2A, 0, {56, 56, 56, 56}},
      {"panelKitchen", 192, 192, 0xE8D8B8, 0x6A4A2A, 0, {56, 56, 56, 56}},
      {"oKitchenMessage", 160, 120, 0x1E2A34, 0x0A1218, 0, {44, 44, 44, 44}},
      {"FishBg", 160, 160, 0x9FD4EE, 0x2E7FA8, 0, {48, 48, 48, 48}},
      // the map's sea, as tall as the screen leaves it; the world's lands lie on it
      {"sMapSea", 192, 192, 0x7AB8D8, 0x3A5A6E, 0, {56, 56, 56, 56}},
      // the base's and the home's buttons: green goes on, red turns back,
      // gold takes you somewhere
      {"btnYes", 192, 130, 0x6DBE45, 0x3C7A22, 1, {56, 56, 56, 56}},
      {"btnLoadYes", 192, 130, 0x6DBE45, 0x3C7A22, 1, {56, 56, 56, 56}},
      {"btnDeclineYes", 192, 130, 0x6DBE45, 0x3C7A22, 1, {56, 56, 56, 56}},
      {"btnQuestAccept", 192, 130, 0x6DBE45, 0x3C7A22, 1, {56, 56, 56, 56}},
      {"btnOfferShop", 192, 130, 0x6DBE45, 0x3C7A22, 1, {56, 56, 56, 56}},
      {"btnToFishingPlace", 192, 130, 0x6DBE45, 0x3C7A22, 1, {56, 56, 56, 56}},
      {"btnContinueTrip", 192, 140, 0x6DBE45, 0x3C7A22, 1, {56, 56, 56, 56}},
      {"btnRest", 192, 140, 0x6DBE45, 0x3C7A22, 1, {56, 56, 56, 56}},
      {"btnBuyThisHouse", 192, 140, 0x6DBE45, 0x3C7A22, 1, {56, 56, 56, 56}},
      {"btnNo", 192, 130, 0xE0563B, 0x8E2A18, 1, {56, 56, 56, 56}},
      {"bntLoadNo", 192, 130, 0xE0563B, 0x8E2A18, 1, {56, 56, 56, 56}},
      {"btnDeclineNo", 192, 130, 0xE0563B, 0x8E2A18, 1, {56, 56, 56, 56}},
      {"btnQuestCancel", 192, 130, 0xE0563B, 0x8E2A18, 1, {56, 56, 56, 56}},
      {"btnQuestDecline", 192, 130, 0xE0563B, 0x8E2A18, 1, {56, 56, 56, 56}},
      {"btnOfferClose", 192, 130, 0xE0563B, 0x8E2A18, 1, {56, 56, 56, 56}},
      {"btnToHome", 192, 130, 0xF2B233, 0x9A6410, 1, {56, 56, 56, 56}},
      {"btnToShop", 192, 130, 0xF2B233, 0x9A6410, 1, {56, 56, 56, 56}},
      {"btnQuest", 192, 130, 0xF2B233, 0x9A6410, 1, {56, 56, 56, 56}},
      {"btnToMap", 192, 130, 0xF2B233, 0x9A6410, 1, {56, 56, 56, 56}},
      {"btnToMarket", 192, 130, 0xF2B233, 0x9A6410, 1, {56, 56, 56, 56}},
      {"btnLoad", 192, 130, 0x3E9BD8, 0x1F5E8A, 1, {56, 56, 56, 56}},
      {"btnSave", 192, 130, 0x3E9BD8, 0x1F5E8A, 1, {56, 56, 56, 56}},
      {"btnToMenu", 192, 140, 0xB8BEC4, 0x6A7076, 1, {56, 56, 56, 56}},
      {"btnHelp", 192, 140, 0x3E9BD8, 0x1F5E8A, 1, {56, 56, 56, 56}},
      {"btnCloseMessage", 192, 130, 0xF2B233, 0x9A6410, 1, {56, 56, 56, 56}},
      {"btnMenuBait", 192, 150, 0xF2B233, 0x9A6410, 1, {56, 56, 56, 56}},
      {"btnMenuBases", 192, 150, 0xF2B233, 0x9A6410, 1, {56, 56, 56, 56}},
      {"btnMenuFish", 192, 150, 0xF2B233, 0x9A6410, 1, {56, 56, 56, 56}},
      {"btnMenuOther", 192, 150, 0xF2B233, 0x9A6410, 1, {56, 56, 56, 56}},
      {"btnToKitchen", 192, 140, 0xF2B233, 0x9A6410, 1, {56, 56, 56, 56}},
      {"btnDoAccuracy", 192, 140, 0x9A4AC8, 0x5A2A7A, 1, {56, 56, 56, 56}},
      {"btnDoEBodrost", 192, 140, 0xF0A020, 0x9A6010, 1, {56, 56, 56, 56}},
      {"btnDoEClever", 192, 140, 0x3A8AD8, 0x1F5E8A, 1, {56, 56, 56, 56}},
      {"btnDoELucky", 192, 140, 0x4AB040, 0x2A7022, 1, {56, 56, 56, 56}},
      {"btnDoEPower", 192, 140, 0xD8452E, 0x8E2A18, 1, {56, 56, 56, 56}},
  };
  for (const SliceSpec& s : slices) {
    p.push_back(Picture{s.name, Kind::Panel, s.w, s.h, Recipe::Panel, 0, s.face, s.rim,
                        static_cast<std::uint32_t>(s.look), s.border});
  }
  AddLookPictures(p);

  // Prize pictures in the sizes the big message shows them at, and the
  // plain big-message picture.
  const int prizeSizes[6][2] = {{129, 166}, {127, 166}, {100, 166}, {170, 166}, {150, 150}, {250, 135}};
  for (int i = 1; i <= 6; ++i) {
    add("aPrizes" + std::to_string(i), Kind::Icon, prizeSizes[i - 1][0], prizeSizes[i - 1][1], Recipe::Prize, i);
  }
  add("spriteBigMessage", Kind::Icon, 250, 166, Recipe::BigMessage);
  // The prize page's badges, one per prize, in the same order.
  const char* badges[] = {"sPrizeFishType", "sPrizeFishCount", "sPrizeQuest",
                          "sPrizePearls", "sPrizeOnline", "sPrizeRelease"};
  for (int i = 1; i <= 6; ++i) add(badges[i - 1], Kind::Icon, 300, 300, Recipe::PrizeBadge, i);

  // Round buttons with a symbol (`id`, see the generator) on a face of colour a.
  struct SymbolSpec {
    const char* name;
    int w, h, symbol;
    std::uint32_t face;
  };
  const SymbolSpec symbols[] = {
      {"ArrowLeft", 150, 200, 0, 0xF2B233},   {"ArrowRight", 150, 200, 1, 0xF2B233},
      {"BtnKatuha", 256, 256, 2, 0x3E9BD8},   {"BtnRepair", 160, 160, 3, 0xF2B233},
      {"BtnRodOff", 160, 160, 4, 0xE0563B},   {"BtnShare", 160, 160, 5, 0x3E9BD8},
      {"btnShare", 160, 160, 5, 0x3E9BD8},    {"BtnSpinSpeed", 160, 160, 6, 0x6DBE45},
      {"btnFeedback", 160, 160, 7, 0xF2B233}, {"btnWeb", 160, 160, 8, 0x6DBE45},
      {"sBtnClose", 128, 128, 9, 0xE0563B},   {"btnCloseSettings", 128, 128, 9, 0xE0563B},
      {"BtnClose", 200, 120, 9, 0xE0563B},  // the fishing place's panels: no caption, so the cross
      {"sBtnToBase", 160, 160, 10, 0x6DBE45},
      {"btnClose", 128, 128, 9, 0xE0563B},    {"btnQuestClose", 128, 128, 9, 0xE0563B},
      {"btnCloseHints", 160, 160, 9, 0xE0563B}, {"btnBackFromKitchen", 128, 128, 0, 0xF2B233},
      {"btnWwwHints", 160, 160, 8, 0x6DBE45},
  };
  for (const SymbolSpec& s : symbols) add(s.name, Kind::Icon, s.w, s.h, Recipe::SymbolButton, s.symbol, s.face);
  // Plain symbols: the panel's bottom icons and the level star (the pearl, the
  // envelope and the map pin are the look's, in LookPictures.cpp).
  const SymbolSpec icons[] = {
      {"sIconPerson", 205, 200, 20, 0}, {"sIconRods", 205, 200, 21, 0},  {"sIconInventory", 205, 200, 22, 0},
      {"sIconSadok", 205, 200, 23, 0},  {"sIconQuest", 205, 200, 24, 0},
      {"sLevelStar", 160, 160, 26, 0},
  };
  for (const SymbolSpec& s : icons) add(s.name, Kind::Icon, s.w, s.h, Recipe::Symbol, s.symbol);
  for (int world = 1; world <= 2; ++world) {
    add("sMapWorld" + std::to_string(world), Kind::Icon, 960, 800, Recipe::MapField, world);
  }

  for (const char* hand : {"sTutHand", "oTutHandGoFish", "oTutHandGoMarket"}) {
    add(hand, Kind::Icon, 200, 200, Recipe::HintHand);
  }
  add("oKlima", Kind::Gear, 128, 128, Recipe::Single, 3);  // the home's climate unit, as sKlima
  add("Scale", Kind::Icon, 320, 320, Recipe::Gauge);
  add("ScaleArrow", Kind::Icon, 44, 212, Recipe::GaugeNeedle);
  const char* travel[] = {"sWalk", "sBike", "sCar", "sAir"};
  for (int i = 0; i < 4; ++i) add(travel[i], Kind::Icon, kIcon, kIcon, Recipe::TravelIcon, i);
  add("spriteYes", Kind::Icon, 240, 160, Recipe::Switch, 1);
  add("spriteNo", Kind::Icon, 240, 160, Recipe::Switch, 0);

  // Animations: the rods in hand, the float and the reel handle.
  for (const RodInHand& rod : kRodsInHand) {
    add(rod.sprite, Kind::Frames, kRodFrameW, kRodFrameH, Recipe::RodFrame, rod.type, 0, 0);
    for (const StateFrames& s : kRodStates) {
      Animation anim{rod.sprite, s.state, {}, s.fps, s.loop};
      for (int n = 1; n <= s.frames; ++n) {
        anim.frames.push_back(FrameName(rod.sprite, s.state, n));
        // a: the state's number, b: the frame within it
        add(anim.frames.back(), Kind::Frames, kRodFrameW, kRodFrameH, Recipe::RodFrame, rod.type,
            static_cast<std::uint32_t>(&s - kRodStates + 1), static_cast<std::uint32_t>(n));
      }
      out.animations.push_back(std::move(anim));
    }
  }
  add("ReelHandle", Kind::Frames, kReelHandle, kReelHandle, Recipe::ReelHandleFrame, 0, 0, 0);
  for (const StateFrames& s : kReelStates) {
    Animation anim{"ReelHandle", s.state, {}, s.fps, s.loop};
    for (int n = 1; n <= s.frames; ++n) {
      anim.frames.push_back(FrameName("ReelHandle", s.state, n));
      add(anim.frames.back(), Kind::Frames, kReelHandle, kReelHandle, Recipe::ReelHandleFrame, 0, 1,
          static_cast<std::uint32_t>(n));
    }
    out.animations.push_back(std::move(anim));
  }
  // The cast point: a plain dot the fishing code tints; beside it the float,
  // whose animator plays its states.
  add("CastPoint", Kind::Icon, 96, 96, Recipe::CastDot);
  add("Poplavok", Kind::Frames, kFloatW, kFloatH, Recipe::FloatFrame, 0, 0, 0);
  for (const StateFrames& s : kFloatStates) {
    Animation anim{"Poplavok", s.state, {}, s.fps, s.loop};
    for (int n = 1; n <= s.frames; ++n) {
      anim.frames.push_back(FrameName("Poplavok", s.state, n));
      add(anim.frames.back(), Kind::Frames, kFloatW, kFloatH, Recipe::FloatFrame, 0,
          static_cast<std::uint32_t>(&s - kFloatStates + 1), static_cast<std::uint32_t>(n));
    }
    out.animations.push_back(std::move(anim));
  }
  // What flies from the rod tip in a cast (id: the rod type), and the
  // splash where it lands.
  add("FlyFeeder", Kind::Icon, 96, 96, Recipe::CastFlight, 0);
  add("FlyPoplavok", Kind::Icon, 96, 96, Recipe::CastFlight, 1);
  add("FlyLure", Kind::Icon, 96, 96, Recipe::CastFlight, 2);
  add("Splash", Kind::Frames, kSplashW, kSplashH, Recipe::SplashFrame, 0, 0, 0);
  {
    Animation anim{"Splash", "Play", {}, kSplashFps, false};
    for (int n = 1; n <= kSplashFrames; ++n) {
      anim.frames.push_back(FrameName("Splash", "Play", n));
      add(anim.frames.back(), Kind::Frames, kSplashW, kSplashH, Recipe::SplashFrame, 0, 1, static_cast<std::uint32_t>(n));
    }
    out.animations.push_back(std::move(anim));
  }
  // The bubble behind a count on the bottom row's icons.
  // The rings that come and go on every fishing place's water.
  add("WaterRipple", Kind::Particle, 64, 20, Recipe::WaterRipple);
  add("psRest", Kind::Particle, 96, 96, Recipe::RestParticle);
  add("psLevelUp", Kind::Particle, 96, 96, Recipe::LevelUpParticle);
  return out;
}

const Built& Catalogue() {
  static const Built built = Build();
  return built;
}

// Effects: lengths are whole samples. Music: tempo and bars give the length.
std::vector<Clip> BuildClips() {
  std::vector<Clip> clips = {
      {"Tap", ClipKind::Effect, 0.08, 0},
      {"MenuClick", ClipKind::Effect, 0.07, 1},
      {"AddCoins", ClipKind::Effect, 0.7, 2},
      {"Accept", ClipKind::Effect, 0.5, 3},
      {"LevelUp", ClipKind::Effect, 1.6, 4},
      {"FishSplash", ClipKind::Effect, 1.0, 5},
      {"WaterSplash", ClipKind::Effect, 0.7, 6},
      {"Water2", ClipKind::Effect, 0.45, 7},
      {"Breathing", ClipKind::Effect, 2.0, 8},
      {"DragWood", ClipKind::Effect, 0.35, 9},
      {"sndSplash", ClipKind::Effect, 0.8, 10},
      {"sndBell", ClipKind::Effect, 1.2, 11},
      {"sndPoplavok", ClipKind::Effect, 0.3, 12},
      {"sndFriktion", ClipKind::Effect, 1.0, 13},
      {"sndReel", ClipKind::Loop, 0.48, 14},
  };
  struct Music {
    const char* name;
    int mood, bpm, bars;
  };
  const Music music[] = {
      {"MusicDay", 0, 90, 24},   {"MusicBase", 1, 100, 24}, {"MusicMarket", 2, 105, 28}, {"MusicHome", 3, 80, 16},
      {"MusicShop", 4, 112, 28}, {"MusicMap", 5, 90, 20},   {"MusicNight", 6, 70, 16},
  };
  for (const Music& m : music) {
    clips.push_back(Clip{m.name, ClipKind::Music, m.bars * 4 * 60.0 / m.bpm, m.mood, m.bpm, m.bars});
  }
  return clips;
}

// The rest's motes drift up slowly; the level-up's stars burst up across
// the success panel for the little while the effect plays.
std::vector<ParticleLook> BuildParticles() {
  return {{"psRest", "psRest", 6, 3.0f, 60.0f, 90.0f},
          {"psLevelUp", "psLevelUp", 14, 1.2f, 320.0f, 560.0f},
          {"psWaterRipple", "WaterRipple", 1, 2.6f, 2.0f, 140.0f}};
}

}  // namespace

const std::vector<Picture>& Pictures() { return Catalogue().pictures; }
const std::vector<Animation>& Animations() { return Catalogue().animations; }

const std::vector<Clip>& Clips() {
  static const std::vector<Clip> clips = BuildClips();
  return clips;
}

const std::vector<ParticleLook>& Particles() {
  static const std::vector<ParticleLook> particles = BuildParticles();
  return particles;
}

std::span<const LanguageFlag> LanguageFlags() { return kFlags; }

bool HasHalfCopy(const Picture& picture) { return picture.kind == Kind::Background; }

const Picture* FindPicture(std::string_view name) {
  for (const Picture& picture : Pictures()) {
    if (picture.name == name) return &picture;
  }
  return nullptr;
}

const Clip* FindClip(std::string_view name) {
  for (const Clip& clip : Clips()) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

}  // namespace assets
