#pragma once

// The game's one list of pictures and sound clips. The asset generator
// (tools/assets) draws and synthesises exactly these, the build writes them
// with a manifest beside the program, and the tests hold the code's picture
// and clip names against it. A screen that shows a new picture adds it here.
//
// Sizes are pixels, and a picture is as large as the biggest box that draws
// it on the 1080 x 1920 reference canvas, so it is never scaled up.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

enum class Kind {
  Fish,        // a catch, one per species id
  Gear,        // rods, reels, lures, chairs, baskets, transports, gear singles
  Bait,        // baits and groundbait bags
  Flag,        // a language's flag
  Background,  // a whole-screen picture
  Panel,       // a nine-slice panel or button
  Icon,        // small single pictures: prizes, tabs, hints, travel modes
  Frames,      // one frame of an animation
  Particle,    // the picture a particle effect throws
};
std::string_view KindName(Kind kind);

// How the generator draws a picture: the drawing routine and its numbers.
// `id` is the catalog id or the element number; `a`, `b`, `c` are colours
// (0xRRGGBB) or routine-specific values.
enum class Recipe {
  Fish, Rod, Reel, Lure, Bait, Groundbait, Chair, Basket, Transport, Single,
  Flag, FishingBackdrop, SceneBackdrop, Logo, Panel, Prize, PrizeBadge, BigMessage,
  SymbolButton, Symbol, MapField, HintHand, Gauge, GaugeNeedle, TravelIcon, Switch, RodFrame,
  FloatFrame, ReelHandleFrame, CastDot, RestParticle, LevelUpParticle,
  CastFlight, SplashFrame, WaterRipple, LookIcon,
};

// The pictures of the LookIcon recipe, by `id`.
enum class LookIcon { Coin, Pearl, Envelope, Pin, Bubble };

struct NineSlice {
  int left = 0, bottom = 0, right = 0, top = 0;  // border widths in pixels
  bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Picture {
  std::string name;
  Kind kind;
  int width;
  int height;
  Recipe recipe;
  int id = 0;
  std::uint32_t a = 0, b = 0, c = 0;
  NineSlice border;  // Panel pictures only
};

// The frames an image with an animator shows while one of its parameters is
// set; every frame is a picture of its own (Kind::Frames).
struct Animation {
  std::string sprite;  // the image's own picture, shown when no parameter is set
  std::string state;   // the animator parameter
  std::vector<std::string> frames;
  float fps;
  bool loop;
};

// A particle effect's look: which picture it throws, how many at once and
// how they move (canvas units, seconds).
struct ParticleLook {
  std::string effect;  // the scene object's name
  std::string sprite;
  int count;
  float lifetime;
  float riseSpeed;
  float spread;
};

enum class ClipKind { Effect, Music, Loop };
std::string_view ClipKindName(ClipKind kind);

struct Clip {
  std::string name;
  ClipKind kind;
  double seconds;  // exact length of the file: a whole number of samples
  int recipe;      // the generator's routine, by kind
  int bpm = 0;     // music only: tempo and whole 4/4 bars, which fix the length
  int bars = 0;
  long Samples() const;
};

// Body plans of the catches; each draws its own outline, fins and tail.
enum class Plan {
  Carp, Bream, Perch, Pike, Gar, Salmon, Cod, Catfish, Sturgeon, Eel, Flatfish, Ray,
  Shark, Billfish, Tuna, Reef, Forage,
  Frog, Crayfish, Crab, Shrimp, Lobster, Squid,
};

// Markings over the body, any combination.
enum Mark : unsigned {
  kBars = 1u << 0,
  kSpots = 1u << 1,
  kStripes = 1u << 2,
  kMottled = 1u << 3,
  kEyeSpot = 1u << 4,
  kLateralLine = 1u << 5,
  kScales = 1u << 6,
  kBigScales = 1u << 7,  // a mirror carp's few large scales
};

// Features a plan shows only for some species.
enum Extra : unsigned {
  kBarbels = 1u << 0,
  kSailDorsal = 1u << 1,
  kAdipose = 1u << 2,
  kFinlets = 1u << 3,
  kBigMouth = 1u << 4,
  kRoundTail = 1u << 5,
  kRedEye = 1u << 6,
  kLongDorsal = 1u << 7,
  kHammerHead = 1u << 8,
  kSpines = 1u << 9,
  kBluntHead = 1u << 10,
  kLongSnout = 1u << 11,
};

// One art row per fish id: the species' real look.
struct FishLook {
  int id;
  Plan plan;
  float height;  // body height over body length
  std::uint32_t back, flank, belly, fins;
  unsigned marks;
  std::uint32_t markColor;
  unsigned extras = 0;
  std::uint32_t head = 0;  // a head colour of its own (spawning salmon); 0 for none
};

const std::vector<Picture>& Pictures();
const std::vector<Clip>& Clips();
const std::vector<Animation>& Animations();
const std::vector<ParticleLook>& Particles();
std::span<const FishLook> FishLooks();

// The whole-screen pictures also come at half size, "<name>.half.png": a
// window that draws the canvas at half scale or less (540 x 960 and
// smaller) loads that copy, a quarter of the pixels to decode and hold.
// PNG cannot be decoded at a smaller scale, so the copy is a file of its own.
bool HasHalfCopy(const Picture& picture);
// The half copy's size: each side halved, rounded up.
inline int HalfSide(int side) { return (side + 1) / 2; }

// Null when the catalogue has no such name.
const Picture* FindPicture(std::string_view name);
const Clip* FindClip(std::string_view name);
const FishLook* FindFishLook(int id);

// The fishing place's background: the visible canvas width plus the full
// scroll range of the backdrop, from the fishing scene's own constants, and
// the reference canvas's height, so the water's touch rows (measured from
// the bottom) sit where the fishing point expects them.
struct FishingBackdropSize {
  static int Width();
  static constexpr int kHeight = 1920;  // the reference canvas; the scene stretches it to taller screens
};

// Canvas sizes the pictures are made for.
inline constexpr int kCanvasWidth = 1080;
inline constexpr int kTallestCanvas = 2520;
// The other scenes' backgrounds reach past the tallest canvas, as the screens lay them out.
inline constexpr int kSceneBackdropHeight = 2600;
inline constexpr int kSampleRate = 44100;

// The 37 language codes with flags, in the menu's ring order, with their
// flag picture names ("EN" -> "flagGb").
struct LanguageFlag {
  std::string_view code;
  std::string_view sprite;
};
std::span<const LanguageFlag> LanguageFlags();

}  // namespace assets
