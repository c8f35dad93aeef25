#include "support/ButtonFamily.h"

#include "assets/AssetCatalog.h"
#include "engine/Engine.h"
#include "engine/Ui.h"

namespace qmtest {
namespace {

// A picture drawn with every channel at least this is shown as drawn.
constexpr float kUntinted = 0.99f;
// A fill this faint draws nothing a player sees: it is a touch area over the
// drawing beneath (a list row's card drawn by its children), not a box.
constexpr float kUnseen = 0.05f;

void CollectFlatButtons(const engine::GameObject& object, std::vector<std::string>& out) {
  if (object.IsDestroyed()) return;
  if (object.GetComponent<engine::Button>() != nullptr) {
    const std::string why = WhyNotOfTheButtonFamily(object.GetComponent<engine::Image>());
    if (!why.empty()) out.push_back(object.Path() + " " + why);
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectFlatButtons(object.Child(i), out);
}

// Whether a shown part below `object` draws a text or a picture.
bool ShowsSomethingOn(const engine::GameObject& object) {
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    const engine::GameObject& child = object.Child(i);
    if (child.IsDestroyed() || !child.ActiveSelf()) continue;
    const engine::Label* label = child.GetComponent<engine::Label>();
    if (label != nullptr && !label->text.empty() && label->color.a >= kUnseen) return true;
    const engine::Image* image = child.GetComponent<engine::Image>();
    if (image != nullptr && !image->sprite.empty() && image->color.a >= kUnseen) return true;
    if (ShowsSomethingOn(child)) return true;
  }
  return false;
}

void CollectBlankButtons(const engine::GameObject& object, std::vector<std::string>& out) {
  if (object.IsDestroyed() || !object.ActiveSelf()) return;
  const engine::Image* image = object.GetComponent<engine::Image>();
  if (object.GetComponent<engine::Button>() != nullptr && image != nullptr && image->color.a >= kUnseen) {
    const assets::Picture* p = assets::FindPicture(image->sprite);
    if (p != nullptr && p->kind == assets::Kind::Panel && p->border.Any() && !ShowsSomethingOn(object)) {
      out.push_back(object.Path() + " wears \"" + p->name + "\" with nothing on it");
    }
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectBlankButtons(object.Child(i), out);
}

}  // namespace

std::string WhyNotOfTheButtonFamily(const engine::Image* image) {
  if (image == nullptr) return "has no picture";
  if (image->sprite.empty()) return image->color.a < kUnseen ? "" : "is a plain fill";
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

std::vector<std::string> BlankButtons(const engine::Engine& engine) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < engine.RootCount(); ++i) CollectBlankButtons(engine.Root(i), out);
  return out;
}

}  // namespace qmtest
