// Reading the asset folder's manifest.json: the pictures with their sizes
// and nine-slice borders, the clips with their lengths, the animations and
// the particle effects. The file comes from outside the program, so it is
// read through the bounded reader (a FIFO, a device or a huge file is refused
// unread) and every number is checked inside its range before it is
// converted: a width of 4748364869 or 1e300 must never become some other int.

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/DurableFile.h"
#include "engine/Media.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A manifest entry that cannot be taken; the text names the entry and the member.
struct BadEntry : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Looks up a required member and returns a reference into the parsed document, so the result is
// valid no longer than that document. The object test comes first, so an entry that is, say, a
// bare number gets a message naming it instead of an exception from the JSON library.
const Json& Member(const Json& object, const char* member, const std::string& where) {
  if (!object.is_object()) throw BadEntry(where + " is not an object");
  const auto it = object.find(member);
  if (it == object.end()) throw BadEntry(where + " has no \"" + member + "\"");
  return *it;
}

// A JSON whole number (not 2.5, not 1e300) from lo to hi.
int WholeInRange(const Json& value, const std::string& where, std::int64_t lo, std::int64_t hi) {
  const std::string range = " is not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
  // The parser stores whole numbers without a minus sign as unsigned, so ordinary sizes and counts
  // take this branch. The upper bound is tested on the unsigned value first; once that has passed,
  // the cast to a signed type cannot wrap. 4748364869 is refused here, where a bare conversion to
  // a 32-bit int would give 453397573. This relies on hi not being negative.
  if (value.is_number_unsigned()) {
    const std::uint64_t v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(hi) || static_cast<std::int64_t>(v) < lo) throw BadEntry(where + range);
    return static_cast<int>(value.get<std::uint64_t>());
  }
  // What is left is a negative integer, a fraction or something that is not a number. 2.5 and
  // 1e300 are held as floating point and stop here, and so does 3.0, although its value is whole.
  if (!value.is_number_integer()) throw BadEntry(where + range);
  const std::int64_t v = value.get<std::int64_t>();
  if (v < lo || v > hi) throw BadEntry(where + range);
  return static_cast<int>(v);
}

// A finite number from lo to hi, checked on the double before it narrows.
double NumberInRange(const Json& value, const std::string& where, double lo, double hi) {
  // Integers pass this test too, so a member may be written as 2 or 2.0.
  if (!value.is_number()) throw BadEntry(where + " is not a number");
  const double v = value.get<double>();
  // The finite test is needed beside the bounds because NaN compares false with both of them and
  // would slip through.
  if (!std::isfinite(v) || v < lo || v > hi) {
    throw BadEntry(where + " is not a number from " + std::to_string(lo) + " to " + std::to_string(hi));
  }
  return v;
}

// Hands back a reference into the document rather than a copy. The callers store it in strings of
// their own before the document goes out of scope.
const std::string& Text(const Json& value, const std::string& where) {
  if (!value.is_string()) throw BadEntry(where + " is not a text");
  return value.get_ref<const std::string&>();
}

bool Flag(const Json& value, const std::string& where) {
  if (!value.is_boolean()) throw BadEntry(where + " is not true or false");
  return value.get<bool>();
}

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Reads the size before the optional parts, because the limits for the border and the half-size
// copy are taken from it. Any fault throws, so a half-filled picture is never returned.
SpriteInfo ReadPicture(const Json& p, const std::string& where) {
  SpriteInfo info;
  info.width = WholeInRange(Member(p, "width", where), where + " width", 1, kMaxPictureSide);
  info.height = WholeInRange(Member(p, "height", where), where + " height", 1, kMaxPictureSide);
  if (p.contains("border")) {
    const Json& b = p.at("border");
    const std::string at = where + " border";
    if (!b.is_array() || b.size() != 4) throw BadEntry(at + " is not four whole numbers");
    // The list order is left, bottom, right, top. Left and bottom may take up the whole side, and
    // right and top get at most what remains, so opposite borders never overlap. With a width of
    // 100 and a left border of 60, the right one may be 0 to 40.
    info.borderLeft = WholeInRange(b[0], at + " left", 0, info.width);
    info.borderBottom = WholeInRange(b[1], at + " bottom", 0, info.height);
    info.borderRight = WholeInRange(b[2], at + " right", 0, info.width - info.borderLeft);
    info.borderTop = WholeInRange(b[3], at + " top", 0, info.height - info.borderBottom);
  }
  if (p.contains("half")) {
    // The copy of a picture without slices, and never larger than the picture.
    const Json& h = p.at("half");
    const std::string at = where + " half";
    if (!h.is_array() || h.size() != 2) throw BadEntry(at + " is not two whole numbers");
    // This test depends on the border having been read above; moving the half block ahead of it
    // would let the two be combined.
    if (info.NineSlice()) throw BadEntry(at + " is given for a picture with a border");
    info.halfWidth = WholeInRange(h[0], at + " width", 1, info.width);
    info.halfHeight = WholeInRange(h[1], at + " height", 1, info.height);
  }
  return info;
}

}  // namespace

// Reads the file and leaves its meaning to ReadManifest. The folder is remembered after the whole
// manifest has been accepted, so a failed load leaves the earlier folder in place. A missing file
// and an unreadable one both return false but give different messages.
bool Assets::LoadManifest(const std::filesystem::path& folder, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  const std::filesystem::path file = folder / "manifest.json";
  std::optional<std::string> text;
  try {
    text = ReadFileIfPresent(file, kMaxManifestBytes);
  } catch (const std::system_error& e) {
    return fail(std::string("the manifest cannot be read: ") + e.what());
  }
  if (!text) return fail("no manifest at " + file.string());
  // ReadManifest has already filled in the error text, so it is passed on as it stands.
  if (!ReadManifest(*text, file.string(), error)) return false;
  folder_ = folder;
  return true;
}

bool Assets::ReadManifest(std::string_view text, const std::string& source, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  // The last argument turns parse exceptions off: broken JSON comes back as a discarded value,
  // which the next line tests for.
  const Json m = Json::parse(text, nullptr, false);
  if (m.is_discarded() || !m.is_object()) return fail(source + " is not a JSON object");
  try {
    // Read everything before registering anything, so a bad file changes nothing.
    const Json& pictureList = Member(m, "pictures", "the manifest");
    if (!pictureList.is_object()) throw BadEntry("the manifest's \"pictures\" is not an object");
    std::vector<std::pair<std::string, SpriteInfo>> sprites;
    for (const auto& [name, p] : pictureList.items()) {
      sprites.emplace_back(name, ReadPicture(p, "picture " + Quoted(name)));
    }
    const Json& clipList = Member(m, "clips", "the manifest");
    if (!clipList.is_object()) throw BadEntry("the manifest's \"clips\" is not an object");
    std::vector<std::pair<std::string, double>> clips;
    for (const auto& [name, c] : clipList.items()) {
      const std::string where = "clip " + Quoted(name);
      clips.emplace_back(name, NumberInRange(Member(c, "seconds", where), where + " seconds", 0, kMaxClipSeconds));
    }
    std::vector<std::tuple<std::string, std::string, AnimationInfo>> animations;
    if (const auto it = m.find("animations"); it != m.end()) {
      if (!it->is_array()) throw BadEntry("the manifest's \"animations\" is not a list");
      for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& a = (*it)[i];
        // List entries have no key to be named by, so messages count them from 1: the element at
        // index 0 is reported as "animation 1".
        const std::string where = "animation " + std::to_string(i + 1);
        const Json& frameList = Member(a, "frames", where);
        // The empty list is refused as well, so an accepted animation has at least one frame.
        if (!frameList.is_array() || frameList.empty() || frameList.size() > kMaxManifestCount) {
          throw BadEntry(where + " frames is not a list of 1 to " + std::to_string(kMaxManifestCount) + " names");
        }
        AnimationInfo info;
        for (const Json& frame : frameList) info.frames.push_back(Text(frame, where + " frame"));
        // The lower limit stays above zero, so a frame's duration, 1 / fps, is always defined. The
        // range is checked on the double and narrowed afterwards.
        info.fps = static_cast<float>(NumberInRange(Member(a, "fps", where), where + " fps", 0.01, 1000));
        info.loop = Flag(Member(a, "loop", where), where + " loop");
        animations.emplace_back(Text(Member(a, "sprite", where), where + " sprite"),
                                Text(Member(a, "state", where), where + " state"), std::move(info));
      }
    }
    std::vector<std::pair<std::string, ParticleInfo>> particles;
    if (const auto it = m.find("particles"); it != m.end()) {
      if (!it->is_array()) throw BadEntry("the manifest's \"particles\" is not a list");
      for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& p = (*it)[i];
        const std::string where = "particle effect " + std::to_string(i + 1);
        ParticleInfo info;
        info.sprite = Text(Member(p, "sprite", where), where + " sprite");
        info.count = WholeInRange(Member(p, "count", where), where + " count", 1, kMaxManifestCount);
        info.lifetime = static_cast<float>(NumberInRange(Member(p, "lifetime", where), where + " lifetime", 0.01, 600));
        info.rise = static_cast<float>(NumberInRange(Member(p, "rise", where), where + " rise", -10000, 10000));
        info.spread = static_cast<float>(NumberInRange(Member(p, "spread", where), where + " spread", 0, 10000));
        particles.emplace_back(Text(Member(p, "effect", where), where + " effect"), std::move(info));
      }
    }
    // The point of no return for the all-or-nothing rule: new checks belong above it, since a
    // throw between these loops would leave some entries registered. The lists are moved from here
    // and must not be read again.
    for (auto& [name, info] : sprites) RegisterSprite(std::move(name), info);
    for (auto& [name, seconds] : clips) RegisterClip(std::move(name), seconds);
    for (auto& [sprite, state, info] : animations) RegisterAnimation(std::move(sprite), std::move(state), std::move(info));
    for (auto& [effect, info] : particles) RegisterParticle(std::move(effect), std::move(info));
  } catch (const BadEntry& e) {
    return fail(source + ": " + e.what());
  } catch (const nlohmann::json::exception& e) {
    return fail(source + ": " + e.what());
  }
  return true;
}

}  // namespace engine
