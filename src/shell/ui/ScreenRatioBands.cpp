/*
 * The strict tests run from the tallest limit down, so a ratio of exactly 1.5 gives band 4.
 */
#include "shell/ui/ScreenRatioBands.h"

namespace ScreenRatioBands {

int Band(float screenRatio) {
  const double ratio = screenRatio;
  if (ratio > 2.1) return 0;
  if (ratio > 1.9) return 1;
  if (ratio > 1.7) return 2;
  if (screenRatio > 1.5f) return 3;
  return 4;
}

}  // namespace ScreenRatioBands
