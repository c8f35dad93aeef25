#include "assets/LookPictures.h"

namespace assets {

namespace {

// The Panel recipe's look numbers (see the catalogue's nine-slice rows).
constexpr std::uint32_t kButtonLook = 1;
constexpr NineSlice kButtonBorder{56, 52, 56, 52};

struct ButtonSpec {
  const char* name;
  std::uint32_t face, rim;
};

// Buttons with a caption beside the coloured ones of the catalogue
// ("Button" gold goes somewhere, "sBtnGreen" goes on, "sVideo" plays a video).
constexpr ButtonSpec kButtons[] = {
    {"sBtnCream", 0xFFF3D6, 0xB08A3A},  // a choice among several, as the shop's departments
    {"sBtnGrey", 0xDDE2E6, 0x6A747E},   // back, no: turns away without harm
    {"sBtnSky", 0xD6ECFA, 0x3A7AAE},    // the map's region switch
};

struct IconSpec {
  const char* name;
  int w, h;
  LookIcon icon;
};

constexpr IconSpec kIcons[] = {
    {"sCoin", 96, 96, LookIcon::Coin},             // beside every sum of money
    {"sPearl", 96, 96, LookIcon::Pearl},           // beside every count of pearls
    {"sIconMessages", 205, 200, LookIcon::Envelope},  // the bottom row's messages
    {"sMapMarker", 160, 160, LookIcon::Pin},       // a place on the map, tinted by its state
};

}  // namespace

void AddLookPictures(std::vector<Picture>& p) {
  for (const ButtonSpec& b : kButtons) {
    p.push_back(Picture{b.name, Kind::Panel, 192, 120, Recipe::Panel, 0, b.face, b.rim, kButtonLook, kButtonBorder});
  }
  for (const IconSpec& i : kIcons) {
    p.push_back(Picture{i.name, Kind::Icon, i.w, i.h, Recipe::LookIcon, static_cast<int>(i.icon), 0, 0, 0, {}});
  }
  // The badge bubble: a pill whose round ends keep their size as it widens.
  p.push_back(Picture{"sBadge", Kind::Panel, 104, 96, Recipe::LookIcon, static_cast<int>(LookIcon::Bubble), 0, 0, 0,
                      {46, 44, 46, 44}});
}

}  // namespace assets
