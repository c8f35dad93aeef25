#include <gtest/gtest.h>

#include "fishing/FishingPlaceScene.h"
#include "locations/LocationsData.h"
#include "shell/GameManager.h"
#include "shell/ui/WorldUnits.h"
#include "support/FreshUserData.h"

namespace {

// The cast points sit on a water panel below the canvas centre; one world
// unit is 1800 / 6.92 canvas units. A marker's canvas y from the centre:
float MarkerY(int row, float ratio) {
  GameManager::fScreenRatio = ratio;
  return static_cast<float>(LocationsData::GetScreenY(row)) - FishingPlaceWaterPanelDrop(ratio);
}

class Geometry : public FreshUserData {
 protected:
  Geometry() { LocationsData::LoadCurrentLocation(); }
  ~Geometry() override { GameManager::fScreenRatio = 0; }
};

TEST_F(Geometry, EveryRowIsAboveTheShoreAndTheHighCeilingLiesBetweenTheFarRows) {
  const float shore = -2.5f * kWorldUnit;
  const float ceiling = -0.6f * kWorldUnit;
  // One ratio inside each band and one on each band's lower edge.
  for (float ratio : {1.333f, 1.5f, 1.6f, 1.7f, 1.778f, 1.9f, 2.0f, 2.1f, 2.222f, 2.333f}) {
    SCOPED_TRACE(ratio);
    for (int row = 0; row < 5; ++row) EXPECT_GE(MarkerY(row, ratio) - shore, 30.0f) << "row " << row;
    EXPECT_LT(MarkerY(1, ratio), ceiling);
    EXPECT_GT(MarkerY(0, ratio), ceiling);
  }
}

TEST_F(Geometry, AMarkersOwnScreenPointResolvesToItsRow) {
  // Home's column 9 is water in every row, so no land probe moves the row.
  for (float ratio : {1.6f, 16.0f / 9.0f, 2.0f, 20.0f / 9.0f}) {
    SCOPED_TRACE(ratio);
    const int width = 1080;
    const int height = static_cast<int>(1080 * ratio);
    for (int row = 0; row < 5; ++row) {
      const engine::Vec2 screen{540, static_cast<float>(height) / 2 + MarkerY(row, ratio)};
      EXPECT_EQ(LocationsData::GetFishingPoint(screen, 0, width, height).MapY, row) << "row " << row;
    }
  }
}

TEST(WorldUnit, TheScrollCoversTheTwelveColumnShifts) {
  EXPECT_NEAR(6.92f * kWorldUnit, 12 * 150.0f, 1e-2f);
}

}  // namespace
