#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "engine/Log.h"
#include "shell/ui/FollowPath.h"
#include "shell/ui/MovementPath.h"

namespace {

using engine::Vec2;

struct Spot final : Placement {
  explicit Spot(Vec2 at = {}) : world(at) {}
  Vec2 WorldPosition() const override { return world; }
  void SetWorldPosition(Vec2 p) override { world = p; }
  Vec2 LocalPosition() const override { return world; }
  void SetLocalPosition(Vec2 p) override { world = p; }
  Vec2 world;
};

float Distance(Vec2 a, Vec2 b) { return std::sqrt(SquaredLength(a - b)); }

// A path over its own points, which stay put while the path lives.
struct Route {
  explicit Route(std::vector<Vec2> at, MovementPath::PathTypes type = MovementPath::PathTypes::linear) {
    for (Vec2 p : at) points.emplace_back(p);
    for (const Spot& s : points) path.PathSequence.push_back(&s);
    path.PathType = type;
  }
  std::deque<Spot> points;
  MovementPath path;
};

TEST(MoveTowards, NeverPassesTheTarget) {
  struct Case {
    Vec2 from, to;
    float step;
    Vec2 expected;
  };
  const Case cases[] = {
      {{0, 0}, {3, 4}, 1, {0.6f, 0.8f}},   // along the line, by the step
      {{0, 0}, {3, 4}, 5, {3, 4}},         // exactly the distance: on the point
      {{0, 0}, {3, 4}, 50, {3, 4}},        // more than the distance: on the point, not past
      {{2, 2}, {2, 2}, 0, {2, 2}},         // already there
      {{2, 2}, {2, 2}, -1, {2, 2}},
      {{0, 0}, {0, 10}, 0, {0, 0}},        // no step, no move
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

TEST(PointCursor, SharedIndexSequences) {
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
      {3, loop, 0, 1, {0, 1, 2, 2, 2}},      // a loop with +1 rests at the end too
      {4, linear, 2, -1, {2, 1, 0, 1, 2, 3, 3}},  // turned round at 0
      {4, loop, 0, 2, {0, 2, 0, 2}},        // 0 + 2 + 2 reaches the count: back to 0
      {5, loop, 1, 3, {1, 4, 4}},
      {1, linear, 0, 1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Route route(std::vector<Vec2>(c.count));
    route.path.PathType = c.type;
    route.path.movingTo = c.movingTo;
    route.path.movementDirection = c.direction;
    auto cursor = route.path.GetNextPathPoint();
    EXPECT_EQ(cursor.Current(), nullptr);
    for (int expected : c.visits) {
      ASSERT_TRUE(cursor.MoveNext());
      EXPECT_EQ(route.path.movingTo, expected);
      EXPECT_EQ(cursor.Current(), &route.points[expected]);
    }
  }
}

TEST(PointCursor, EmptyPathNeverHasAPointAndResetIsRefused) {
  MovementPath path;
  auto cursor = path.GetNextPathPoint();
  EXPECT_FALSE(cursor.MoveNext());
  path.PathSequence.push_back(nullptr);  // points added later do not revive it
  EXPECT_FALSE(cursor.MoveNext());
  EXPECT_EQ(cursor.Current(), nullptr);
  EXPECT_THROW(cursor.Reset(), std::logic_error);
}

TEST(PointCursor, AnIndexOffTheListEndsTheWalk) {
  // A negative loop step is outside the model; it must not read past the list.
  Route route({{0, 0}, {1, 0}, {2, 0}}, MovementPath::PathTypes::loop);
  route.path.movingTo = 1;
  route.path.movementDirection = -2;
  auto cursor = route.path.GetNextPathPoint();
  ASSERT_TRUE(cursor.MoveNext());
  EXPECT_FALSE(cursor.MoveNext());
  EXPECT_FALSE(cursor.MoveNext());
}

// Runs a number of frames of dt each.
void RunFrames(FollowPath& follower, Spot& panel, int frames, float dt = 0.1f) {
  for (int i = 0; i < frames; ++i) follower.Update(panel, dt);
}

TEST(FollowPath, TravelsEveryPointAndRestsAtTheLast) {
  for (auto type : {MovementPath::PathTypes::linear, MovementPath::PathTypes::loop}) {
    Route route({{0, 0}, {10, 0}, {10, 10}}, type);
    Spot panel({-50, -50});
    FollowPath follower;
    follower.MyPath = &route.path;
    follower.Speed = 20;
    follower.Start(panel);
    EXPECT_EQ(panel.world, (Vec2{0, 0}));  // placed on the first point at creation
    follower.bStart = true;
    float longest = 0;
    Vec2 before = panel.world;
    for (int i = 0; i < 40; ++i) {
      follower.Update(panel, 0.1f);
      longest = std::max(longest, Distance(before, panel.world));
      before = panel.world;
    }
    EXPECT_EQ(panel.world, (Vec2{10, 10}));
    EXPECT_EQ(route.path.movingTo, 2);
    EXPECT_LE(longest, 2.0f + 1e-5f);  // never more than Speed * dt in a frame
  }
}

TEST(FollowPath, IdleUntilStarted) {
  Route route({{1, 2}, {10, 0}});
  Spot panel({5, 5});
  FollowPath follower;
  follower.MyPath = &route.path;
  follower.Start(panel);
  RunFrames(follower, panel, 50);
  EXPECT_EQ(panel.world, (Vec2{1, 2}));
  EXPECT_EQ(route.path.movingTo, 0);
}

TEST(FollowPath, SinglePointPath) {
  Route route({{3, 4}});
  Spot panel;
  FollowPath follower;
  follower.MyPath = &route.path;
  follower.Start(panel);
  follower.bStart = true;
  RunFrames(follower, panel, 20);
  EXPECT_EQ(panel.world, (Vec2{3, 4}));
}

TEST(FollowPath, ArrivalRadius) {
  struct Case {
    float radius;
    int expectedIndex;  // where the cursor stands after the run
    Vec2 expectedAt;
  };
  // Radius 0 never counts as arrival (strictly less than): the follower stays
  // on the first point and the cursor never moves on.
  const Case cases[] = {{0.0f, 0, {0, 0}}, {0.1f, 2, {20, 0}}, {100.0f, 2, {20, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    Route route({{0, 0}, {10, 0}, {20, 0}});
    Spot panel;
    FollowPath follower;
    follower.MyPath = &route.path;
    follower.MaxDistanceToGoal = c.radius;
    follower.Speed = 5;
    follower.Start(panel);
    follower.bStart = true;
    RunFrames(follower, panel, 200);
    EXPECT_EQ(route.path.movingTo, c.expectedIndex);
    EXPECT_EQ(panel.world, c.expectedAt);
  }
}

TEST(FollowPath, LerpLandsWhenTheFractionReachesOne) {
  Route route({{0, 0}, {8, 6}});
  Spot panel;
  FollowPath follower;
  follower.MyPath = &route.path;
  follower.Type = FollowPath::MovementType::LerpTowards;
  follower.Start(panel);
  route.path.movingTo = 1;  // as if the first point had been reached
  follower.pointInPath->MoveNext();
  follower.bStart = true;
  follower.Speed = 5;
  follower.Update(panel, 0.1f);  // t = 0.5: halfway
  EXPECT_EQ(panel.world, (Vec2{4, 3}));
  follower.Speed = 30;
  follower.Update(panel, 0.1f);  // t = 3, clamped to 1: on the point
  EXPECT_EQ(panel.world, (Vec2{8, 6}));
}

TEST(FollowPath, FollowsAPointThatMoves) {
  Route route({{0, 0}});
  Spot panel;
  FollowPath follower;
  follower.MyPath = &route.path;
  follower.Speed = 100;
  follower.Start(panel);
  follower.bStart = true;
  route.points[0].world = {7, -3};  // a screen moves the end point for its aspect
  follower.Update(panel, 0.1f);
  EXPECT_EQ(panel.world, (Vec2{7, -3}));
}

TEST(FollowPath, FollowersOfOnePathShareItsIndex) {
  Route route({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  Spot a, b;
  FollowPath first, second;
  first.MyPath = second.MyPath = &route.path;
  first.MaxDistanceToGoal = second.MaxDistanceToGoal = 0.5f;
  first.Speed = second.Speed = 100;
  first.Start(a);
  second.Start(b);
  first.bStart = second.bStart = true;
  first.Update(a, 0.1f);  // a arrives on point 0: index -> 1
  EXPECT_EQ(route.path.movingTo, 1);
  second.Update(b, 0.1f);  // b heads for point 0 still, arrives: index -> 2
  EXPECT_EQ(route.path.movingTo, 2);
  EXPECT_EQ(second.pointInPath->Current(), &route.points[2]);  // b skipped point 1
  EXPECT_EQ(first.pointInPath->Current(), &route.points[1]);
}

TEST(FollowPath, MissingPathOrPointsLeaveThePanelWherePlaced) {
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  Spot panel({4, 4});
  FollowPath lost;
  lost.Start(panel);
  lost.bStart = true;
  RunFrames(lost, panel, 5);
  EXPECT_EQ(panel.world, (Vec2{4, 4}));
  ASSERT_EQ(engine::Log::Lines().size(), 1u);
  EXPECT_EQ(engine::Log::Lines()[0], "Movement Path cannot be null, I must have a path to follow.");

  engine::Log::Clear();
  MovementPath empty;
  FollowPath idle;
  idle.MyPath = &empty;
  idle.Start(panel);
  idle.bStart = true;
  RunFrames(idle, panel, 5);
  EXPECT_EQ(panel.world, (Vec2{4, 4}));
  EXPECT_TRUE(engine::Log::Lines().empty());
}

}  // namespace
