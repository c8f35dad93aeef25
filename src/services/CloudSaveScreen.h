#pragma once

// What the cloud save asks of the screen that carries its buttons (the
// base): the save and load buttons stop and start answering around a
// transfer, and a restored record is shown on the page.

#include "shell/ScreenLink.h"

class CloudSaveScreen {
 public:
  virtual void HideSaveLoadButtons() = 0;
  virtual void ShowSaveLoadButtons() = 0;
  // The title and button texts are written again from the live record.
  virtual void UpdatePage() = 0;

  // The base screen, when one is live.
  static inline ScreenLink<CloudSaveScreen> Screen;

 protected:
  ~CloudSaveScreen() = default;
};
