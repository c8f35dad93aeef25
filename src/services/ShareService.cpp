#include "services/ShareService.h"

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "shell/GameManager.h"

namespace {

std::shared_ptr<ShareService>& Slot() {
  static std::shared_ptr<ShareService> service;
  return service;
}

// The stand-in panel's layout, in canvas units, centred on the canvas.
struct SharePanelLayout {
  engine::Vec2 box{820, 520};
  engine::Vec2 titleSize{740, 100};
  float titleY = 150;
  engine::Vec2 noteSize{740, 80};
  float noteY = 20;
  engine::Vec2 closeSize{360, 130};
  float closeY = -160;
  float titleFont = 48;
  float noteFont = 38;
  float closeFont = 44;
};
constexpr SharePanelLayout kLayout;

engine::Label& AddLabel(engine::GameObject& parent, std::string name, engine::Vec2 size, float y, float font,
                        engine::TextAlign align) {
  engine::GameObject& object = parent.CreateChild(std::move(name));
  object.geometry.size = size;
  object.geometry.position = {0, y};
  auto& label = object.AddComponent<engine::Label>();
  label.fontSize = font;
  label.alignment = align;
  label.color = {0.1f, 0.1f, 0.12f, 1};
  return label;
}

}  // namespace

ShareService& ShareService::Current() {
  if (!Slot()) Slot() = std::make_shared<LocalShareService>();
  return *Slot();
}

void ShareService::Set(std::shared_ptr<ShareService> service) { Slot() = std::move(service); }

void LocalShareService::Share(const ShareRequest& request) {
  engine::Engine& app = engine::Engine::Current();
  app.SetClipboardText(request.subject + "\n" + request.text);

  if (engine::GameObject* old = app.Find(kPanelName)) app.Destroy(*old);
  // A root made now is drawn after, so above, the scene; it goes with the scene.
  engine::GameObject& panel = app.CreateObject(kPanelName);
  const engine::Vec2 canvas = app.CanvasSize();
  panel.geometry.size = canvas;
  auto& dim = panel.AddComponent<engine::Image>();  // also keeps taps off the scene below
  dim.color = {0, 0, 0, 0.6f};

  engine::GameObject& box = panel.CreateChild("Box");
  box.geometry.size = kLayout.box;
  box.AddComponent<engine::Image>().color = {0.95f, 0.95f, 0.92f, 1};

  engine::Label& title =
      AddLabel(box, "Title", kLayout.titleSize, kLayout.titleY, kLayout.titleFont, engine::TextAlign::Center);
  engine::Label& titleRtl =
      AddLabel(box, "TitlePro", kLayout.titleSize, kLayout.titleY, kLayout.titleFont, engine::TextAlign::Center);
  GameManager::LocalizeUniversal(&title, &titleRtl, request.chooserTitle, true);
  AddLabel(box, "Note", kLayout.noteSize, kLayout.noteY, kLayout.noteFont, engine::TextAlign::Center).text =
      "Copied to the clipboard";

  engine::GameObject& close = box.CreateChild("btnClose");
  close.geometry.size = kLayout.closeSize;
  close.geometry.position = {0, kLayout.closeY};
  close.AddComponent<engine::Image>().color = {0.25f, 0.45f, 0.6f, 1};
  engine::Label& closeText = AddLabel(close, "Text", kLayout.closeSize, 0, kLayout.closeFont, engine::TextAlign::Center);
  closeText.text = "Close";
  closeText.color = {1, 1, 1, 1};
  engine::Handle<engine::GameObject> handle(&panel);
  close.AddComponent<engine::Button>().onClick.Add([handle] {
    if (engine::GameObject* p = handle.Get()) p->App().Destroy(*p);
  });
}
