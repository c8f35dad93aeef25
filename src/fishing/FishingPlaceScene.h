#pragma once
// The fishing place scene's builder.

namespace engine {
class Engine;
class GameObject;
}

// Builds every object of "3_FishingPlace" with its controllers.
void BuildFishingPlace(engine::Engine& engine);

// Canvas units the water panel (the cast points' origin) lies below the
// canvas centre at a screen ratio (height / width).
float FishingPlaceWaterPanelDrop(float screenRatio);

// The catch's and the place clocks' elements, added under the scene's root
// after its own (FishingCatchScene.cpp).
void BuildCatchElements(engine::GameObject& root);
