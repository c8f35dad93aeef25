// The asset manifest reader on any text. A manifest it takes registers every
// picture at exactly the size and borders the text gives, each a whole number
// in its range; a refused one registers nothing. Anything else, a crash or a
// sanitizer finding (a double converted out of range) is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <nlohmann/json.hpp>

#include "engine/Media.h"

namespace {

bool Same(const nlohmann::json& value, int registered) {
  return value.is_number_integer() && value.get<std::int64_t>() == registered;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::Assets assets;
  std::string why;
  if (!assets.ReadManifest(text, "manifest", &why)) {
    if (why.empty()) std::abort();
    return 0;
  }
  const auto m = nlohmann::json::parse(text);
  for (const auto& [name, p] : m.at("pictures").items()) {
    const engine::SpriteInfo* info = assets.Sprite(name);
    if (info == nullptr) std::abort();
    if (!Same(p.at("width"), info->width) || !Same(p.at("height"), info->height)) std::abort();
    if (info->width < 1 || info->width > engine::kMaxPictureSide || info->height < 1 ||
        info->height > engine::kMaxPictureSide) {
      std::abort();
    }
    if (p.contains("border")) {
      const auto& b = p.at("border");
      if (!Same(b[0], info->borderLeft) || !Same(b[1], info->borderBottom) || !Same(b[2], info->borderRight) ||
          !Same(b[3], info->borderTop)) {
        std::abort();
      }
      if (info->borderLeft + info->borderRight > info->width || info->borderBottom + info->borderTop > info->height) {
        std::abort();
      }
    }
  }
  return 0;
}
