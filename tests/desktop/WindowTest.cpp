// The window backend under a private X server: the demo scene is drawn with
// text in every label box, its button is clicked through SDL mouse events,
// and resizing, keys, dragging, pictures and clips reach the engine.

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DemoScene.h"
#include "Shot.h"
#include "WindowFixture.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Media.h"
#include "engine/ScriptDriver.h"
#include "engine/Ui.h"
#include "engine/desktop/DesktopBackend.h"
#include "engine/desktop/SceneDrawer.h"
#include "support/TempFolder.h"

namespace {

using qmtest::PixelBox;
using qmtest::Shot;
using engine::Color;
using engine::GameObject;
using engine::PointerInput;
using engine::Vec2;

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

SDL_Color ToSdl(Color c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return SDL_Color{channel(c.r), channel(c.g), channel(c.b), 255};
}

class Window : public qmtest::WindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_->Ok()) << display_->Error();
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    std::filesystem::create_directories(assets_.Path());
    engine::DesktopOptions options;
    options.assetFolder = assets_.Path();
    options.windowWidth = kWindowWidth;
    options.windowHeight = kWindowHeight;
    WriteRedPicture(assets_.Path() / "red.png");
    WriteTone(assets_.Path() / "tone.wav");
    auto backend = std::make_unique<engine::DesktopBackend>(options);
    backend_ = backend.get();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{data_.Path(), {}}, std::move(backend));
  }

  void LoadDemo() {
    App().RegisterScene(std::string(engine::kDemoSceneName), engine::BuildDemoScene);
    auto loading = App().LoadSceneAsync(engine::kDemoSceneName);
    for (int i = 0; i < 10 && !loading.Done(); ++i) App().RunFrame();
    ASSERT_TRUE(loading.Done());
    App().RunFrame();
  }

  // The element's box in window pixels (the window is exactly the canvas area here).
  PixelBox BoxOf(const GameObject& object) {
    const engine::Rect r = object.LocalRect();
    const auto t = object.CanvasTransform();
    const Vec2 a = App().CanvasToScreen(t.Apply({r.x, r.y}));
    const Vec2 b = App().CanvasToScreen(t.Apply({r.x + r.width, r.y + r.height}));
    const int h = App().Screen().height;
    return {static_cast<int>(std::ceil(std::min(a.x, b.x))), static_cast<int>(std::ceil(h - std::max(a.y, b.y))),
            static_cast<int>(std::floor(std::max(a.x, b.x))), static_cast<int>(std::floor(h - std::min(a.y, b.y)))};
  }

  void Click(const GameObject& object) {
    const Vec2 at = App().CanvasToScreen(object.WorldPosition());
    backend_->QueuePointer({PointerInput::Kind::Down, at});
    backend_->QueuePointer({PointerInput::Kind::Up, at});
    App().RunFrame();
  }

  static void WriteRedPicture(const std::filesystem::path& file) { WritePicture(file, 0xFFFF0000u); }

  static void WritePicture(const std::filesystem::path& file, std::uint32_t argb, int side = 8) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
  }

  // The colour at the centre of the element in a fresh screenshot.
  SDL_Color CentreColour(const GameObject& object, const char* name) {
    const auto file = shots_.Path() / (std::string(name) + ".png");
    EXPECT_TRUE(backend_->SaveScreenshot(App(), file));
    const Shot shot(file);
    if (!shot.Ok()) return SDL_Color{0, 0, 0, 0};
    const PixelBox b = BoxOf(object);
    return shot.At((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
  }

  // One second of a quiet 440 Hz tone, 16-bit mono PCM.
  static void WriteTone(const std::filesystem::path& file) {
    constexpr std::uint32_t kRate = 22050;
    std::vector<std::int16_t> samples(kRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<std::int16_t>(2000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(i) / kRate));
    }
    const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(kRate),
        u32(kRate * 2), u16(2), u16(16), out.write("data", 4), u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
  }

};

TEST_F(Window, DemoSceneDrawsEveryScriptAndCountsRealClicks) {
  LoadDemo();
  EXPECT_EQ(App().Screen().width, kWindowWidth);
  EXPECT_EQ(App().Screen().height, kWindowHeight);
  GameObject* button = App().Find("Demo/Button");
  GameObject* taps = App().Find("Demo/Taps");
  ASSERT_TRUE(button && taps);

  Click(*button);
  EXPECT_EQ(taps->GetComponent<engine::Label>()->text, "Taps: 1");
  Click(*button);
  EXPECT_EQ(taps->GetComponent<engine::Label>()->text, "Taps: 2");
  // A press that leaves the button before it is let go is no click.
  backend_->QueuePointer({PointerInput::Kind::Down, App().CanvasToScreen(button->WorldPosition())});
  backend_->QueuePointer({PointerInput::Kind::Up, App().CanvasToScreen(taps->WorldPosition())});
  App().RunFrame();
  EXPECT_EQ(taps->GetComponent<engine::Label>()->text, "Taps: 2");

  // Kept in the build folder, to be looked at.
  const auto file = std::filesystem::path(QM_BINARY_DIR) / "tests" / "desktop-demo.png";
  ASSERT_TRUE(backend_->SaveScreenshot(App(), file));
  const Shot shot(file);
  ASSERT_TRUE(shot.Ok());
  EXPECT_EQ(shot.Width(), kWindowWidth);
  EXPECT_EQ(shot.Height(), kWindowHeight);
  const SDL_Color background = ToSdl(App().Find("Demo")->GetComponent<engine::Image>()->color);

  for (std::string_view code : engine::kDemoLanguages) {
    SCOPED_TRACE(std::string(code));
    GameObject* label = App().Find("Demo/Label_" + std::string(code));
    ASSERT_NE(label, nullptr);
    const PixelBox box = BoxOf(*label);
    PixelBox ink{};
    EXPECT_GT(shot.Ink(box, background, &ink), 300);
    // Right-to-left labels are aligned right and the others left: the text
    // starts at its own edge of the box.
    const bool rtl = label->GetComponent<engine::Label>()->rightToLeft;
    if (rtl) {
      EXPECT_GT(ink.x1, box.x1 - 12);
      EXPECT_GT(ink.x0, box.x0 + 12);
    } else {
      EXPECT_LT(ink.x0, box.x0 + 12);
      EXPECT_LT(ink.x1, box.x1 - 12);
    }
  }
  // The strip under the tap counter is empty canvas: the ink measure sees nothing there.
  EXPECT_EQ(shot.Ink({0, kWindowHeight - 60, kWindowWidth, kWindowHeight}, background), 0);
}

TEST_F(Window, PicturesFromTheAssetFolderAndPlaceholdersForTheRest) {
  GameObject& red = App().CreateObject("Red");
  red.geometry.size = {200, 200};
  red.geometry.position = {-300, 0};
  red.AddComponent<engine::Image>("red");
  GameObject& missing = App().CreateObject("Missing");
  missing.geometry.size = {300, 200};
  missing.geometry.position = {200, 0};
  missing.AddComponent<engine::Image>("no_such_art");
  App().RunFrame();

  const auto file = shots_.Path() / "pictures.png";
  ASSERT_TRUE(backend_->SaveScreenshot(App(), file));
  const Shot shot(file);
  ASSERT_TRUE(shot.Ok());
  const PixelBox r = BoxOf(red);
  EXPECT_TRUE(Shot::Near(shot.At((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2), SDL_Color{255, 0, 0, 255}, 2));

  const PixelBox m = BoxOf(missing);
  // Inside the border, clear of the corners and of the caption in the middle.
  const SDL_Color tint = ToSdl(engine::desktop::PlaceholderTint("no_such_art"));
  EXPECT_TRUE(Shot::Near(shot.At(m.x0 + 10, m.y0 + 40), tint, 3));
  // The caption is drawn in the middle of the shape.
  EXPECT_GT(shot.Ink({m.x0 + 20, m.y0 + 30, m.x1 - 20, m.y1 - 30}, tint), 100);
  // The rounded corner leaves the box's very corner to the background.
  EXPECT_FALSE(Shot::Near(shot.At(m.x0, m.y0), tint, 30));

  // A placeholder that carries its own label (a button's caption) draws no
  // caption of its own under it: here the label is still empty.
  GameObject& button = App().CreateObject("Button");
  button.geometry.size = {300, 200};
  button.geometry.position = {200, 500};
  button.AddComponent<engine::Image>("no_such_art");
  button.CreateChild("Caption").AddComponent<engine::Label>();
  App().RunFrame();
  ASSERT_TRUE(backend_->SaveScreenshot(App(), file));
  const Shot again(file);
  const PixelBox b = BoxOf(button);
  EXPECT_EQ(again.Ink({b.x0 + 20, b.y0 + 30, b.x1 - 20, b.y1 - 30}, tint), 0);
}

// A picture with a half-size copy is drawn from the copy while the window
// shows the canvas at half scale or less, and from the full file once the
// window grows past that; where the copy is missing the full picture serves.
// Here the two files differ in colour, so the screen tells which was loaded.
TEST_F(Window, AHalfSizeCopyServesWindowsAtHalfScaleOrLess) {
  constexpr SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};
  WritePicture(assets_.Path() / "scene.png", 0xFFFF0000u, 16);
  WritePicture(assets_.Path() / "scene.half.png", 0xFF0000FFu, 8);
  WritePicture(assets_.Path() / "lone.png", 0xFFFF0000u, 16);
  engine::SpriteInfo info;
  info.width = info.height = 16;
  info.halfWidth = info.halfHeight = 8;
  App().Resources().RegisterSprite("scene", info);
  App().Resources().RegisterSprite("lone", info);
  GameObject& scene = App().CreateObject("Scene");
  scene.geometry.size = {300, 300};
  scene.geometry.position = {-250, 0};
  scene.AddComponent<engine::Image>("scene");
  GameObject& lone = App().CreateObject("Lone");
  lone.geometry.size = {300, 300};
  lone.geometry.position = {250, 0};
  lone.AddComponent<engine::Image>("lone");
  App().RunFrame();
  EXPECT_TRUE(Shot::Near(CentreColour(scene, "half-scale"), kBlue, 2));
  EXPECT_TRUE(Shot::Near(CentreColour(lone, "half-scale-lone"), kRed, 2)) << "no copy on disk: the full picture";

  // 720 x 1280 draws the canvas at two thirds: the copy would be stretched.
  backend_->ResizeWindow(720, 1280);
  for (int i = 0; i < 100 && App().Screen().width != 720; ++i) App().RunFrame();
  ASSERT_EQ(App().Screen().width, 720);
  EXPECT_TRUE(Shot::Near(CentreColour(scene, "two-thirds"), kRed, 2));
  EXPECT_TRUE(Shot::Near(CentreColour(lone, "two-thirds-lone"), kRed, 2));
  EXPECT_EQ(backend_->PlaceholderCount(), 0);
}

// The first frame's large pictures are decoded while the window opens: what
// the window was given is drawn from that, even once its file is gone; any
// other picture is read when it is first drawn.
TEST_F(Window, TheFirstPicturesAreDecodedWhileTheWindowOpens) {
  WritePicture(assets_.Path() / "early.png", 0xFFFF0000u);
  WritePicture(assets_.Path() / "later.png", 0xFFFF0000u);
  engine_.reset();
  engine::DesktopOptions options;
  options.assetFolder = assets_.Path();
  options.windowWidth = kWindowWidth;
  options.windowHeight = kWindowHeight;
  options.audio = false;
  options.firstPictures = {"early", "../outside", "no_such_picture"};
  auto backend = std::make_unique<engine::DesktopBackend>(options);
  backend_ = backend.get();
  engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{data_.Path(), {}}, std::move(backend));
  std::filesystem::remove(assets_.Path() / "early.png");
  std::filesystem::remove(assets_.Path() / "later.png");
  GameObject& early = App().CreateObject("Early");
  early.geometry.size = {300, 300};
  early.geometry.position = {-250, 0};
  early.AddComponent<engine::Image>("early");
  GameObject& later = App().CreateObject("Later");
  later.geometry.size = {300, 300};
  later.geometry.position = {250, 0};
  later.AddComponent<engine::Image>("later");
  App().RunFrame();
  EXPECT_TRUE(Shot::Near(CentreColour(early, "decoded-ahead"), SDL_Color{255, 0, 0, 255}, 2));
  EXPECT_EQ(backend_->PlaceholderNames(), (std::set<std::string>{"later"}));
}

// What waits off the canvas (a panel that slides in later) loads no picture
// until it shows: a missing picture there draws no placeholder yet.
TEST_F(Window, AnImageWhollyOffTheCanvasLoadsNothingUntilItShows) {
  GameObject& waiting = App().CreateObject("Waiting");
  waiting.geometry.size = {200, 200};
  waiting.geometry.position = {-1300, 0};
  waiting.AddComponent<engine::Image>("no_such_art");
  App().RunFrame();
  EXPECT_EQ(backend_->PlaceholderCount(), 0);
  waiting.geometry.position = {-500, 0};
  App().RunFrame();
  EXPECT_EQ(backend_->PlaceholderCount(), 1);
}

// The sound device opens after the first frame is shown, never before it: a
// clip asked for earlier waits and starts with that frame, and one asked
// for and stopped before it never sounds.
TEST_F(Window, AClipAskedForBeforeTheFirstFrameStartsOnceTheFrameIsShown) {
  GameObject& speaker = App().CreateObject("Speaker");
  auto& tone = speaker.AddComponent<engine::AudioSource>();
  tone.clip = "tone";
  tone.loop = true;
  auto& dropped = speaker.AddComponent<engine::AudioSource>();
  dropped.clip = "tone";
  tone.Play();
  dropped.Play();
  dropped.Stop();
  EXPECT_FALSE(backend_->AudioPlaying(tone.Id())) << "no device before the first frame";
  App().RunFrame();
  EXPECT_TRUE(backend_->AudioPlaying(tone.Id()));
  EXPECT_NEAR(backend_->AudioLevel(tone.Id()), 1.0f, 0.01f);
  EXPECT_FALSE(backend_->AudioPlaying(dropped.Id()));
  tone.Stop();
  EXPECT_FALSE(backend_->AudioPlaying(tone.Id()));
}

// The mixer and its codec libraries load with the sound device, after the
// first frame is shown, not with the program, whose first frame would wait
// for them.
TEST_F(Window, TheSoundLibraryLoadsWithTheDeviceNotWithTheProgram) {
  const auto mixerLoaded = [] {
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (library != nullptr) dlclose(library);
    return library != nullptr;
  };
  if (mixerLoaded()) {
    // Alone in its process (as ctest runs it) nothing but the program's own
    // link can have loaded it; after other tests, one of them may have.
    ASSERT_GT(::testing::UnitTest::GetInstance()->test_to_run_count(), 1) << "the program links the mixer";
    GTEST_SKIP() << "an earlier test of this process opened the sound device";
  }
  GameObject& speaker = App().CreateObject("Speaker");
  auto& tone = speaker.AddComponent<engine::AudioSource>();
  tone.clip = "tone";
  tone.Play();
  EXPECT_FALSE(mixerLoaded());
  App().RunFrame();
  EXPECT_TRUE(mixerLoaded());
  EXPECT_TRUE(backend_->AudioPlaying(tone.Id()));
}

TEST_F(Window, AHeldButtonIsDrawnAShadeDarkerUntilItIsLetGo) {
  GameObject& b = App().CreateObject("Held");
  b.geometry.size = {400, 200};
  b.AddComponent<engine::Image>().color = {1, 1, 1, 1};
  b.AddComponent<engine::Button>();
  App().RunFrame();
  const PixelBox box = BoxOf(b);
  const int x = (box.x0 + box.x1) / 2, y = (box.y0 + box.y1) / 2;
  const engine::Rect r = b.LocalRect();
  const engine::Vec2 at = App().CanvasToScreen(b.CanvasTransform().Apply({r.x + r.width / 2, r.y + r.height / 2}));
  const auto file = shots_.Path() / "held.png";
  auto centre = [&] {
    EXPECT_TRUE(backend_->SaveScreenshot(App(), file));
    const Shot shot(file);
    return shot.Ok() ? shot.At(x, y).r : -1;
  };
  EXPECT_EQ(centre(), 255);
  backend_->QueuePointer({engine::PointerInput::Kind::Down, at});
  App().RunFrame();
  const int held = centre();
  EXPECT_GT(held, 150);
  EXPECT_LT(held, 230);
  backend_->QueuePointer({engine::PointerInput::Kind::Up, at});
  App().RunFrame();
  EXPECT_EQ(centre(), 255);
}

TEST_F(Window, ResizeReachesTheEngineAsAScreenChange) {
  int changes = 0;
  App().ScreenChanged().Add([&] { ++changes; });
  App().RunFrames(2);
  EXPECT_EQ(changes, 0);

  struct Case {
    int width, height;
    int screenWidth, screenHeight;
  };
  // Tall enough: the canvas fills the window. Wider than 3:4: bars at the sides.
  for (const Case c : {Case{600, 900, 600, 900}, Case{900, 600, 450, 600}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const int before = changes;
    backend_->ResizeWindow(c.width, c.height);
    for (int i = 0; i < 100 && App().Screen().width != c.screenWidth; ++i) App().RunFrame();
    EXPECT_EQ(App().Screen().width, c.screenWidth);
    EXPECT_EQ(App().Screen().height, c.screenHeight);
    EXPECT_EQ(App().Screen().safeArea, (engine::Rect{0, 0, float(c.screenWidth), float(c.screenHeight)}));
    EXPECT_EQ(changes, before + 1);
  }
}

TEST_F(Window, AGrownWindowIsDrawnWholeInTheFirstPictureAfterTheResize) {
  // The window system takes a new size later than it is asked for; a picture
  // read at once must not show what was in the grown part before.
  backend_->ResizeWindow(600, 800);
  for (int i = 0; i < 100 && App().Screen().height != 800; ++i) App().RunFrame();
  const auto before = shots_.Path() / "before-growing.png";
  ASSERT_TRUE(backend_->SaveScreenshot(App(), before));
  const SDL_Color canvas = Shot(before).At(300, 400);

  backend_->ResizeWindow(600, 1100);
  const auto grown = shots_.Path() / "grown.png";
  ASSERT_TRUE(backend_->SaveScreenshot(App(), grown));
  const Shot shot(grown);
  ASSERT_TRUE(shot.Ok());
  ASSERT_EQ(shot.Height(), 1100);
  EXPECT_EQ(shot.Ink({0, 0, 600, 300}, canvas), 0) << "the grown top of the window holds stale pixels";
}

TEST_F(Window, EscapeIsTheBackKeyAndClosingQuits) {
  App().RunFrame();
  backend_->QueueBack();
  App().RunFrame();
  EXPECT_TRUE(App().GetInput().BackPressed());
  App().RunFrame();
  EXPECT_FALSE(App().GetInput().BackPressed());
  EXPECT_FALSE(App().QuitRequested());
  backend_->QueueQuit();
  App().RunFrame();
  EXPECT_TRUE(App().QuitRequested());
}

TEST_F(Window, MouseDragMovesASlider) {
  GameObject& track = App().CreateObject("Slider");
  track.geometry.size = {800, 80};
  auto& slider = track.AddComponent<engine::Slider>();
  track.AddComponent<engine::Image>();
  App().RunFrame();
  const Vec2 left = App().CanvasToScreen(track.CanvasTransform().Apply({-380, 0}));
  const Vec2 right = App().CanvasToScreen(track.CanvasTransform().Apply({380, 0}));
  backend_->QueuePointer({PointerInput::Kind::Down, left});
  App().RunFrame();
  EXPECT_LT(slider.Value(), 0.1f);
  backend_->QueuePointer({PointerInput::Kind::Move, (left + right) * 0.5f});
  backend_->QueuePointer({PointerInput::Kind::Move, right});
  App().RunFrame();
  backend_->QueuePointer({PointerInput::Kind::Up, right});
  App().RunFrame();
  EXPECT_GT(slider.Value(), 0.9f);
}

TEST_F(Window, ClipsPlayByNameAndMissingOnesStaySilent) {
  GameObject& speaker = App().CreateObject("Speaker");
  auto& tone = speaker.AddComponent<engine::AudioSource>();
  tone.clip = "tone";
  auto& none = speaker.AddComponent<engine::AudioSource>();
  none.clip = "no_such_clip";
  App().RunFrame();
  tone.Play();
  none.Play();
  EXPECT_TRUE(backend_->AudioPlaying(tone.Id()));
  EXPECT_FALSE(backend_->AudioPlaying(none.Id()));
  EXPECT_TRUE(engine::Log::Contains("audio: no clip \"no_such_clip\""));
  EXPECT_NEAR(backend_->AudioLevel(tone.Id()), 1.0f, 0.01f);
  tone.SetVolume(0.5f);
  EXPECT_NEAR(backend_->AudioLevel(tone.Id()), 0.5f, 0.01f);
  App().Sound().SetMasterVolume(0.5f);
  EXPECT_NEAR(backend_->AudioLevel(tone.Id()), 0.25f, 0.01f);
  tone.Stop();
  EXPECT_FALSE(backend_->AudioPlaying(tone.Id()));
}

TEST_F(Window, TypedKeysEditTheFocusedTextField) {
  GameObject& field = App().CreateObject("Name");
  field.geometry.size = {600, 100};
  field.AddComponent<engine::Image>();
  auto& input = field.AddComponent<engine::TextInput>();
  std::string ended;
  input.onEndEdit.Add([&](const std::string& text) { ended = text; });
  App().RunFrame();

  auto type = [](const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    SDL_PushEvent(&e);
  };
  auto key = [](SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = code;
    SDL_PushEvent(&e);
  };
  // Typing before the field has focus goes nowhere.
  type("x");
  App().RunFrame();
  EXPECT_EQ(input.Text(), "");

  Click(field);
  ASSERT_TRUE(input.Focused());
  type("Ива");
  type("n");
  key(SDLK_BACKSPACE);
  App().RunFrame();
  EXPECT_EQ(input.Text(), "Ива");
  key(SDLK_BACKSPACE);
  App().RunFrame();
  EXPECT_EQ(input.Text(), "Ив");  // a whole letter of two bytes goes
  key(SDLK_RETURN);
  App().RunFrame();
  EXPECT_FALSE(input.Focused());
  EXPECT_EQ(ended, "Ив");
}

TEST_F(Window, ScriptStepsTapThroughTheWindow) {
  LoadDemo();
  engine::ScriptDriver driver(App(), *backend_);
  std::ostringstream out;
  const auto result = driver.Run(
      "tap Demo/Button\n"
      "tap Demo/Button\n"
      "expect-text Demo/Taps \"Taps: 2\"\n"
      "tap Demo/Picture\n"
      "expect-text Demo/Taps \"Taps: 2\"\n",
      out);
  EXPECT_TRUE(result.ok) << result.message;
  EXPECT_EQ(result.stepsRun, 5);
}

TEST_F(Window, ClicksLandOnACanvasCentredBetweenBars) {
  backend_->ResizeWindow(900, 600);
  for (int i = 0; i < 100 && App().Screen().width != 450; ++i) App().RunFrame();
  ASSERT_EQ(App().Screen().width, 450);
  LoadDemo();
  GameObject* button = App().Find("Demo/Button");
  GameObject* taps = App().Find("Demo/Taps");
  ASSERT_TRUE(button && taps);
  Click(*button);
  EXPECT_EQ(taps->GetComponent<engine::Label>()->text, "Taps: 1");
  // A point in the bar left of the canvas reaches the engine outside it, on no element.
  backend_->QueuePointer({PointerInput::Kind::Down, {-100, 300}});
  backend_->QueuePointer({PointerInput::Kind::Up, {-100, 300}});
  App().RunFrame();
  EXPECT_EQ(taps->GetComponent<engine::Label>()->text, "Taps: 1");
  EXPECT_LT(App().GetInput().PointerPosition().x, 0);
}

}  // namespace
