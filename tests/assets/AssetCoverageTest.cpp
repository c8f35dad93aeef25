// Every picture and clip the game's code names has a catalogue entry and a
// generated file of its kind, and a walk through every scene places, shows
// and plays only what the catalogue has, in boxes that fit their pictures.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GameSetup.h"
#include "assets/AssetCatalog.h"
#include "catalogs/FD.h"
#include "engine/Media.h"
#include "engine/ScriptDriver.h"
#include "fishing/FishingPlaceController.h"
#include "shell/ui/WorldUnits.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/ShellFixture.h"
#include "text/Languages.h"

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = QM_ASSET_DIR;

// The loaded manifest of the build's asset folder.
const engine::Assets& Manifest() {
  // Read once per process and shared by the tests. A failed load is reported in the first test
  // that asks; later ones get the same object without a second message.
  static const engine::Assets loaded = [] {
    engine::Assets a;
    std::string why;
    EXPECT_TRUE(a.LoadManifest(kAssets, &why)) << why;
    return a;
  }();
  return loaded;
}

// The null check comes first because the next line reads through p. ASSERT leaves only this
// helper, not the calling test, so a loop over names goes on and reports each missing picture.
void ExpectPicture(const std::string& name, assets::Kind kind) {
  const assets::Picture* p = assets::FindPicture(name);
  ASSERT_NE(p, nullptr) << name << " is not in the asset catalogue";
  EXPECT_EQ(p->kind, kind) << name;
  EXPECT_TRUE(fs::is_regular_file(kAssets / (name + ".png"))) << name << ".png was not generated";
  EXPECT_TRUE(Manifest().HasSprite(name)) << name << " is not in manifest.json";
}

void ExpectClip(const std::string& name, assets::ClipKind kind) {
  const assets::Clip* c = assets::FindClip(name);
  ASSERT_NE(c, nullptr) << name << " is not in the asset catalogue";
  EXPECT_EQ(c->kind, kind) << name;
  EXPECT_TRUE(fs::is_regular_file(kAssets / (name + ".ogg"))) << name << ".ogg was not generated";
  // An exact comparison: the manifest must carry the very length the catalogue states, with no
  // tolerance.
  EXPECT_EQ(Manifest().ClipSeconds(name), c->seconds) << name;
}

class StaticCoverage : public qmtest::ShellTest {};

TEST_F(StaticCoverage, EveryCataloguePictureTableAndSinglePicture) {
  GameManager& manager = CreateManager();
  // Pointers to the manager's own vectors, so the names checked are the ones the game reads. Each
  // table is paired with the one kind its pictures must have.
  const std::pair<const std::vector<std::string>*, assets::Kind> tables[] = {
      {&manager.aImgFish, assets::Kind::Fish},      {&manager.aImgNazhivka, assets::Kind::Bait},
      {&manager.aImgPrikorm, assets::Kind::Bait},   {&manager.aImgRod, assets::Kind::Gear},
      {&manager.aImgReel, assets::Kind::Gear},      {&manager.aImgLure, assets::Kind::Gear},
      {&manager.aImgChair, assets::Kind::Gear},     {&manager.aImgBusket, assets::Kind::Gear},
      {&manager.aImgTransport, assets::Kind::Gear},
  };
  for (const auto& [table, kind] : tables) {
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(table->empty());
    for (const std::string& name : *table) ExpectPicture(name, kind);
  }
  for (const char* single : {"sMoney", "sFeeder", "sDepthmeter", "sKlima", "sSPower", "sSExp", "sSLuck", "sSBodrost",
                             "sSAccuracy", "sRepairKit", "sTickets"}) {
    const std::string picture = GameManager::GetSpriteByName(single);
    // Unlike the ASSERT inside ExpectPicture, this one ends the whole test, so the singles after
    // it are not looked at.
    ASSERT_FALSE(picture.empty()) << single;
    ExpectPicture(picture, assets::Kind::Gear);
  }
}

TEST_F(StaticCoverage, EverySoundOfTheFolderTheMusicSlotsAndTheFishingClips) {
  GameManager& manager = CreateManager();
  AudioManager sounds;
  for (const std::string& name : sounds.soundsFolder) ExpectClip(name, assets::ClipKind::Effect);
  for (const std::string& name : manager.aBackgroundsMusics) ExpectClip(name, assets::ClipKind::Music);
  for (const char* name : {"sndSplash", "sndBell", "sndPoplavok", "sndFriktion"}) {
    ExpectClip(name, assets::ClipKind::Effect);
  }
  // The reel's clip is catalogued as a loop, so it stands apart from the effects above; ExpectClip
  // would fail it on its kind there.
  ExpectClip("sndReel", assets::ClipKind::Loop);
}

TEST(StaticCoverageOfNamedPictures, FlagsBackgroundsAndTheScreensPictures) {
  // One flag per language with a table, by the menu's rule: the code with
  // its second letter in lower case, English taking the British flag.
  std::set<std::string> flags;
  for (const auto& language : Languages()) {
    std::string code(language.code);
    // "TR" gives "flagTr" and "EN" gives "flagGb". Only the first two letters of a code are used.
    std::string name = code == "EN" ? "flagGb" : "flag" + code.substr(0, 1) + static_cast<char>(std::tolower(code[1]));
    ExpectPicture(name, assets::Kind::Flag);
    flags.insert(name);
  }
  // The set drops duplicates, so this counts distinct flags: two languages sharing one would lower
  // it. A new language with its own flag needs the number raised.
  EXPECT_EQ(flags.size(), 37u);
  for (int id = 1; id <= 14; ++id) ExpectPicture("aBg" + std::to_string(id), assets::Kind::Background);
  ExpectPicture("aSpriteBg1", assets::Kind::Background);
  // One loop serves both families because each has six members, numbered from 1.
  for (int i = 1; i <= 6; ++i) {
    ExpectPicture("aTabSprites" + std::to_string(i), assets::Kind::Panel);
    ExpectPicture("aPrizes" + std::to_string(i), assets::Kind::Icon);
  }
  ExpectPicture("spriteBigMessage", assets::Kind::Icon);
  ExpectPicture("imgLogo", assets::Kind::Icon);
  for (const char* name : {"sWalk", "sBike", "sCar", "sAir", "sTutHand", "Scale", "ScaleArrow", "CastPoint",
                           "FlyFeeder", "FlyPoplavok", "FlyLure"}) {
    ExpectPicture(name, assets::Kind::Icon);
  }
  for (const char* rod : {"RodFeeder", "RodPoplavok", "RodSpining", "ReelHandle", "Poplavok"}) {
    ExpectPicture(rod, assets::Kind::Frames);
  }
  ExpectPicture("psRest", assets::Kind::Particle);
  ExpectPicture("psLevelUp", assets::Kind::Particle);
}

TEST(StaticCoverageOfNamedPictures, PrizePicturesHaveTheSizesTheBigMessageShowsThemAt) {
  // Row i is the width and height of aPrizes(i + 1): the first row, 129 x 166, belongs to
  // aPrizes1. The sizes must match to the pixel, so redrawing a prize at another size means
  // changing its row too.
  const int sizes[6][2] = {{129, 166}, {127, 166}, {100, 166}, {170, 166}, {150, 150}, {250, 135}};
  for (int i = 0; i < 6; ++i) {
    const assets::Picture* p = assets::FindPicture("aPrizes" + std::to_string(i + 1));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, sizes[i][0]) << p->name;
    EXPECT_EQ(p->height, sizes[i][1]) << p->name;
  }
}

TEST(StaticCoverageOfNamedPictures, AnimationsCoverTheStatesTheFishingCodeSets) {
  // Each sprite with the states that must exist for it in the manifest. The three rods share the
  // same six states, so a state added to one of them is not checked for the others until it is
  // listed there as well.
  const std::pair<const char*, std::vector<const char*>> animated[] = {
      {"RodFeeder", {"Taked", "DoCast", "Wait", "Bite1", "Bite2", "PullEmpty"}},
      {"RodPoplavok", {"Taked", "DoCast", "Wait", "Bite1", "Bite2", "PullEmpty"}},
      {"RodSpining", {"Taked", "DoCast", "Wait", "Bite1", "Bite2", "PullEmpty"}},
      {"Poplavok", {"Idle", "IdleLie", "SimpleDown", "MultiDown"}},
      {"ReelHandle", {"Do"}},
      {"Splash", {"Play"}},
  };
  for (const auto& [sprite, states] : animated) {
    for (const char* state : states) {
      const engine::AnimationInfo* a = Manifest().Animation(sprite, state);
      ASSERT_NE(a, nullptr) << sprite << " " << state;
      // Without a frame the loop below would have nothing to check and the state would pass.
      ASSERT_FALSE(a->frames.empty()) << sprite << " " << state;
      // Each frame is a picture of its own, so it needs its own catalogue entry, .png file and
      // manifest sprite.
      for (const std::string& frame : a->frames) ExpectPicture(frame, assets::Kind::Frames);
    }
  }
  for (const char* effect : {"psRest", "psLevelUp", "psWaterRipple"}) {
    const engine::ParticleInfo* look = Manifest().Particle(effect);
    ASSERT_NE(look, nullptr) << effect;
    EXPECT_GT(look->count, 0) << effect;
    EXPECT_GT(look->lifetime, 0) << effect;
    // The look names the sprite it draws, which need not be the name of the effect, so the picture
    // is looked up by the look's field.
    ExpectPicture(look->sprite, assets::Kind::Particle);
  }
}

TEST(ArtRows, EveryFishIdHasExactlyOneArtRowInIdOrder) {
  const auto looks = assets::FishLooks();
  // Equal sizes together with the id check below prove that the ids run from 1 to the number of
  // fish with no gap, repeat or change of order. ASSERT, since comparing rows of lists of
  // different length would only add noise.
  ASSERT_EQ(looks.size(), FD::FishArray.size());
  for (std::size_t i = 0; i < looks.size(); ++i) {
    // Ids start at 1 and rows at 0, so row 0 must hold id 1.
    EXPECT_EQ(looks[i].id, static_cast<int>(i + 1));
    EXPECT_GT(looks[i].height, 0.0f) << looks[i].id;
  }
}

TEST(ArtRows, TheCreaturesThatAreNotFishHaveTheirOwnPlans) {
  const std::pair<int, assets::Plan> creatures[] = {
      {FD::LAGUSHKA, assets::Plan::Frog},   {FD::RAK, assets::Plan::Crayfish},  {FD::RAK_NORTH, assets::Plan::Crayfish},
      {FD::KRAB, assets::Plan::Crab},       {FD::BLUE_CRAB, assets::Plan::Crab}, {FD::KREVETKA, assets::Plan::Shrimp},
      {FD::KALMAR, assets::Plan::Squid},    {FD::LOBSTER_S, assets::Plan::Lobster},
  };
  for (const auto& [id, plan] : creatures) {
    // Looked up by id rather than by row, so this test does not depend on the order checked above.
    const assets::FishLook* look = assets::FindFishLook(id);
    ASSERT_NE(look, nullptr) << id;
    EXPECT_EQ(look->plan, plan) << id;
  }
}

TEST(FishingBackground, IsTheVisibleWidthPlusTheWholeScrollRange) {
  // The backdrop scrolls kScrollLimit world units each way; at either end
  // the screen must still be covered.
  const double scroll = 2 * FishingPlaceController::kScrollLimit * kWorldUnit;
  for (int id = 1; id <= 14; ++id) {
    const assets::Picture* bg = assets::FindPicture("aBg" + std::to_string(id));
    ASSERT_NE(bg, nullptr);
    // The computed width may be fractional while a picture has whole pixels, hence the half-pixel
    // tolerance. The height has no scroll in it and must be exact.
    EXPECT_NEAR(bg->width, 1080 + scroll, 0.5) << bg->name;
    EXPECT_EQ(bg->height, 1920) << bg->name;
  }
}

// -- Dynamic coverage and sizes --------------------------------------------

class SceneWalk : public qmtest::ShellTest {
 protected:
  // The manifest goes into this fixture's own engine, not into the copy Manifest() keeps. EXPECT
  // is used because a fatal assertion cannot stand in a constructor.
  SceneWalk() {
    std::string why;
    EXPECT_TRUE(Engine().Resources().LoadManifest(kAssets, &why)) << why;
    quillmere::SetUpGame(Engine());
  }

  // Every image of the scene, shown or hidden: its picture is in the
  // catalogue, and its box on the reference canvas fits that picture.
  void CheckImages(const engine::GameObject& object, const std::string& scene) {
    // Returning here skips the object's children as well.
    if (object.IsDestroyed()) return;
    for (const auto& component : object.Components()) {
      // A particle effect draws by its object's name: nothing at all without a look.
      if (dynamic_cast<const engine::ParticleEffect*>(component.get()) != nullptr) {
        // Looked up by the object's name, not by a field of the component, so renaming such an
        // object in a scene needs a look under the new name.
        const engine::ParticleInfo* look = Engine().Resources().Particle(object.Name());
        EXPECT_NE(look, nullptr) << scene << ": the particle effect " << object.Path() << " has no look";
        if (look != nullptr) {
          EXPECT_NE(assets::FindPicture(look->sprite), nullptr) << scene << ": " << object.Path();
        }
      }
      const auto* image = dynamic_cast<const engine::Image*>(component.get());
      // The cast gives null for other components. An image with no sprite name has no picture to
      // compare.
      if (image == nullptr || image->sprite.empty()) continue;
      const auto t = object.CanvasTransform();
      const engine::Rect r = object.LocalRect();
      // The lengths of the transformed x and y axes give the scale even when the object is turned.
      // A rect 100 wide, scaled by 2 and rotated a quarter turn, has a = 0 and b = 2, so w is 200.
      const double w = r.width * std::hypot(t.a, t.b), h = r.height * std::hypot(t.c, t.d);
      const std::string where = scene + ": " + object.Path() + " (" + std::to_string(std::lround(w)) + " x " +
                                std::to_string(std::lround(h)) + ") shows \"" + image->sprite + "\"";
      const engine::SpriteInfo* info = Engine().Resources().Sprite(image->sprite);
      EXPECT_NE(assets::FindPicture(image->sprite), nullptr) << where << ", which has no art";
      // Nine-slice pictures are made to stretch; the rest keep their aspect
      // and are never drawn larger than they are.
      if (info == nullptr || info->NineSlice() || w <= 0 || h <= 0) continue;
      EXPECT_LE(w, info->width + 0.5) << where << ", wider than its picture";
      EXPECT_LE(h, info->height + 0.5) << where << ", taller than its picture";
      // The cast keeps the division from dropping its fraction. A 400 x 200 picture in a 200 x 100
      // box gives 2 / 2 = 1 and passes; in a 200 x 104 box it gives about 0.96, outside the 2
      // percent allowed.
      const double box = w / h, picture = static_cast<double>(info->width) / info->height;
      EXPECT_NEAR(box / picture, 1.0, 0.02) << where << ", out of its picture's aspect";
    }
    // Goes down the whole tree, so calling this on a scene's roots covers each object below them
    // that is not under a destroyed one.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CheckImages(object.Child(i), scene);
  }
};

// Every picture shown and clip played so far has an asset.
void ExpectAllRecordedHaveAssets(engine::Engine& e) {
  for (const std::string& sprite : e.ShownSprites()) {
    EXPECT_NE(assets::FindPicture(sprite), nullptr) << "the game showed \"" << sprite << "\", which has no art";
  }
  std::set<std::string> played;
  // The clip's name is the part before the last '@'. In an entry without one, rfind gives npos and
  // substr keeps the whole text. The set leaves each clip to be checked once.
  for (const std::string& entry : e.Sound().Played()) played.insert(entry.substr(0, entry.rfind('@')));
  // With no entries the loop below would pass without having tested a clip.
  EXPECT_FALSE(played.empty()) << "nothing was played";
  for (const std::string& clip : played) {
    EXPECT_NE(assets::FindClip(clip), nullptr) << "the game played \"" << clip << "\", which has no clip";
  }
}

TEST_F(SceneWalk, AFishingTripShowsAndPlaysOnlyWhatTheCatalogueHas) {
  GameManager* manager = WaitForManagerInMenu();
  ASSERT_NE(manager, nullptr);
  GoTo(*manager, "3_FishingPlace");
  // A new player's first catch with the feeder rod: take it, cast, wait for
  // the bell, reel in and land the fish.
  engine::ScriptDriver driver(Engine(), Backend());
  std::ostringstream out;
  // The steps build on each other, so their order matters. The script presses btnKatuha and sends
  // no release, so the waits after it pass with the button held.
  const auto result = driver.Run(
      "seed 11\n"
      // The first hint at the water covers the panel until it is closed.
      "tap PlayerPanel/panelBigMessage/btnCloseBigMessage\n"
      "tap PlayerPanel/panelBottomIcons/btnRods\n"
      "tap PlayerPanel/panelsArea/panelRods/oPanelRodFeeder/btnTakeRodFeeder\n"
      "tap-at 540 670\n"
      "wait 40\n"
      "down FishingPlace/btnKatuha\n"
      "wait 20\n"
      "wait 2\n",
      out);
  ASSERT_TRUE(result.ok) << result.message;
  // Runs after the script, so the boxes are measured in the state the trip ends in; pictures shown
  // only on the way are covered by the recorded list in the next call.
  for (std::size_t i = 0; i < Engine().RootCount(); ++i) CheckImages(Engine().Root(i), "3_FishingPlace");
  ExpectAllRecordedHaveAssets(Engine());
  std::set<std::string> played;
  for (const std::string& entry : Engine().Sound().Played()) played.insert(entry.substr(0, entry.rfind('@')));
  // Gathers the names for the failure message, so a missing bell shows what was heard instead.
  std::string all;
  for (const auto& c : played) all += c + " ";
  EXPECT_TRUE(played.count("sndBell")) << "the bite bell did not ring; played: " << all;
  EXPECT_TRUE(played.count("sndReel")) << "the reel did not turn";
}

TEST_F(SceneWalk, EveryPictureShownAndClipPlayedInEverySceneHasAnAsset) {
  GameManager* manager = WaitForManagerInMenu();
  ASSERT_NE(manager, nullptr);
  std::vector<std::string> visited;
  for (const char* scene : qmtest::kAllScenes) {
    GoTo(*manager, scene);
    // Gives the scene time to start, show and play something before its images are measured.
    Engine().RunForSeconds(2);
    // Read after the run, so a scene that did not open, or that moved on to another by itself,
    // makes the comparison with kAllScenes fail.
    visited.push_back(Engine().ActiveSceneName());
    for (std::size_t i = 0; i < Engine().RootCount(); ++i) CheckImages(Engine().Root(i), scene);
  }
  EXPECT_EQ(visited, std::vector<std::string>(std::begin(qmtest::kAllScenes), std::end(qmtest::kAllScenes)));
  // One check at the end is enough, since the engine's records are read for the whole walk and not
  // per scene.
  ExpectAllRecordedHaveAssets(Engine());
}

}  // namespace
