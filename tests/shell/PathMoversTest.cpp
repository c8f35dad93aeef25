#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "shell/ui/FollowPath.h"
#include "shell/ui/MovementPath.h"
#include "shell/ui/WorldUnits.h"
#include "support/HeadlessEngine.h"
#include "support/LogLines.h"

namespace {

using engine::Vec2;

float Distance(Vec2 a, Vec2 b) { return std::sqrt(SquaredLength(a - b)); }

#define EXPECT_AT(actual, expected)                  \
  do {                                               \
    const Vec2 a_ = (actual), e_ = (expected);       \
    EXPECT_NEAR(a_.x, e_.x, 1e-3f);                  \
    EXPECT_NEAR(a_.y, e_.y, 1e-3f);                  \
  } while (false)

TEST(MoveTowards, NeverPassesTheTarget) {
  struct Case {
    Vec2 from, to;
    float step;
    Vec2 expected;
  };
  const Case cases[] = {
      {{0, 0}, {3, 4}, 1, {0.6f, 0.8f}},  // along the line, by the step
      {{0, 0}, {3, 4}, 5, {3, 4}},        // exactly the distance: on the point
      {{0, 0}, {3, 4}, 50, {3, 4}},       // more than the distance: on the point, not past
      {{2, 2}, {2, 2}, 0, {2, 2}},        // already there
      {{2, 2}, {2, 2}, -1, {2, 2}},
      {{0, 0}, {0, 10}, 0, {0, 0}},       // no step, no move
  };
  for (const Case& c : cases) {
    const Vec2 got = MoveTowards(c.from, c.to, c.step);
    EXPECT_NEAR(got.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(got.y, c.expected.y, 1e-6f);
  }
  // Landing is exact, so the arrival test of a follower sees distance 0.
  EXPECT_EQ(MoveTowards({0.1f, 0.7f}, {123.456f, -7.89f}, 1000.0f), (Vec2{123.456f, -7.89f}));
}

TEST(LerpTowards, ClampsTheFraction) {
  EXPECT_EQ(LerpTowards({0, 0}, {10, -4}, 0.5f), (Vec2{5, -2}));
  EXPECT_EQ(LerpTowards({1, 1}, {10, -4}, 1.0f), (Vec2{10, -4}));
  EXPECT_EQ(LerpTowards({1, 1}, {10, -4}, 7.5f), (Vec2{10, -4}));
  EXPECT_EQ(LerpTowards({1, 1}, {10, -4}, -3.0f), (Vec2{1, 1}));
}

// A headless scene with frames of 0.1 s.
class Movers : public testing::Test {
 protected:
  Movers() {
    headless.Backend().SetFrameSeconds(0.1);
  }
  engine::Engine& Engine() { return headless.Engine(); }

  MovementPath& Path(const std::vector<Vec2>& at,
                     MovementPath::PathTypes type = MovementPath::PathTypes::linear) {
    auto& path = Engine().CreateObject("Path").AddComponent<MovementPath>();
    path.PathType = type;
    for (Vec2 p : at) {
      engine::GameObject& point = path.Object().CreateChild("Point");
      point.SetWorldPosition(p);
      path.PathSequence.emplace_back(&point);
    }
    return path;
  }
  engine::GameObject& PointOf(MovementPath& path, int index) {
    return *path.PathSequence[static_cast<std::size_t>(index)].Get();
  }
  FollowPath& Follower(MovementPath* path, Vec2 at = {-500, -500}) {
    engine::GameObject& panel = Engine().CreateObject("Panel");
    panel.SetWorldPosition(at);
    auto& follower = panel.AddComponent<FollowPath>();
    follower.MyPath = path;
    return follower;
  }

  qmtest::HeadlessEngine headless;
};

TEST_F(Movers, CursorSequencesOverTheSharedIndex) {
  struct Case {
    int count;
    MovementPath::PathTypes type;
    int movingTo;
    int direction;
    std::vector<int> visits;  // index after each successful advance
  };
  using enum MovementPath::PathTypes;
  const Case cases[] = {
      {3, linear, 0, 1, {0, 1, 2, 2, 2}},
      {3, loop, 0, 1, {0, 1, 2, 2, 2}},           // a loop with +1 rests at the end too
      {4, linear, 2, -1, {2, 1, 0, 1, 2, 3, 3}},  // turned round at 0
      {4, loop, 0, 2, {0, 2, 0, 2}},              // 0 + 2 + 2 reaches the count: back to 0
      {5, loop, 1, 3, {1, 4, 4}},
      {1, linear, 0, 1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    MovementPath& path = Path(std::vector<Vec2>(static_cast<std::size_t>(c.count)), c.type);
    path.movingTo = c.movingTo;
    path.movementDirection = c.direction;
    auto cursor = path.GetNextPathPoint();
    EXPECT_EQ(cursor.Current(), nullptr);
    for (int expected : c.visits) {
      ASSERT_TRUE(cursor.MoveNext());
      EXPECT_EQ(path.movingTo, expected);
      EXPECT_EQ(cursor.Current(), &PointOf(path, expected));
    }
  }
}

TEST_F(Movers, EmptyPathNeverHasAPointAndResetIsRefused) {
  MovementPath& path = Path({});
  auto cursor = path.GetNextPathPoint();
  EXPECT_FALSE(cursor.MoveNext());
  path.PathSequence.emplace_back(&Engine().CreateObject("Late"));  // no revival
  EXPECT_FALSE(cursor.MoveNext());
  EXPECT_EQ(cursor.Current(), nullptr);
  EXPECT_THROW(cursor.Reset(), std::logic_error);
}

TEST_F(Movers, AnIndexOffTheListEndsTheWalk) {
  // A negative loop step is outside the model; it must not read past the list.
  MovementPath& path = Path({{0, 0}, {1, 0}, {2, 0}}, MovementPath::PathTypes::loop);
  path.movingTo = 1;
  path.movementDirection = -2;
  auto cursor = path.GetNextPathPoint();
  ASSERT_TRUE(cursor.MoveNext());
  EXPECT_FALSE(cursor.MoveNext());
  EXPECT_FALSE(cursor.MoveNext());
}

TEST_F(Movers, TravelsEveryPointAndRestsAtTheLast) {
  for (auto type : {MovementPath::PathTypes::linear, MovementPath::PathTypes::loop}) {
    MovementPath& path = Path({{100, 100}, {1100, 100}, {1100, 1100}}, type);
    FollowPath& follower = Follower(&path);
    follower.Speed = 20;  // world units a second: 2 a frame
    Engine().RunFrame();
    EXPECT_AT(follower.Object().WorldPosition(), (Vec2{100, 100}));  // placed at creation
    follower.bStart = true;
    float longest = 0;
    Vec2 before = follower.Object().WorldPosition();
    for (int i = 0; i < 40; ++i) {
      Engine().RunFrame();
      longest = std::max(longest, Distance(before, follower.Object().WorldPosition()));
      before = follower.Object().WorldPosition();
    }
    EXPECT_AT(follower.Object().WorldPosition(), (Vec2{1100, 1100}));
    EXPECT_EQ(path.movingTo, 2);
    EXPECT_LE(longest, 2 * kWorldUnit + 1e-2f);  // never more than Speed x frame time
  }
}

TEST_F(Movers, IdleUntilStarted) {
  MovementPath& path = Path({{100, 200}, {1000, 0}});
  FollowPath& follower = Follower(&path, {500, 500});
  Engine().RunFrames(50);
  EXPECT_AT(follower.Object().WorldPosition(), (Vec2{100, 200}));
  EXPECT_EQ(path.movingTo, 0);
}

TEST_F(Movers, SinglePointPath) {
  MovementPath& path = Path({{300, 400}});
  FollowPath& follower = Follower(&path);
  follower.bStart = true;
  Engine().RunFrames(20);
  EXPECT_AT(follower.Object().WorldPosition(), (Vec2{300, 400}));
}

TEST_F(Movers, ArrivalRadius) {
  struct Case {
    float radius;
    int expectedIndex;  // where the cursor stands after the run
    Vec2 expectedAt;
  };
  // Radius 0 never counts as arrival (strictly less than): the follower stays
  // on the first point and the cursor never moves on.
  const Case cases[] = {{0.0f, 0, {0, 0}}, {0.1f, 2, {2000, 0}}, {100.0f, 2, {2000, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    MovementPath& path = Path({{0, 0}, {1000, 0}, {2000, 0}});
    FollowPath& follower = Follower(&path);
    follower.MaxDistanceToGoal = c.radius;
    follower.Speed = 5;
    follower.bStart = true;
    Engine().RunFrames(200);
    EXPECT_EQ(path.movingTo, c.expectedIndex);
    EXPECT_AT(follower.Object().WorldPosition(), c.expectedAt);
  }
}

TEST_F(Movers, DefaultsCountInWorldUnits) {
  // Speed 1 and radius 0.1 world units (26.01 canvas units); a lerp's speed is
  // a plain rate, t = 0.1 a frame, so a default lerp covers a tenth of what is
  // left each frame.
  struct Case {
    FollowPath::MovementType type;
    float xAfterOneFrame;
    int framesToArrive;  // at the middle point, counted from leaving the first
  };
  // Towards: 26.01 a frame; after 37 frames 37.9 are left, after 38 frames
  // 11.6, inside the radius. Lerp: 1000 x 0.9^34 = 27.8 is still outside,
  // 0.9^35 = 25.0 inside.
  const Case cases[] = {{FollowPath::MovementType::MoveTowards, 0.1f * kWorldUnit, 38},
                        {FollowPath::MovementType::LerpTowards, 100, 35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    MovementPath& path = Path({{0, 0}, {1000, 0}, {1000, 1000}});
    FollowPath& follower = Follower(&path);
    follower.Type = c.type;
    Engine().RunFrame();
    follower.bStart = true;
    Engine().RunFrame();  // on the first point already: heads for the middle one
    ASSERT_EQ(path.movingTo, 1);
    Engine().RunFrame();
    EXPECT_NEAR(follower.Object().WorldPosition().x, c.xAfterOneFrame, 1e-3f);
    int frames = 1;
    while (path.movingTo == 1 && frames < 1000) {
      Engine().RunFrame();
      ++frames;
    }
    EXPECT_EQ(frames, c.framesToArrive);
  }
}

TEST_F(Movers, LerpLandsWhenTheFractionReachesOne) {
  MovementPath& path = Path({{0, 0}, {800, 600}});
  FollowPath& follower = Follower(&path);
  follower.Type = FollowPath::MovementType::LerpTowards;
  follower.MaxDistanceToGoal = 0;
  Engine().RunFrame();
  path.movingTo = 1;  // as if the first point had been reached
  follower.pointInPath->MoveNext();
  follower.bStart = true;
  follower.Speed = 5;  // t = 0.5 a frame: halfway
  Engine().RunFrame();
  EXPECT_AT(follower.Object().WorldPosition(), (Vec2{400, 300}));
  follower.Speed = 30;  // t = 3, clamped to 1: on the point
  Engine().RunFrame();
  EXPECT_AT(follower.Object().WorldPosition(), (Vec2{800, 600}));
}

TEST_F(Movers, FollowsAPointThatMoves) {
  MovementPath& path = Path({{0, 0}});
  FollowPath& follower = Follower(&path);
  follower.Speed = 1000;
  Engine().RunFrame();
  follower.bStart = true;
  PointOf(path, 0).SetWorldPosition({700, -300});  // a screen moves the end point
  Engine().RunFrame();
  EXPECT_AT(follower.Object().WorldPosition(), (Vec2{700, -300}));
}

TEST_F(Movers, FollowersOfOnePathShareItsIndex) {
  MovementPath& path = Path({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
  FollowPath& first = Follower(&path);
  Engine().RunFrame();  // first takes its cursor on point 0 ...
  FollowPath& second = Follower(&path);
  Engine().RunFrame();  // ... and so does second
  for (FollowPath* f : {&first, &second}) {
    f->MaxDistanceToGoal = 0.5f;
    f->Speed = 1000;
  }
  first.bStart = true;
  Engine().RunFrame();  // first is on point 0 already: index -> 1
  EXPECT_EQ(path.movingTo, 1);
  second.bStart = true;
  first.bStart = false;
  Engine().RunFrame();  // second still heads for point 0, arrives: index -> 2
  EXPECT_EQ(path.movingTo, 2);
  EXPECT_EQ(second.pointInPath->Current(), &PointOf(path, 2));  // second skipped point 1
  EXPECT_EQ(first.pointInPath->Current(), &PointOf(path, 1));
}

TEST_F(Movers, MissingPathOrPointsLeaveThePanelWherePlaced) {
  engine::Log::Clear();
  FollowPath& lost = Follower(nullptr, {400, 400});
  lost.bStart = true;
  Engine().RunFrames(5);
  EXPECT_AT(lost.Object().WorldPosition(), (Vec2{400, 400}));
  EXPECT_EQ(qmtest::LogLineCount("Movement Path cannot be null, I must have a path to follow."), 1);

  engine::Log::Clear();
  MovementPath& empty = Path({});
  FollowPath& idle = Follower(&empty, {400, 400});
  idle.bStart = true;
  Engine().RunFrames(5);
  EXPECT_AT(idle.Object().WorldPosition(), (Vec2{400, 400}));
  EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(Movers, ADestroyedPointStopsTheFollower) {
  MovementPath& path = Path({{0, 0}, {1000, 0}});
  FollowPath& follower = Follower(&path);
  follower.MaxDistanceToGoal = 0;
  follower.bStart = true;
  Engine().RunFrame();
  Engine().Destroy(PointOf(path, 0));
  Engine().RunFrames(3);  // no dereference of the gone point
  EXPECT_EQ(follower.pointInPath->Current(), nullptr);
}

}  // namespace
