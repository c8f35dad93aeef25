// The frame's start and update lists against the tree they stand for: the
// components started and updated in a frame, and their order, are those a
// walk of the whole tree in tree order would give.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/HeadlessEngine.h"
#include "support/Recorder.h"

namespace {

using Strings = std::vector<std::string>;

// The calls of one kind ("Start", "Update") in `log`, in order.
Strings Calls(const Strings& log, const std::string& kind) {
  Strings out;
  const std::string suffix = "." + kind;
  for (const auto& line : log) {
    if (line.size() > suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0) {
      out.push_back(line.substr(0, line.size() - suffix.size()));
    }
  }
  return out;
}

// A random run of tree changes between frames, each frame checked against a
// walk of the tree: an update list kept out of tree order, a component left
// out after it is shown again, or one updated while hidden shows here.
TEST(FrameLists, StartsAndUpdatesFollowAWalkOfTheTreeThroughRandomChanges) {
  Strings log;  // outlives the engine, whose end still writes to it
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  std::mt19937 random(20260101);
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  const auto chance = [&](int percent) { return static_cast<int>(pick(100)) < percent; };

  std::vector<engine::GameObject*> objects;
  std::vector<qmtest::Recorder*> recorders;
  std::map<const engine::Component*, std::string> names;
  std::map<std::string, bool> started;
  int made = 0;

  // What the frame should start and update, by walking the tree as it is.
  const auto expected = [&](Strings& starts, Strings& updates) {
    std::vector<const qmtest::Recorder*> order;
    std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& o) {
      if (o.IsDestroyed() || !o.ActiveSelf()) return;
      for (const auto& c : o.Components()) {
        if (!c->IsDestroyed() && c->Enabled() && names.count(c.get()) > 0) {
          order.push_back(static_cast<const qmtest::Recorder*>(c.get()));
        }
      }
      for (std::size_t i = 0; i < o.ChildCount(); ++i) walk(o.Child(i));
    };
    for (std::size_t i = 0; i < e.RootCount(); ++i) walk(e.Root(i));
    for (const auto* r : order) {
      const std::string& name = names.at(r);
      if (!started[name]) starts.push_back(name);
      updates.push_back(name);
    }
  };

  for (int frame = 0; frame < 120; ++frame) {
    for (int step = 0; step < 6; ++step) {
      std::vector<engine::GameObject*> alive;
      for (auto* o : objects) {
        if (!o->IsDestroyed()) alive.push_back(o);
      }
      std::vector<qmtest::Recorder*> live;
      for (auto* r : recorders) {
        if (!r->IsDestroyed()) live.push_back(r);
      }
      const int op = static_cast<int>(pick(100));
      if (alive.empty() || op < 12) {
        objects.push_back(&e.CreateObject("root" + std::to_string(objects.size())));
      } else if (op < 40) {
        objects.push_back(&alive[pick(alive.size())]->CreateChild("o" + std::to_string(objects.size())));
      } else if (op < 65) {
        const std::string name = "r" + std::to_string(made++);
        auto& r = alive[pick(alive.size())]->AddComponent<qmtest::Recorder>(log, name);
        recorders.push_back(&r);
        names[&r] = name;
      } else if (op < 80) {
        alive[pick(alive.size())]->SetActive(chance(50));
      } else if (op < 92) {
        if (!live.empty()) live[pick(live.size())]->SetEnabled(chance(50));
      } else if (op < 96) {
        if (!live.empty()) e.Destroy(*live[pick(live.size())]);
      } else {
        e.Destroy(*alive[pick(alive.size())]);
      }
    }
    Strings starts;
    Strings updates;
    expected(starts, updates);
    // What was destroyed is freed at the frame's end: let go of it while it
    // can still be asked (a destroyed object marks its whole subtree).
    std::erase_if(objects, [](const engine::GameObject* o) { return o->IsDestroyed(); });
    std::erase_if(recorders, [&](const qmtest::Recorder* r) {
      if (!r->IsDestroyed()) return false;
      names.erase(r);
      return true;
    });
    log.clear();
    e.RunFrame();
    ASSERT_EQ(Calls(log, "Start"), starts) << "frame " << frame;
    ASSERT_EQ(Calls(log, "Update"), updates) << "frame " << frame;
    for (const auto& name : starts) started[name] = true;
    for (auto* o : objects) {
      // Destroyed with an ancestor: not reachable any more.
      for (const auto* a = o; a != nullptr; a = a->Parent()) ASSERT_FALSE(a->IsDestroyed());
    }
  }
}

// Changes made by an update to components later in the tree take effect in
// the same phase as a walk would see them: one switched on is updated, one
// hidden is passed over, and one whose object was hidden when the phase began
// waits for the next frame.
TEST(FrameLists, ChangesDuringTheUpdatePhaseActAsAWalkOfTheTreeWould) {
  Strings log;
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  auto& first = e.CreateObject("first").AddComponent<qmtest::Recorder>(log, "first");
  auto& switchedOn = e.CreateObject("on").AddComponent<qmtest::Recorder>(log, "on");
  auto& hiddenObject = e.CreateObject("hidden");
  hiddenObject.AddComponent<qmtest::Recorder>(log, "hidden");
  auto& shownObject = e.CreateObject("shown");
  shownObject.AddComponent<qmtest::Recorder>(log, "shown");
  auto& late = e.CreateObject("late");
  e.RunFrame();  // every one started
  switchedOn.SetEnabled(false);
  shownObject.SetActive(false);
  e.RunFrame();

  first.onUpdate = [&] {
    switchedOn.SetEnabled(true);
    hiddenObject.SetActive(false);
    shownObject.SetActive(true);
    late.AddComponent<qmtest::Recorder>(log, "new");
    first.onUpdate = nullptr;
  };
  log.clear();
  e.RunFrame();
  EXPECT_EQ(Calls(log, "Update"), (Strings{"first", "on"}));
  log.clear();
  e.RunFrame();
  EXPECT_EQ(Calls(log, "Start"), (Strings{"new"}));
  EXPECT_EQ(Calls(log, "Update"), (Strings{"first", "on", "shown", "new"}));
}

// Tree order, not creation order: a child made after a later root, and a
// component added to an earlier object, keep their places in the tree.
TEST(FrameLists, UpdatesRunInTreeOrderWhateverTheOrderOfCreation) {
  Strings log;
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  auto& a = e.CreateObject("a");
  auto& b = e.CreateObject("b");
  b.AddComponent<qmtest::Recorder>(log, "b");
  e.RunFrame();
  auto& a1 = a.CreateChild("a1");
  a1.AddComponent<qmtest::Recorder>(log, "a1");
  a.AddComponent<qmtest::Recorder>(log, "a");
  b.CreateChild("b1").AddComponent<qmtest::Recorder>(log, "b1");
  a1.CreateChild("a1x").AddComponent<qmtest::Recorder>(log, "a1x");
  a.CreateChild("a2").AddComponent<qmtest::Recorder>(log, "a2");
  a1.AddComponent<qmtest::Recorder>(log, "a1second");
  log.clear();
  e.RunFrame();
  const Strings order{"a", "a1", "a1second", "a1x", "a2", "b", "b1"};
  EXPECT_EQ(Calls(log, "Start"), (Strings{"a", "a1", "a1second", "a1x", "a2", "b1"}));
  EXPECT_EQ(Calls(log, "Update"), order);
}

// Components with nothing to do each frame leave the update list, so a big
// still tree costs nothing to update; those with an Update of their own stay.
TEST(FrameLists, OnlyComponentsWithAnUpdateOfTheirOwnStayListed) {
  Strings log;
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  auto& root = e.CreateObject("list");
  for (int i = 0; i < 500; ++i) {
    auto& row = root.CreateChild("row" + std::to_string(i));
    row.AddComponent<engine::Image>();
    row.AddComponent<engine::Button>();
  }
  root.CreateChild("busy").AddComponent<qmtest::Recorder>(log, "busy");
  e.RunFrames(2);
  EXPECT_EQ(e.UpdateListSize(), 1u);
  root.SetActive(false);
  e.RunFrame();
  EXPECT_EQ(e.UpdateListSize(), 0u);
  root.SetActive(true);
  log.clear();
  e.RunFrame();
  EXPECT_EQ(Calls(log, "Update"), (Strings{"busy"}));
  EXPECT_EQ(e.UpdateListSize(), 1u);
}

// A player's run keeps no record of the pictures shown; once asked for, the
// record starts from the images live at that moment.
TEST(FrameLists, TheShownPictureRecordIsKeptOnlyOnceAskedFor) {
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  e.KeepShownSprites(false);
  auto& panel = e.CreateObject("panel");
  panel.AddComponent<engine::Image>().sprite = "uiPanel";
  auto& hidden = panel.CreateChild("hidden");
  hidden.AddComponent<engine::Image>().sprite = "Fish3";
  hidden.SetActive(false);
  e.RunFrames(2);
  EXPECT_TRUE(e.ShownSprites().empty());
  e.KeepShownSprites();
  e.RunFrame();
  EXPECT_EQ(e.ShownSprites(), (std::set<std::string, std::less<>>{"uiPanel"}));
  hidden.SetActive(true);
  e.Destroy(panel);
  e.RunFrame();  // destroyed at the end of the frame, before the record is read
  EXPECT_EQ(e.ShownSprites(), (std::set<std::string, std::less<>>{"uiPanel"}));
}

}  // namespace
