// The window backend tells the engine what machine it runs on, for the
// advert layer's device rule.

#include <SDL.h>
#include <gtest/gtest.h>

#include "WindowFixture.h"

namespace {

class DeviceHardware : public qmtest::WindowFixture {};

TEST_F(DeviceHardware, TheWindowBackendFillsProcessorGraphicsAndMemoryFromTheMachine) {
  const engine::DeviceInfo& device = App().Device();
  const engine::DeviceInfo headless;
  EXPECT_EQ(device.systemMemoryMB, SDL_GetSystemRAM());
  EXPECT_NE(device.graphicsDeviceName, headless.graphicsDeviceName);  // the renderer's own name
  EXPECT_FALSE(device.graphicsDeviceName.empty());
  EXPECT_FALSE(device.processorType.empty());
}

}  // namespace
