// The screens take the height they have, measured on what the window draws
// at the four aspects: the map's sea runs from its header to its board with
// the lands as large as it lets them be; the market's and the shop's frames
// run from under their headers down to the buttons or the bottom strip, with
// their lists reaching the frame's foot; the shop's departments share the
// frame's height; the home's board of buttons hangs clear of the room's
// window, which the top bar leaves uncovered. Pictures of each are kept in
// the build folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "assets/HomeRoomLayout.h"
#include "base/PanelRoom.h"
#include "base/ShopController.h"
#include "locations/LocationsData.h"
#include "shell/GameManager.h"
#include "shell/ui/ScreenLayout.h"

namespace {

using engine::desktop::DrawnFrame;
using engine::desktop::DrawnImage;
using engine::desktop::PixelRect;

class ScreenFillWindow : public qmtest::GameWindowFixture {
 protected:

  engine::GameObject& Object(const std::string& path) {
    engine::GameObject* found = App().Find(path);
    if (found == nullptr) throw std::logic_error("no object " + path);
    return *found;
  }
  // The drawn box of the image at `path`; an empty box when it was not drawn.
  static PixelRect Drawn(const DrawnFrame& frame, const std::string& path) {
    for (const DrawnImage& image : frame.images) {
      if (image.path == path) return image.box;
    }
    return {};
  }
  // The letters' drawn extent of the label at `path`; an empty box when it was not drawn.
  static PixelRect Ink(const DrawnFrame& frame, const std::string& path) {
    for (const engine::desktop::DrawnText& text : frame.texts) {
      if (text.path == path) return text.ink;
    }
    return {};
  }
  // The drawn rectangle of the label at `path`; an empty box when it was not drawn.
  static PixelRect LabelBox(const DrawnFrame& frame, const std::string& path) {
    for (const engine::desktop::DrawnText& text : frame.texts) {
      if (text.path == path) return text.box;
    }
    return {};
  }
  // Window pixels per canvas unit.
  float Scale(const DrawnFrame& frame) const { return frame.canvas.Width() / 1080.0f; }
  // The window's row where the screens' area ends (above the banner's strip).
  float ScreenBottom(const DrawnFrame& frame) const {
    return frame.canvas.y1 - ui::BottomStrip(const_cast<ScreenFillWindow*>(this)->App()) * Scale(frame);
  }
  // Draws and keeps a picture of the view.
  const DrawnFrame& DrawAndKeep(const std::string& name, const qmtest::WindowAspect& aspect) {
    return Draw(std::filesystem::path(QM_BINARY_DIR) / "tests" /
                ("fill-" + name + "-" + std::to_string(aspect.height) + ".png"));
  }
};

// The sea between the header and the board, no gap but the layout's small one
// on either side, across the screen's width; the lands fill it one way (or
// the room the travel buttons leave beside them), with pins a finger can
// take, and neither the board nor the travel buttons cover them. With the
// banner's strip and without, a base chosen in each world.
TEST_F(ScreenFillWindow, TheMapsSeaTakesTheHeightBetweenHeaderAndBoardInBothWorlds) {
  GameManager::gUserData.UserLevel = 60;
  GoTo("3_Map");
  for (const bool banner : {false, true}) {
    GameManager::gUserData.UserAds = banner;
    for (const qmtest::WindowAspect& aspect : qmtest::kWindowAspects) {
      UseAspect(aspect);
      Reload();
      for (int world = 1; world <= 2; ++world) {
        if (world == 2) Click(Object("Map/btnWorld"));
        Click(Object("Map/MapField/btnLocation4"));
        App().RunFrame();
        const DrawnFrame& frame =
            DrawAndKeep("map-world" + std::to_string(world) + (banner ? "-banner" : ""), aspect);
        const std::string where =
            std::string(aspect.name) + " world " + std::to_string(world) + (banner ? " with the banner" : "");
        const float gap = 12 * Scale(frame);  // the layout's gaps with a little slack
        const PixelRect header = Drawn(frame, "Map/oPanelIcon");
        const PixelRect sea = Drawn(frame, "Map/oMapSea");
        const PixelRect board = Drawn(frame, "Map/oInfoBoard");
        const PixelRect lands = Drawn(frame, "Map/MapField");
        ASSERT_FALSE(sea.Empty()) << where << ": no sea drawn";
        ASSERT_FALSE(board.Empty()) << where;
        EXPECT_GE(sea.y0, header.y1 - 1) << where;
        EXPECT_LE(sea.y0 - header.y1, gap) << where << ": a strip of bare screen above the sea";
        EXPECT_GE(board.y0, sea.y1 - 1) << where;
        EXPECT_LE(board.y0 - sea.y1, gap) << where << ": a strip of bare screen under the sea";
        EXPECT_GE(sea.Width(), 0.95f * frame.canvas.Width()) << where;
        EXPECT_TRUE(sea.Holds(lands, 1)) << where << ": the lands spill past the sea";
        EXPECT_TRUE(board.Intersect(lands).Empty()) << where << ": the board covers the lands";
        float beside = sea.x1;  // where the lands' room ends on the right
        const std::vector<std::string> controls =
            world == 1 ? std::vector<std::string>{"btnGoWalk", "btnGoBike", "btnGoCar", "btnStartGo"}
                       : std::vector<std::string>{"btnGoAir", "btnStartGo"};
        for (const std::string& name : controls) {
          const PixelRect button = Drawn(frame, "Map/oInfoBoard/" + name);
          ASSERT_FALSE(button.Empty()) << where << ": " << name << " not drawn";
          EXPECT_TRUE(button.Intersect(lands).Empty()) << where << ": " << name << " covers the lands";
          EXPECT_TRUE(board.Holds(button, 1) || sea.Holds(button, 1)) << where << ": " << name << " hangs off";
          if (sea.Holds(button, 1)) beside = std::min(beside, button.x0);
        }
        const float margin = 2 * 30 * Scale(frame);
        EXPECT_TRUE(lands.Width() >= beside - sea.x0 - margin || lands.Height() >= sea.Height() - margin)
            << where << ": the lands leave the sea room both ways (" << lands.Width() << "x" << lands.Height()
            << " in " << beside - sea.x0 << "x" << sea.Height() << ")";
        const PixelRect pin = Drawn(frame, "Map/MapField/btnLocation2");
        EXPECT_GE(pin.Width(), 55 * Scale(frame)) << where << ": the pins are too small to tap";
      }
    }
  }
}

// The trip's status takes the board's place and leaves the lands, where the
// walker goes, in view.
TEST_F(ScreenFillWindow, TheTripsStatusTakesTheBoardsPlaceClearOfTheLands) {
  GameManager::gUserData.UserLevel = 60;
  GameManager::gUserData.UserMoney = 1000;  // the stay at the base chosen
  GoTo("3_Map");
  for (const qmtest::WindowAspect& aspect : qmtest::kWindowAspects) {
    UseAspect(aspect);
    Reload();
    Click(Object("Map/MapField/btnLocation4"));
    App().RunFrame();
    const PixelRect board = Drawn(Draw(), "Map/oInfoBoard");
    Click(Object("Map/oInfoBoard/btnStartGo"));
    App().RunFrames(2);
    const DrawnFrame& frame = DrawAndKeep("map-trip", aspect);
    const std::string where = aspect.name;
    const PixelRect status = Drawn(frame, "Map/oMoving");
    const PixelRect lands = Drawn(frame, "Map/MapField");
    ASSERT_FALSE(status.Empty()) << where << ": no trip under way";
    EXPECT_TRUE(status.Intersect(lands).Empty()) << where << ": the trip's status covers the lands";
    EXPECT_NEAR(status.y0, board.y0, 1) << where;
    EXPECT_NEAR(status.y1, board.y1, 1) << where;
  }
}

// The market's frame from under its header to just above its buttons, its
// list reaching the frame's foot; with nothing to sell, a card around the
// notice, which sits in its middle.
TEST_F(ScreenFillWindow, TheMarketsFrameAndListReachDownToItsButtons) {
  FillKeepnet(12);
  ConfigData& user = GameManager::gUserData;
  LocationsData::LoadCurrentLocation();
  GoTo("3_Market");
  for (const bool empty : {false, true}) {
    if (empty) user.UserSadok->aItems.clear(), user.UserSadok->FishCount = 0;
    for (const qmtest::WindowAspect& aspect : qmtest::kWindowAspects) {
      UseAspect(aspect);
      Reload();
      const DrawnFrame& frame = DrawAndKeep(empty ? "market-empty" : "market", aspect);
      const std::string where = std::string(aspect.name) + (empty ? " empty" : " full");
      const float slack = 20 * Scale(frame);
      const PixelRect header = Drawn(frame, "Market/oPanelIcon");
      const PixelRect box = Drawn(frame, "Market/oMarketFrame");
      ASSERT_FALSE(box.Empty()) << where << ": no frame drawn";
      EXPECT_NEAR(box.y0, header.y1, slack) << where;
      EXPECT_GE(box.Width(), 0.95f * frame.canvas.Width()) << where;
      if (empty) {
        const PixelRect notice = Ink(frame, "Market/txtNoMarketItem");
        ASSERT_FALSE(notice.Empty()) << where << ": no notice drawn";
        EXPECT_TRUE(box.Holds(notice)) << where;
        EXPECT_NEAR((notice.y0 + notice.y1) / 2, (box.y0 + box.y1) / 2, slack) << where << ": the notice is off centre";
        EXPECT_LE(box.Height(), notice.Height() + 300 * Scale(frame)) << where << ": the frame is larger than its notice";
      } else {
        const PixelRect list = Drawn(frame, "Market/MarketList");
        EXPECT_TRUE(box.Holds(list, 1)) << where;
        EXPECT_LE(box.y1 - list.y1, slack) << where << ": the list stops short of its frame";
        const PixelRect sell = Drawn(frame, "Market/btnSaleAll");
        ASSERT_FALSE(sell.Empty()) << where;
        EXPECT_LE(box.y1, sell.y0) << where << ": the frame runs under the buttons";
        EXPECT_LE(sell.y0 - box.y1, slack) << where << ": bare screen between the frame and the buttons";
      }
      // Whatever is not the frame is the hall's picture, down to the bottom strip.
      const PixelRect hall = Drawn(frame, "Market/oBackground");
      EXPECT_LE(hall.y0, header.y0) << where;
      EXPECT_GE(hall.y1, ScreenBottom(frame) - 1) << where;
    }
  }
}

// The shop's frame from under the tabs to the bottom strip in each view; the
// lists reach its foot and the departments' rows spread down it.
TEST_F(ScreenFillWindow, TheShopsFrameListsAndDepartmentsTakeTheScreensHeight) {
  GoTo("3_Shop");
  auto shop = [] { return ShopController::Instance.Get(); };
  for (const qmtest::WindowAspect& aspect : qmtest::kWindowAspects) {
    UseAspect(aspect);
    Reload();
    const float slack = 24 * Scale(Draw());
    const float reserve = PanelRoom::kBottom * Scale(Draw());
    struct View {
      const char* name;
      std::function<void()> open;
      const char* list;  // the list view that should reach the frame's foot, "" for the departments
    };
    const View views[] = {
        {"departments", [&] { shop()->ChangeShopMode(ShopController::SHOP_SHOW_PARTS); }, ""},
        {"rods", [&] { shop()->ShowShopPart(ShopController::SHOP_PART_RODS, true); }, "Shop/oPanelBuy/BuyList"},
        {"sell", [&] { shop()->ChangeShopMode(ShopController::SHOP_SHOW_SELL); }, "Shop/oPanelSell/SellList"},
    };
    for (const View& view : views) {
      view.open();
      App().RunFrame();
      const DrawnFrame& frame = DrawAndKeep(std::string("shop-") + view.name, aspect);
      const std::string where = std::string(aspect.name) + " " + view.name;
      const PixelRect box = Drawn(frame, "Shop/oShopFrame");
      ASSERT_FALSE(box.Empty()) << where << ": no frame drawn";
      EXPECT_NEAR(box.y1, ScreenBottom(frame) - reserve, slack) << where << ": the frame stops short of the bottom";
      EXPECT_GE(box.Width(), 0.95f * frame.canvas.Width()) << where;
      if (*view.list != 0) {
        const PixelRect list = Drawn(frame, view.list);
        EXPECT_TRUE(box.Holds(list, 1)) << where;
        EXPECT_LE(box.y1 - list.y1, slack) << where << ": the list stops short of its frame";
        continue;
      }
      // The departments' last row of buttons lies in the frame's lower half
      // wherever the screen gives the rows room to spread.
      const PixelRect last = Drawn(frame, "Shop/oPanelShopPart/btnBuyOther");
      ASSERT_FALSE(last.Empty()) << where;
      EXPECT_TRUE(box.Holds(last)) << where;
      if (aspect.height >= 768) {
        EXPECT_GT(last.y1, box.y0 + box.Height() / 2) << where << ": the departments huddle at the top";
      }
    }
  }
}

// The room's window, placed from the drawn room picture, lies clear of the
// board, its close button and the top bar at every aspect, with the board
// at its tallest (all four buttons shown).
TEST_F(ScreenFillWindow, TheHomesBoardAndTheTopBarLeaveTheRoomsWindowInView) {
  GoTo("3_Home");
  for (const qmtest::WindowAspect& aspect : qmtest::kWindowAspects) {
    UseAspect(aspect);
    Reload();
    for (const char* button : {"btnRest", "btnContinueTrip", "btnBuyThisHouse", "btnToKitchen"}) {
      Object(std::string("Home/oBtnBG/Buttons/") + button).SetActive(true);
    }
    App().RunFrames(2);
    const DrawnFrame& frame = DrawAndKeep("home", aspect);
    const std::string where = aspect.name;
    const PixelRect room = Drawn(frame, "Home/oBackground");
    ASSERT_FALSE(room.Empty()) << where;
    const float unit = room.Width() / 1080.0f;
    const assets::HomeWindow& w = assets::kHomeWindow;
    const float edge = room.y1 - static_cast<float>(assets::kHomeRoomBelow) * unit;  // the screen's bottom edge
    const PixelRect window{room.x0 + static_cast<float>(w.left) * unit,
                           edge - static_cast<float>(w.top + w.frame) * unit,
                           room.x0 + static_cast<float>(w.right) * unit,
                           edge - static_cast<float>(w.bottom - w.frame) * unit};
    for (const char* cover : {"Home/oBtnBG", "Home/btnClose", "PlayerPanel/oTopBar"}) {
      const PixelRect over = Drawn(frame, cover);
      ASSERT_FALSE(over.Empty()) << where << " " << cover;
      EXPECT_TRUE(over.Intersect(window).Empty()) << where << ": " << cover << " covers the room's window";
    }
  }
}

// The help's page menu spreads its four buttons down the panel's height,
// above the comment line, wherever the screen gives them room.
TEST_F(ScreenFillWindow, TheHelpsPageMenuSpreadsDownThePanel) {
  GoTo("2_FishingBase");
  for (const qmtest::WindowAspect& aspect : qmtest::kWindowAspects) {
    UseAspect(aspect);
    Reload();
    Click(Object("FishingBase/panelTop/btnHelp"));
    App().RunFrames(2);
    const DrawnFrame& frame = DrawAndKeep("help", aspect);
    const std::string where = aspect.name;
    const PixelRect panel = Drawn(frame, "FishingBase/oPanelHints");
    const PixelRect first = Drawn(frame, "FishingBase/oPanelHints/oPanelMenu/btnMenuBases");
    const PixelRect last = Drawn(frame, "FishingBase/oPanelHints/oPanelMenu/btnMenuOther");
    const PixelRect close = Drawn(frame, "FishingBase/oPanelHints/btnCloseHints");
    ASSERT_FALSE(panel.Empty() || first.Empty() || last.Empty() || close.Empty()) << where;
    EXPECT_TRUE(panel.Holds(first) && panel.Holds(last)) << where;
    EXPECT_LT(last.y1, close.y0) << where << ": the menu runs into the close row";
    // What is left under the last button is less than a button's height.
    EXPECT_LT(close.y0 - last.y1, first.Height() + 300 * Scale(frame)) << where << ": the menu huddles at the top";
  }
}

// A tile's picture sits in the middle of the room between the tile's top and
// its caption, across and down, whatever its shape (the fish is wide, the
// pin tall): the help's page menu and the shop's departments at every aspect.
TEST_F(ScreenFillWindow, TilePicturesSitInTheMiddleOfTheRoomAboveTheirCaption) {
  struct Tiles {
    const char* scene;
    std::function<void()> open;
    std::vector<std::pair<std::string, std::string>> tiles;  // a button and its caption
  };
  const std::string menu = "FishingBase/oPanelHints/oPanelMenu/";
  const std::string parts = "Shop/oPanelShopPart/";
  const Tiles screens[] = {
      {"2_FishingBase", [&] { Click(Object("FishingBase/panelTop/btnHelp")); },
       {{menu + "btnMenuBases", "textBtnMenuBases"}, {menu + "btnMenuFish", "textBtnMenuFish"},
        {menu + "btnMenuBait", "textBtnMenuBait"}, {menu + "btnMenuOther", "textBtnMenuOther"}}},
      {"3_Shop", [] {},
       {{parts + "btnBuyPremium", "Text"}, {parts + "btnBuyRods", "Text"}, {parts + "btnBuyOther", "Text"}}},
  };
  for (const Tiles& screen : screens) {
    GoTo(screen.scene);
    int checked = 0;
    for (const qmtest::WindowAspect& aspect : qmtest::kWindowAspects) {
      UseAspect(aspect);
      Reload();
      screen.open();
      App().RunFrames(2);
      const DrawnFrame& frame = Draw();
      for (const auto& [button, caption] : screen.tiles) {
        const std::string where = std::string(aspect.name) + " " + button;
        const PixelRect tile = Drawn(frame, button);
        const PixelRect icon = Drawn(frame, button + "/Icon");
        const PixelRect text = LabelBox(frame, button + "/" + caption);
        if (icon.Empty()) continue;  // a tile too low for its picture
        ++checked;
        ASSERT_FALSE(tile.Empty() || text.Empty()) << where;
        const float slack = 3 + 4 * Scale(frame);
        EXPECT_TRUE(tile.Holds(icon, 1)) << where;
        EXPECT_LE(icon.y1, text.y0 + slack) << where << ": the picture runs into its caption";
        EXPECT_NEAR((icon.x0 + icon.x1) / 2, (tile.x0 + tile.x1) / 2, slack) << where << ": off centre across";
        EXPECT_NEAR((icon.y0 + icon.y1) / 2, (tile.y0 + text.y0) / 2, slack) << where << ": off centre down";
      }
    }
    EXPECT_GT(checked, 0) << screen.scene << ": no tile showed its picture";
  }
}

}  // namespace
