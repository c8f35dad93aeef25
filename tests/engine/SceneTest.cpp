/*
 * Registers scenes whose builders create one root with a recorder, then steps frames to see when
 * loads finish and what they leave behind. A load is only requested by the call; the old scene's
 * teardown and the new one's build happen frames later, and requests queue in order. Destruction
 * during a build, asset release and the text dump are covered too.
 */
#include <gtest/gtest.h>

#include "support/HeadlessEngine.h"
#include "support/Recorder.h"

namespace {

using Strings = std::vector<std::string>;

class Scenes : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"1_Menu", "2_FishingBase", "3_Map"}) {
      // The builder runs in a later frame, long after this loop. Capturing the pointer by value is
      // sound because the names are string literals, and this stays valid as the fixture owns the
      // engine.
      e.RegisterScene(name, [this, name](engine::Engine& engine) {
        built.push_back(name);
        auto& root = engine.CreateObject(std::string("root_") + name);
        root.AddComponent<qmtest::Recorder>(log, name);
      });
    }
  }

  // Declared ahead of h so that it is destroyed after it; recorders still write here while the
  // engine shuts down.
  Strings log;
  Strings built;
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
};

TEST_F(Scenes, LoadCompletesOverFramesAndReportsDone) {
  auto load = e.LoadSceneAsync("1_Menu");
  EXPECT_FALSE(load.Done());
  h.Frames(1);
  // A load takes two frames here, and the first builds nothing.
  EXPECT_FALSE(load.Done());
  EXPECT_TRUE(built.empty());
  h.Frames(1);  // built at the end of the second frame
  EXPECT_TRUE(load.Done());
  EXPECT_FLOAT_EQ(load.Progress(), 1.0f);
  EXPECT_EQ(e.ActiveSceneName(), "1_Menu");
  // Built at the end of a frame, the scene has been awoken and enabled, but its Start and Update
  // wait for the next one.
  EXPECT_EQ(log, (Strings{"1_Menu.Awake", "1_Menu.OnEnable"}));
  h.Frames(1);
  EXPECT_EQ(log.back(), "1_Menu.Update");
}

TEST_F(Scenes, LoadReplacesTheSceneButKeepsPersistentObjects) {
  e.LoadSceneAsync("1_Menu");
  h.Frames(2);
  auto& manager = e.CreateObject("GameManager");
  e.KeepAcrossScenes(manager);
  auto& child = manager.CreateChild("Music");
  e.KeepAcrossScenes(child);  // applies to its root
  log.clear();
  e.LoadSceneAsync("2_FishingBase");
  h.Frames(2);
  // The frames run in between also log Start and Update. Dropping them leaves the order that
  // matters: the old scene is torn down completely before the new one awakes.
  std::erase_if(log, [](const std::string& s) { return s.ends_with(".Start") || s.ends_with(".Update"); });
  EXPECT_EQ(log, (Strings{"1_Menu.OnDisable", "1_Menu.OnDestroy", "2_FishingBase.Awake", "2_FishingBase.OnEnable"}));
  EXPECT_EQ(e.Find("root_1_Menu"), nullptr);
  EXPECT_EQ(e.Find("GameManager/Music"), &child);
  EXPECT_NE(e.Find("root_2_FishingBase"), nullptr);
}

// A switch asked for while a load is under way is queued behind it; both
// handles complete, in order, and the later scene is the one left in view.
TEST_F(Scenes, SwitchDuringALoadIsQueued) {
  auto first = e.LoadSceneAsync("2_FishingBase");
  h.Frames(1);
  // Asked for one frame into the first load. The next frame completes the first, and only then do
  // the second's own two frames count.
  auto second = e.LoadSceneAsync("3_Map");
  h.Frames(1);
  EXPECT_TRUE(first.Done());
  EXPECT_FALSE(second.Done());
  EXPECT_EQ(e.ActiveSceneName(), "2_FishingBase");
  h.Frames(2);
  EXPECT_TRUE(second.Done());
  EXPECT_EQ(e.ActiveSceneName(), "3_Map");
  EXPECT_EQ(built, (Strings{"2_FishingBase", "3_Map"}));
  EXPECT_EQ(e.Find("root_2_FishingBase"), nullptr);
  EXPECT_FALSE(e.SceneLoadPending());
}

TEST_F(Scenes, UnknownSceneIsRefused) {
  EXPECT_THROW(e.LoadSceneAsync("4_Nowhere"), std::invalid_argument);
  // The name is checked at the call, so a refused request leaves nothing queued.
  EXPECT_FALSE(e.SceneLoadPending());
}

TEST_F(Scenes, DuplicateDestroyedDuringTheBuildIsGoneByTheEndOfThatFrame) {
  e.RegisterScene("dup", [](engine::Engine& engine) {
    auto& a = engine.CreateObject("a");
    // The build itself runs at the end of a frame, so this request must still be carried out in
    // that same frame, not one later.
    engine.Destroy(a);
  });
  e.LoadSceneAsync("dup");
  h.Frames(2);
  EXPECT_EQ(e.RootCount(), 0u);
}

TEST_F(Scenes, LoadFramesCanBeChanged) {
  // Zero is raised to 1, so the load below is done after a single frame.
  e.SetSceneLoadFrames(0);  // at least one
  EXPECT_EQ(e.SceneLoadFrames(), 1);
  auto load = e.LoadSceneAsync("3_Map");
  h.Frames(1);
  EXPECT_TRUE(load.Done());
}

TEST_F(Scenes, AssetReleaseIsDoneAfterOneFrame) {
  auto release = e.ReleaseUnusedAssets();
  EXPECT_FALSE(release.Done());
  h.Frames(1);
  EXPECT_TRUE(release.Done());
}

TEST_F(Scenes, DumpShowsTheLiveTreeWithTextsAndFlags) {
  auto& canvas = e.CreateObject("Canvas");
  canvas.CreateChild("Title").AddComponent<engine::Label>("Quillmere");
  canvas.CreateChild("Hidden").SetActive(false);
  auto& gone = canvas.CreateChild("Gone");
  // No frame follows, so the object is only marked as destroyed, yet the dump must already leave
  // it out.
  e.Destroy(gone);
  // No scene was loaded, hence "(none)". Depth is shown by two spaces per level, and inactive
  // objects are listed with a flag.
  EXPECT_EQ(e.Dump(),
            "scene (none)\n"
            "  Canvas\n"
            "    Title text=\"Quillmere\"\n"
            "    Hidden [inactive]\n");
}

}  // namespace
