#pragma once
// The fishing place scene's builder.

#include <string_view>

namespace engine {
class Engine;
class GameObject;
}

// Builds every object of "3_FishingPlace" with its controllers.
void BuildFishingPlace(engine::Engine& engine);

// Canvas units the water panel (the cast points' origin) lies below the
// canvas centre at a screen ratio (height / width).
float FishingPlaceWaterPanelDrop(float screenRatio);

// The rod-off button's canvas y at a screen ratio, before its lift.
float FishingPlaceRodOffY(float screenRatio);
// How far the rod-off and the reel button stand above their places: the
// banner's strip, and on short screens as much more as keeps them clear of
// the player panel's bottom row. The hints that point at them rise alike.
float FishingPlaceRodOffLift(const engine::Engine& engine, float screenRatio);
float FishingPlaceReelLift(const engine::Engine& engine);
// How far the rod in hand stands above its place at canvas y `rodY` (from
// the centre): as much as keeps its butt and reel, at its picture's lower
// edge, clear of the player panel's bottom row; 0 where they already are.
float FishingPlaceRodLift(const engine::Engine& engine, float rodY);

// The keep button on the catch panel: its centre's x and its width beside
// the release button, and beside the bait button when the catch can become bait.
inline constexpr float kTakeFishX = 144, kTakeFishW = 373;
inline constexpr float kTakeFishBesideBaitX = 180, kTakeFishBesideBaitW = 300;

// The catch's and the place clocks' elements, added under the scene's root
// after its own (FishingCatchScene.cpp).
void BuildCatchElements(engine::GameObject& root);

// The root of the tutorial's hint hands, made when the place sets up, after
// the player panel, so the hands lie above it (FishingCatchScene.cpp).
inline constexpr std::string_view kHintRootName = "FishingHints";
engine::GameObject& BuildHintHands(engine::Engine& engine);
