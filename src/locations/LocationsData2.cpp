#include "locations/LocationsData2.h"

#include "locations/LocationBuild.h"

std::array<Location, 7>& LocationsData2::LocArray() {
  // A function-local static: built on first use, whatever the order in which
  // other translation units start up, and published only once complete.
  static std::array<Location, 7> table = {
      LocationBuild::Location08(), LocationBuild::Location09(), LocationBuild::Location10(),
      LocationBuild::Location11(), LocationBuild::Location12(), LocationBuild::Location13(),
      LocationBuild::Location14(),
  };
  return table;
}
