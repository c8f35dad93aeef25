#include "services/ShareService.h"

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "shell/ui/ScreenLayout.h"

namespace {

std::shared_ptr<ShareService>& Slot() {
  static std::shared_ptr<ShareService> service;
  return service;
}

// The stand-in panel: a box in the middle of the screen over a backdrop.
constexpr engine::Color kBox{0.95f, 0.95f, 0.92f, 1};
constexpr engine::Color kText{0.1f, 0.1f, 0.12f, 1};
constexpr engine::Color kCloseButton{0.62f, 0.78f, 0.88f, 1};
constexpr engine::Color kDim{0, 0, 0, 0.6f};

// clang-format off
constexpr ui::Element kPanelLayout[] = {
    // name,       parent, kind,              anchor,      position,   size,        picture, colour,        font
    {"Dim",        "",     ui::Kind::Backdrop, ui::kCentre, {0, 0},     {0, 0},      "",      kDim},
    {"Box",        "",     ui::Kind::Image,    ui::kCentre, {0, 0},     {820, 520},  "",      kBox},
    {"Title",      "Box",  ui::Kind::Text,     ui::kCentre, {0, 150},   {740, 100},  "",      kText,         ui::Title(48)},
    {"Note",       "Box",  ui::Kind::Text,     ui::kCentre, {0, 20},    {740, 80},   "",      kText,         38},
    {"btnClose",   "Box",  ui::Kind::Button,   ui::kCentre, {0, -160},  {360, 130},  "",      kCloseButton,  44},
};
// clang-format on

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
  engine::GameObject& panel = ui::CreateScreenRoot(app, kPanelName);
  ui::Build(panel, kPanelLayout);
  ui::FindPair(panel, "Box/Title").Write(request.chooserTitle, true);
  ui::FindPair(panel, "Box/Note").Write("Copied to the clipboard");
  ui::FindPair(panel, "Box/btnClose/Text").Write("Close", true);
  engine::Handle<engine::GameObject> handle(&panel);
  ui::Require<engine::Button>(panel, "Box/btnClose").onClick.Add([handle] {
    if (engine::GameObject* p = handle.Get()) p->App().Destroy(*p);
  });
}
