// The panel's shell in a play scene: panels and tabs, the top bar, badges,
// toast, message log, big message, the way back and taking a rod.

#include <gtest/gtest.h>

#include "panel/PanelFixture.h"

namespace {

using qmtest::PanelScene;

TEST_F(PanelScene, BuildsIntoThePlaySceneAndHoldsBothSlots) {
  Enter();
  EXPECT_TRUE(Shown("panelBottomIcons"));
  EXPECT_FALSE(Shown("panelsArea/panelPersona"));
  EXPECT_EQ(TextAt("panelsArea/panelRods/lblRods"), T("FISHING_GEAR"));
}

}  // namespace
