#pragma once

// How the fishing place's moving pictures are shaped, shared by the asset
// generator (which draws them) and the game (which hangs the line on them):
// the rod in hand's animation states and poses, where its tip lies in each
// frame, and where the float meets the water.

#include <string_view>

namespace assets {

// An animator state: its parameter, frame count, speed and whether it repeats.
struct AnimState {
  const char* state;
  int frames;
  float fps;
  bool loop;
};

// The rod in hand's states, numbered from 1 in this order (0 is its still picture).
inline constexpr AnimState kRodStates[] = {
    {"Taked", 1, 1, false}, {"DoCast", 8, 20, false}, {"Wait", 1, 1, false},
    {"Bite1", 4, 12, true}, {"Bite2", 4, 10, true},   {"PullEmpty", 4, 10, true},
};
// The state's number (1..6), 0 for a name that is no rod state.
int RodStateNumber(std::string_view state);

// The rod picture: the butt near the bottom middle, the blank reaching up,
// with room on both sides for the cast's swing.
inline constexpr int kRodFrameW = 480, kRodFrameH = 960;

// A rod's pose: `lift` its lean in radians (0 upright, toward the water for
// more), `bend` the blank's curve, `tipNod` the last part's quiver.
struct RodBend {
  double lift = 0.02;
  double bend = 0.02;
  double tipNod = 0;
};
// The pose of frame `frame` (1..n; 0 for the still picture) of state `state`
// (RodStateNumber) for rod type `type` (0 feeder, 1 float, 2 spinning).
RodBend RodPoseOf(int type, int state, int frame);

// A point of the blank, `t` from 0 (butt) to 1 (tip), in pixels of a w x h
// picture, y down.
struct PicturePoint {
  double x = 0, y = 0;
};
PicturePoint RodPoint(int w, int h, int type, const RodBend& pose, double t);

// The float: its picture's size and the share of its height, from the top,
// at which it meets the water.
inline constexpr int kFloatW = 80, kFloatH = 200;
inline constexpr double kFloatWaterLine = 0.66;

}  // namespace assets
