#pragma once

// The catalogue's rows for the finished look of the screens: the family of
// buttons every screen wears, the money and message icons, the map pins and
// the home's room. Kept apart from the catalogue's other rows so each family
// reads on its own page.

#include <vector>

#include "assets/AssetCatalog.h"

namespace assets {

void AddLookPictures(std::vector<Picture>& pictures);

}  // namespace assets
