#include "locations/LocationsData1.h"

#include "locations/LocationBuild.h"

std::array<Location, 7>& LocationsData1::LocArray() {
  // A function-local static: built on first use, whatever the order in which
  // other translation units start up, and published only once complete.
  static std::array<Location, 7> table = {
      LocationBuild::Location01(), LocationBuild::Location02(), LocationBuild::Location03(),
      LocationBuild::Location04(), LocationBuild::Location05(), LocationBuild::Location06(),
      LocationBuild::Location07(),
  };
  return table;
}
