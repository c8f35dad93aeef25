#pragma once

#include <array>

#include "model/Location.h"

// World 2's seven locations, ids 8 to 14; element i has Num i + 1.
class LocationsData2 {
 public:
  // Built in full on the first call and never rebuilt; every call returns the
  // same records (the locations service fills their fish lists in place).
  static std::array<Location, 7>& LocArray();
};
