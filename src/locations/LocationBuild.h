#pragma once

// The fourteen location files, one builder each; the world tables call them
// in Num order.

#include "catalogs/FD.h"
#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "locations/LocationsData.h"
#include "model/Location.h"

namespace LocationBuild {

Location Location01();
Location Location02();
Location Location03();
Location Location04();
Location Location05();
Location Location06();
Location Location07();
Location Location08();
Location Location09();
Location Location10();
Location Location11();
Location Location12();
Location Location13();
Location Location14();

}  // namespace LocationBuild
