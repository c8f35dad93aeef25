/*
 * Builds a fixed tree of objects under one root sized to the canvas. Child places each element by
 * its centre, and the caller then adds components to the object it returns. The language rows come
 * from a table, stacked downwards from the top edge, while the picture, button and tap counter
 * hang from the bottom edge. After building, only the click handler changes anything: it raises
 * its own count and rewrites the counter label.
 */
#include "DemoScene.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Ui.h"

namespace engine {

namespace {

// The views point at string literals, so they stay valid; the label gets its own std::string
// copies. Codes and their order match kDemoLanguages in the header, and each code becomes part of
// an object name, such as Label_AR.
struct DemoText {
  std::string_view code;
  std::string_view text;
  std::string_view font;
  bool rightToLeft;
};

// Each sentence mixes in digits, and the right-to-left ones a Latin word, so
// the shaping and the number order can be checked by eye.
constexpr DemoText kTexts[] = {
    {"EN", "Cast at dawn: 12 fish, 3.5 kg", "Default", false},
    {"AR", "اصطدت 12 سمكة في بحيرة Blue اليوم", "Arab", true},
    {"IW", "תפסתי 12 דגים באגם Blue היום", "Ivrit", true},
    {"HI", "आज झील में 12 मछलियाँ पकड़ीं", "Hindi", false},
    {"TH", "วันนี้จับปลาได้ 12 ตัวที่ทะเลสาบ", "Thai", false},
    {"ZH", "今天在湖边钓到了12条鱼", "Default", false},
};

// With the pivot at the centre, position is the offset from the parent's anchor point to the
// middle of the box.
GameObject& Child(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject& o = parent.CreateChild(std::move(name));
  o.geometry.anchor = anchor;
  o.geometry.pivot = {0.5f, 0.5f};
  o.geometry.position = position;
  o.geometry.size = size;
  return o;
}

}  // namespace

void BuildDemoScene(Engine& engine) {
  GameObject& root = engine.CreateObject("Demo");
  root.geometry.anchor = {0.5f, 0.5f};
  root.geometry.size = engine.CanvasSize();
  root.AddComponent<Image>().color = Color{0.12f, 0.2f, 0.26f, 1};

  auto& title = Child(root, "Title", {0.5f, 1}, {0, -110}, {1000, 100}).AddComponent<Label>("Quillmere");
  title.fontSize = 72;
  title.bold = true;
  title.color = Color{1, 0.9f, 0.6f, 1};

  // Row centres run from -270 to -1070 in steps of 160; at 130 high, neighbouring rows stay 30
  // apart.
  float y = -270;
  for (const DemoText& t : kTexts) {
    GameObject& row = Child(root, "Label_" + std::string(t.code), {0.5f, 1}, {0, y}, {960, 130});
    auto& label = row.AddComponent<Label>(std::string(t.text));
    label.font = std::string(t.font);
    label.rightToLeft = t.rightToLeft;
    label.fontSize = 52;
    label.alignment = t.rightToLeft ? TextAlign::Right : TextAlign::Left;
    y -= 160;
  }

  Child(root, "Picture", {0.5f, 0}, {-250, 520}, {360, 260}).AddComponent<Image>("fish_pike");

  GameObject& button = Child(root, "Button", {0.5f, 0}, {230, 520}, {400, 160});
  button.AddComponent<Image>().color = Color{0.2f, 0.55f, 0.35f, 1};
  Button& click = button.AddComponent<Button>();
  auto& caption = Child(button, "Caption", {0.5f, 0.5f}, {0, 0}, {380, 140}).AddComponent<Label>("Tap me");
  caption.fontSize = 56;
  caption.bold = true;

  auto& taps = Child(root, "Taps", {0.5f, 0}, {0, 300}, {960, 100}).AddComponent<Label>("Taps: 0");
  taps.fontSize = 48;
  // The handler outlives this function, so the count lives on the heap, and copies of the handler
  // share it.
  auto count = std::make_shared<int>(0);
  click.onClick.Add([label = Handle<Label>(&taps), count] {
    ++*count;
    // The handle is tested first because the label may be gone when a click arrives; the count
    // still rises.
    if (label) label->text = "Taps: " + std::to_string(*count);
  });
}

}  // namespace engine
