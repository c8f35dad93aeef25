// Reading the asset folder's manifest.json: the pictures with their sizes
// and nine-slice borders, the clips with their lengths, the animations and
// the particle effects.

#include <fstream>
#include <tuple>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/Media.h"

namespace engine {

bool Assets::LoadManifest(const std::filesystem::path& folder, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  const std::filesystem::path file = folder / "manifest.json";
  std::ifstream in(file);
  if (!in) return fail("no manifest at " + file.string());
  nlohmann::json m = nlohmann::json::parse(in, nullptr, false);
  if (m.is_discarded() || !m.is_object()) return fail(file.string() + " is not a JSON object");
  try {
    // Read everything before registering anything, so a bad file changes nothing.
    std::vector<std::pair<std::string, SpriteInfo>> sprites;
    for (const auto& [name, p] : m.at("pictures").items()) {
      SpriteInfo info;
      info.width = p.at("width").get<int>();
      info.height = p.at("height").get<int>();
      if (p.contains("border")) {
        const auto& b = p.at("border");
        info.borderLeft = b.at(0).get<int>();
        info.borderBottom = b.at(1).get<int>();
        info.borderRight = b.at(2).get<int>();
        info.borderTop = b.at(3).get<int>();
      }
      sprites.emplace_back(name, info);
    }
    std::vector<std::pair<std::string, double>> clips;
    for (const auto& [name, c] : m.at("clips").items()) clips.emplace_back(name, c.at("seconds").get<double>());
    std::vector<std::tuple<std::string, std::string, AnimationInfo>> animations;
    for (const auto& a : m.value("animations", nlohmann::json::array())) {
      AnimationInfo info{a.at("frames").get<std::vector<std::string>>(), a.at("fps").get<float>(), a.at("loop").get<bool>()};
      animations.emplace_back(a.at("sprite").get<std::string>(), a.at("state").get<std::string>(), std::move(info));
    }
    std::vector<std::pair<std::string, ParticleInfo>> particles;
    for (const auto& p : m.value("particles", nlohmann::json::array())) {
      particles.emplace_back(p.at("effect").get<std::string>(),
                             ParticleInfo{p.at("sprite").get<std::string>(), p.at("count").get<int>(),
                                          p.at("lifetime").get<float>(), p.at("rise").get<float>(),
                                          p.at("spread").get<float>()});
    }
    for (auto& [name, info] : sprites) RegisterSprite(std::move(name), info);
    for (auto& [name, seconds] : clips) RegisterClip(std::move(name), seconds);
    for (auto& [sprite, state, info] : animations) RegisterAnimation(std::move(sprite), std::move(state), std::move(info));
    for (auto& [effect, info] : particles) RegisterParticle(std::move(effect), std::move(info));
  } catch (const nlohmann::json::exception& e) {
    return fail(file.string() + ": " + e.what());
  }
  folder_ = folder;
  return true;
}

}  // namespace engine
