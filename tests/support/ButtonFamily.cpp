#include "support/ButtonFamily.h"

#include "assets/AssetCatalog.h"
#include "engine/Engine.h"
#include "engine/Ui.h"

namespace qmtest {
namespace {

// A picture drawn with every channel at least this is shown as drawn.
constexpr float kUntinted = 0.99f;

void CollectFlatButtons(const engine::GameObject& object, std::vector<std::string>& out) {
  if (object.IsDestroyed()) return;
  if (object.GetComponent<engine::Button>() != nullptr) {
    const std::string why = WhyNotOfTheButtonFamily(object.GetComponent<engine::Image>());
    if (!why.empty()) out.push_back(object.Path() + " " + why);
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectFlatButtons(object.Child(i), out);
}

}  // namespace

std::string WhyNotOfTheButtonFamily(const engine::Image* image) {
  if (image == nullptr) return "has no picture";
  if (image->sprite.empty()) return "is a plain fill";
  const assets::Picture* p = assets::FindPicture(image->sprite);
  if (p == nullptr) return "shows \"" + image->sprite + "\", which has no art";
  if (p->kind == assets::Kind::Background) return "wears the background \"" + p->name + "\"";
  if (p->kind != assets::Kind::Panel) return "";  // an icon of the set, which a screen may tint to mark a choice
  if (!p->border.Any()) return "wears \"" + p->name + "\", which does not stretch";
  // A tint repaints a button's face and rim into one flat colour.
  const engine::Color c = image->color;
  if (c.r < kUntinted || c.g < kUntinted || c.b < kUntinted) return "tints \"" + p->name + "\" a flat colour";
  return "";
}

std::vector<std::string> FlatButtons(const engine::Engine& engine) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < engine.RootCount(); ++i) CollectFlatButtons(engine.Root(i), out);
  return out;
}

}  // namespace qmtest
