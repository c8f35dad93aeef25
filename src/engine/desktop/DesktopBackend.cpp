/*
 * Runs the engine in an SDL window: it paces frames, gathers input, draws the scene and plays
 * clips. For a frame, NextFrame waits and returns the time step, PollInput turns SDL events into
 * engine input, and Present draws and shows the result. PollInput also refreshes the viewport,
 * which both drawing and pointer conversion rely on. The audio device opens late, from Present or
 * AudioStarted; until then plays wait in a queue, where stop and volume calls find them. The Queue
 * methods push SDL events, so scripted input takes the same way through PollInput as a player's.
 */
#include "engine/desktop/DesktopBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/DurableFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/desktop/Mixer.h"
#include "engine/desktop/SceneDrawer.h"
#include "engine/desktop/TextLayout.h"

namespace engine {

using desktop::Viewport;

namespace {

constexpr SDL_Color kBackground{0x1B, 0x26, 0x30, 0xFF};
// The mixer's channel count and the size of ownerOf, which Play indexes with the channel the mixer
// returns; the two must agree.
constexpr int kChannels = 32;

// Call it right after the failing SDL call, since a later SDL error replaces the text.
std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// Maps 0..1 to the mixer's 0..128, so 0.5 becomes 64. The clamp matters below zero as well: the
// mixer takes a negative volume as a question and changes nothing.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

// Owns the window, the renderer, the drawer and the loaded clips. If the backend's constructor
// throws halfway, this is destroyed all the same, which is why the destructor tests what exists.
struct DesktopBackend::Impl {
  DesktopOptions options;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool vSync = true;  // the renderer is created presenting in step with the display
  std::optional<desktop::SceneDrawer> drawer;
  bool presenting = true;
  bool fixedStep = false;
  Viewport viewport;
  // Asks the next Present for a copy of its pixels; that Present clears it.
  bool keepNext = false;
  std::optional<RgbImage> kept;  // of the last Present, when it was asked for
  // Performance counter at the last frame; 0 means there is none to measure from, and NextFrame
  // then returns the nominal step.
  Uint64 lastFrame = 0;
  // Set by a left press and cleared by its release. Moves and releases without it are dropped, so
  // the engine gets no drag whose press it missed.
  bool held = false;

  // Audio: clips by name, and which source owns each mixer channel now. The
  // device opens after the first frame with something to see is shown, so
  // opening it never delays that frame. A play asked for before the first
  // frame is shown waits here and starts once that frame is; one asked for
  // later opens the device at once.
  bool audioTried = false;
  bool shownOnce = false;
  // Until a frame draws a picture or a text, frames are neither presented nor
  // paced (a few at most): the first ones hold only the empty canvas while
  // the first scene loads, and showing them or waiting after them would only
  // delay the first frame the player sees.
  bool drewOnce = false;
  int unpacedLeft = 8;
  // True once the mixer is loaded and its device open. Test this and not mix, which is also set
  // when opening the device has failed.
  bool audio = false;
  const desktop::Mixer* mix = nullptr;  // loaded as the device opens
  struct WaitingPlay {
    // 0 marks a play without a source to track: it cannot be stopped or changed later, and several
    // may wait side by side.
    int source;
    std::string clip;
    float volume;
    bool loop;
  };
  std::vector<WaitingPlay> waitingPlays;
  std::map<std::string, Mix_Chunk*, std::less<>> clips;  // null: no clip of that name
  std::map<int, int> channelOf;                          // source id -> channel
  // Channel -> source id, the reverse of channelOf; 0 means no tracked owner. Play and
  // AudioStopped change both together.
  std::vector<int> ownerOf = std::vector<int>(kChannels, 0);

  ~Impl() {
    if (audio) {
      // Channels stop before their chunks are freed, and chunks go before the device closes. Clips
      // load only while audio is on, so without it there are none to free.
      mix->HaltChannel(-1);
      for (auto& [name, chunk] : clips) {
        if (chunk != nullptr) mix->FreeChunk(chunk);
      }
      mix->CloseAudio();
      mix->Quit();
    }
    // The drawer works on the renderer and so must go before it.
    drawer.reset();
    if (TTF_WasInit() != 0) TTF_Quit();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
  }

  // Screen pixels for one window point, which differ on high-density displays: a window 720 points
  // wide with 1440 pixels gives 2.
  float PixelsPerPoint() const {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    SDL_GetWindowSize(window, &ww, &wh);
    return ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
  }

  void UpdateViewport() {
    int pw = 0, ph = 0;
    // On failure the last viewport stays in use.
    if (SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0) return;
    viewport = desktop::FitCanvas(pw, ph, kMinRatio);
  }

  // Window points to screen pixels of the canvas area, origin bottom-left.
  Vec2 ToScreen(int x, int y) const {
    // At 2 pixels a point, with the canvas area at x 100, y 0 and 1600 high, window point (150,
    // 200) becomes (300 - 100, 1600 - 400) = (200, 1200). Points in the margins come out negative
    // or past the canvas size.
    const float k = PixelsPerPoint();
    return {static_cast<float>(x) * k - static_cast<float>(viewport.x),
            static_cast<float>(viewport.y + viewport.height) - static_cast<float>(y) * k};
  }
  // The inverse of ToScreen, rounded to whole window points; at 2 pixels a point the way there and
  // back can be one pixel off.
  SDL_Point ToWindow(Vec2 screen) const {
    const float k = PixelsPerPoint();
    return {static_cast<int>(std::lround((static_cast<float>(viewport.x) + screen.x) / k)),
            static_cast<int>(std::lround((static_cast<float>(viewport.y + viewport.height) - screen.y) / k))};
  }

  void Draw(const Engine& engine) {
    // Black covers the whole window first, then the background fills the canvas area alone, so the
    // margins stay black.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0xFF);
    SDL_RenderClear(renderer);
    const SDL_Rect area{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderFillRect(renderer, &area);
    drawer->Draw(engine, viewport);
  }

  // The canvas area of what is drawn now, rows from the bottom.
  std::optional<RgbImage> ReadCanvasArea() const {
    RgbImage image;
    image.width = viewport.width;
    image.height = viewport.height;
    if (image.width <= 0 || image.height <= 0) return std::nullopt;
    const int pitch = image.width * 3;
    std::vector<std::uint8_t> topFirst(static_cast<std::size_t>(pitch) * image.height);
    const SDL_Rect area{viewport.x, viewport.y, viewport.width, viewport.height};
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGB24, topFirst.data(), pitch) != 0) {
      Log::Write(SdlError("screen pixels: cannot read the window"));
      return std::nullopt;
    }
    image.rgb.resize(topFirst.size());
    // SDL delivers the top row first. In an image 3 rows high, row 0 goes to row 2 and row 2 to
    // row 0.
    for (int row = 0; row < image.height; ++row) {
      std::copy_n(topFirst.begin() + static_cast<std::ptrdiff_t>(row) * pitch, pitch,
                  image.rgb.begin() + static_cast<std::ptrdiff_t>(image.height - 1 - row) * pitch);
    }
    return image;
  }

  bool AudioToCome() const { return options.audio && !audioTried; }

  void OpenAudio() {
    // Set before the attempt, so a failure is not tried again on later frames and AudioToCome
    // turns false either way.
    audioTried = true;
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Write(SdlError("audio: no device; the game stays silent"));
    } else if (mix = desktop::Mixer::Load(why); mix == nullptr) {
      Log::Write("audio: no mixer; the game stays silent: " + why);
    } else {
      mix->Init(MIX_INIT_OGG | MIX_INIT_MP3);
      if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Write(std::string("audio: no device; the game stays silent: ") + Mix_GetError());
      } else {
        mix->AllocateChannels(kChannels);
        audio = true;
      }
    }
    std::vector<WaitingPlay> plays;
    // The queue is emptied even if the device failed, so plays that can no longer start do not
    // linger.
    plays.swap(waitingPlays);
    if (!audio) return;
    for (const WaitingPlay& play : plays) Play(play.source, play.clip, play.volume, play.loop);
  }

  void Play(int sourceId, const std::string& clip, float volume, bool loop) {
    Mix_Chunk* chunk = Clip(clip);
    if (chunk == nullptr) return;
    // The first -1 asks for any free channel, a loop count of -1 repeats without end, and the last
    // -1 sets no time limit. With all 32 channels busy the result is -1 and the clip is dropped.
    const int channel = mix->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0 || channel >= kChannels) return;
    // A channel keeps its volume from the clip before, so it is set for every play.
    mix->Volume(channel, MixerVolume(volume));
    // A channel a finished clip left is taken over; its old source no longer owns it.
    if (const int previous = ownerOf[static_cast<std::size_t>(channel)]; previous != 0) channelOf.erase(previous);
    ownerOf[static_cast<std::size_t>(channel)] = sourceId;
    if (sourceId != 0) channelOf[sourceId] = channel;
  }

  // A source's play that waits for the device, if any.
  std::vector<WaitingPlay>::iterator Waiting(int sourceId) {
    return std::find_if(waitingPlays.begin(), waitingPlays.end(),
                        [sourceId](const WaitingPlay& play) { return play.source == sourceId; });
  }

  Mix_Chunk* Clip(const std::string& name) {
    // A null entry is an answer too: a missing clip is looked for and logged once, not at every
    // play.
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    const bool safe = desktop::IsSafeAssetName(name);
    // The first extension whose file exists decides: if that file fails to load, the others are
    // not tried. A refused name or an empty asset folder ends the search before a path is built.
    for (const char* extension : {".ogg", ".wav", ".mp3"}) {
      if (!safe || options.assetFolder.empty()) break;
      const auto file = options.assetFolder / (name + extension);
      // The bounded reader refuses a FIFO, a device or a huge file unread.
      std::optional<std::string> bytes;
      try {
        bytes = ReadFileIfPresent(file, kMaxClipBytes);
      } catch (const std::system_error& e) {
        Log::Write(std::string("audio: ") + e.what());
        break;
      }
      if (!bytes) continue;
      // The stream reads from bytes without copying. The 1 passed below makes the loader close it,
      // and the loader decodes the whole clip into the chunk, so bytes may go afterwards.
      SDL_RWops* in = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
      chunk = in != nullptr ? mix->LoadWAV_RW(in, 1) : nullptr;
      if (chunk == nullptr) Log::Write("audio: cannot load " + file.string() + ": " + Mix_GetError());
      break;
    }
    if (chunk == nullptr) Log::Write("audio: no clip \"" + name + "\"; it stays silent");
    clips.emplace(name, chunk);
    return chunk;
  }
};

DesktopBackend::DesktopBackend(DesktopOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
  // Hints come before what they affect: the screensaver one is read as video starts, and this one,
  // linear filtering, as each texture is created.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    throw std::runtime_error(SdlError("no window can be opened (--headless runs without one)"));
  }
  IMG_Init(IMG_INIT_PNG);

  int w = impl_->options.windowWidth;
  int h = impl_->options.windowHeight;
  if (w <= 0 || h <= 0) {
    // Stands in if the display's bounds cannot be read. A usable height of 1024 gives a window of
    // 518 x 921; from 1067 up it is 540 x 960.
    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    h = std::min(960, usable.h * 9 / 10);
    w = h * 9 / 16;
  }
  impl_->window = SDL_CreateWindow(impl_->options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                   h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (impl_->window == nullptr) throw std::runtime_error(SdlError("SDL_CreateWindow"));
  SDL_SetWindowMinimumSize(impl_->window, 180, 320);
  // Making the renderer takes long: the first frame's pictures decode meanwhile.
  std::unique_ptr<desktop::PicturesAhead> ahead;
  if (!impl_->options.firstPictures.empty() && !impl_->options.assetFolder.empty()) {
    int pw = 0, ph = 0;
    // The size comes from the window because there is no renderer to ask yet.
    SDL_GetWindowSizeInPixels(impl_->window, &pw, &ph);
    const bool half = desktop::FitCanvas(pw, ph, kMinRatio).Scale() <= desktop::SceneDrawer::kHalfCopyScale;
    std::vector<std::filesystem::path> files;
    for (const std::string& name : impl_->options.firstPictures) {
      if (!desktop::IsSafeAssetName(name)) continue;
      const auto copy = impl_->options.assetFolder / (name + ".half.png");
      std::error_code error;
      // The half-size copy is taken only if it exists; the error_code form keeps a failed lookup
      // from throwing, and the full picture is used.
      files.push_back(half && std::filesystem::is_regular_file(copy, error)
                          ? copy
                          : impl_->options.assetFolder / (name + ".png"));
    }
    ahead = std::make_unique<desktop::PicturesAhead>(std::move(files));
  }
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Falls back to drawing on the processor; only if that fails too is there no window to run in.
  if (impl_->renderer == nullptr) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (impl_->renderer == nullptr) throw std::runtime_error(SdlError("SDL_CreateRenderer"));
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
  impl_->drawer.emplace(impl_->renderer, impl_->options.assetFolder);
  impl_->drawer->UsePicturesAhead(std::move(ahead));
  // Gives Screen a size to report before the first PollInput.
  impl_->UpdateViewport();
}

// Defined here, where Impl is complete, as unique_ptr needs to delete it.
DesktopBackend::~DesktopBackend() = default;

double DesktopBackend::NextFrame(int targetFps) {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 now = SDL_GetPerformanceCounter();
  // A fixed step neither waits nor looks at real time, so the same frames give the same steps at
  // any speed of the machine.
  if (impl_->fixedStep) return targetFps > 0 ? 1.0 / targetFps : 1.0 / 60.0;
  // The first frame passes without using up the count, since the left test already holds; with 8
  // more, at most 9 frames in a row go unpaced while nothing has been drawn.
  if (impl_->lastFrame == 0 || (!impl_->drewOnce && impl_->unpacedLeft-- > 0)) {
    impl_->lastFrame = now;
    return targetFps > 0 ? 1.0 / targetFps : 1.0 / 60.0;
  }
  if (targetFps > 0) {
    const Uint64 due = impl_->lastFrame + frequency / static_cast<Uint64>(targetFps);
    if (now < due) {
      // Rounded down to whole milliseconds: 16.6 left sleeps 16 and leaves the rest to the loop
      // below.
      SDL_Delay(static_cast<Uint32>((due - now) * 1000 / frequency));
      now = SDL_GetPerformanceCounter();
      while (now < due) now = SDL_GetPerformanceCounter();  // the last part of a millisecond
    }
  }
  const double seconds = static_cast<double>(now - impl_->lastFrame) / static_cast<double>(frequency);
  // Measured from the real time, not from the due time, so a late frame is not followed by a burst
  // of short ones.
  impl_->lastFrame = now;
  return seconds;
}

PlatformInput DesktopBackend::PollInput() {
  PlatformInput in;
  impl_->UpdateViewport();
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        in.quit = true;
        break;
      case SDL_APP_LOWMEMORY:
        in.lowMemory = true;
        break;
      case SDL_WINDOWEVENT:
        // With several of these events in one poll the last one counts; without any, in.pause
        // keeps its initial value.
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) in.pause = true;
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) in.pause = false;
        // Pointer events later in the queue belong to the new size and are converted with it.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) impl_->UpdateViewport();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          impl_->held = true;
          in.pointer.push_back({PointerInput::Kind::Down, impl_->ToScreen(e.button.x, e.button.y)});
        } else if (e.button.button == SDL_BUTTON_X1) {
          in.back = true;
        }
        break;
      case SDL_MOUSEMOTION:
        if (impl_->held) in.pointer.push_back({PointerInput::Kind::Move, impl_->ToScreen(e.motion.x, e.motion.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && impl_->held) {
          impl_->held = false;
          in.pointer.push_back({PointerInput::Kind::Up, impl_->ToScreen(e.button.x, e.button.y)});
        }
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
          in.back = true;
        } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
          // Text events do not carry backspace and return, so the keys become the characters that
          // TextInput::Type understands, in order with the text around them.
          in.typed += '\b';
        } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
          in.typed += '\n';
        }
        break;
      case SDL_TEXTINPUT:
        in.typed += e.text.text;
        break;
      default:
        break;
    }
  }
  return in;
}

void DesktopBackend::Present(const Engine& engine) {
  // SDL's renderer presents at most one frame ahead, so only the sync is ours to switch.
  if (engine.VSync() != impl_->vSync) {
    impl_->vSync = engine.VSync();
    SDL_RenderSetVSync(impl_->renderer, impl_->vSync ? 1 : 0);
  }
  // The request holds for one frame. Dropping the old copy as well means PresentedFrame returns
  // null unless the latest Present was asked to keep one.
  const bool keep = std::exchange(impl_->keepNext, false);
  impl_->kept.reset();
  impl_->shownOnce = true;
  if (!impl_->presenting && !keep) {
    // Nothing is shown, so nothing waits for the device or the first picture.
    impl_->drewOnce = true;
    if (impl_->AudioToCome()) impl_->OpenAudio();
    return;
  }
  impl_->Draw(engine);
  // Read before presenting, since the back buffer's content is undefined afterwards.
  if (keep) impl_->kept = impl_->ReadCanvasArea();
  // Until something is drawn the empty canvas is not shown: the first frame
  // presented is the first scene's, and the window's first present costs
  // that frame nothing more.
  impl_->drewOnce = impl_->drewOnce || impl_->drawer->DrewAnything();
  if (impl_->presenting && impl_->drewOnce) SDL_RenderPresent(impl_->renderer);
  // Comes after the present, so the slow opening does not hold back the picture. A waiting play
  // opens the device even if this frame drew nothing.
  if (impl_->AudioToCome() &&
      (impl_->drawer->DrewAnything() || !impl_->waitingPlays.empty() || !impl_->presenting)) {
    impl_->OpenAudio();
  }
}

void DesktopBackend::KeepNextPresented() { impl_->keepNext = true; }

// The pointer holds until the next Present, which discards the copy.
const RgbImage* DesktopBackend::PresentedFrame() const { return impl_->kept ? &*impl_->kept : nullptr; }

void DesktopBackend::SetPresenting(bool on) { impl_->presenting = on; }

void DesktopBackend::SetFixedStep(bool on) {
  impl_->fixedStep = on;
  // Back in real time, the first frame then gets the nominal step and not all the time that passed
  // meanwhile.
  impl_->lastFrame = 0;
}

void DesktopBackend::DrawOnce(const Engine& engine) {
  impl_->UpdateViewport();
  impl_->Draw(engine);
}

ScreenInfo DesktopBackend::Screen() const {
  ScreenInfo s;
  s.width = impl_->viewport.width;
  s.height = impl_->viewport.height;
  // Starts at 0, 0 because screen coordinates count from the canvas area, margins already taken
  // off by ToScreen.
  s.safeArea = Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
  return s;
}

void DesktopBackend::OpenAddress(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) Log::Write(SdlError("cannot open the address"));
}

void DesktopBackend::Vibrate() {}

void DesktopBackend::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Write(SdlError("cannot set the clipboard"));
}

void DesktopBackend::AudioStarted(int sourceId, const std::string& clip, float volume, bool loop) {
  if (impl_->AudioToCome() && impl_->shownOnce) impl_->OpenAudio();
  // Still true only before the first Present; a new play of a source replaces the one it has
  // waiting.
  if (impl_->AudioToCome()) {
    if (sourceId != 0) AudioStopped(sourceId);
    impl_->waitingPlays.push_back({sourceId, clip, volume, loop});
    return;
  }
  if (!impl_->audio) return;
  // Ends the source's old clip first. Otherwise channelOf would forget that channel, and a looping
  // clip on it could no longer be stopped.
  if (sourceId != 0) AudioStopped(sourceId);
  impl_->Play(sourceId, clip, volume, loop);
}

void DesktopBackend::AudioStopped(int sourceId) {
  if (auto waiting = impl_->Waiting(sourceId); sourceId != 0 && waiting != impl_->waitingPlays.end()) {
    impl_->waitingPlays.erase(waiting);
    return;
  }
  auto it = impl_->channelOf.find(sourceId);
  if (it == impl_->channelOf.end()) return;
  impl_->mix->HaltChannel(it->second);
  // A stale owner would do harm later: if source 5 stops on channel 3 and restarts on 7, the next
  // clip on 3 would erase the entry of 5 for channel 7.
  impl_->ownerOf[static_cast<std::size_t>(it->second)] = 0;
  impl_->channelOf.erase(it);
}

void DesktopBackend::AudioVolume(int sourceId, float effectiveVolume) {
  if (auto waiting = impl_->Waiting(sourceId); sourceId != 0 && waiting != impl_->waitingPlays.end()) {
    waiting->volume = effectiveVolume;
    return;
  }
  auto it = impl_->channelOf.find(sourceId);
  if (it == impl_->channelOf.end()) return;
  impl_->mix->Volume(it->second, MixerVolume(effectiveVolume));
}

bool DesktopBackend::AudioPlaying(int sourceId) const {
  auto it = impl_->channelOf.find(sourceId);
  // A finished clip keeps its entry until the channel is stopped or reused, so the mixer has the
  // last word.
  return it != impl_->channelOf.end() && impl_->mix->Playing(it->second) != 0;
}

float DesktopBackend::AudioLevel(int sourceId) const {
  if (!AudioPlaying(sourceId)) return 0;
  // A volume of -1 only reads the channel's present one: 64 gives 0.5.
  return static_cast<float>(impl_->mix->Volume(impl_->channelOf.at(sourceId), -1)) / MIX_MAX_VOLUME;
}

bool DesktopBackend::ClipSounding(const std::string& clip) const {
  auto it = impl_->clips.find(clip);
  if (!impl_->audio || it == impl_->clips.end() || it->second == nullptr) return false;
  for (int channel = 0; channel < kChannels; ++channel) {
    // Plays of one name share the cached chunk, so comparing pointers finds the clip whichever
    // source plays it.
    if (impl_->mix->Playing(channel) != 0 && impl_->mix->GetChunk(channel) == it->second) return true;
  }
  return false;
}

long DesktopBackend::PlaceholderCount() const { return impl_->drawer->PlaceholderCount(); }
std::set<std::string> DesktopBackend::PlaceholderNames() const { return impl_->drawer->PlaceholderNames(); }
bool DesktopBackend::PreloadPicture(const std::string& sprite) { return impl_->drawer->Preload(sprite); }

void DesktopBackend::QueuePointer(PointerInput input) {
  // PollInput turns the point back with ToScreen. It also drops a move unless a press came first,
  // so queue the Down before its moves.
  const SDL_Point p = impl_->ToWindow(input.position);
  SDL_Event e{};
  e.type = input.kind == PointerInput::Kind::Down ? SDL_MOUSEBUTTONDOWN
           : input.kind == PointerInput::Kind::Up ? SDL_MOUSEBUTTONUP
                                                  : SDL_MOUSEMOTION;
  if (e.type == SDL_MOUSEMOTION) {
    e.motion.windowID = SDL_GetWindowID(impl_->window);
    e.motion.state = impl_->held ? SDL_BUTTON_LMASK : 0;
    e.motion.x = p.x;
    e.motion.y = p.y;
  } else {
    e.button.windowID = SDL_GetWindowID(impl_->window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = e.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = p.x;
    e.button.y = p.y;
  }
  SDL_PushEvent(&e);
}

void DesktopBackend::QueueBack() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = SDL_GetWindowID(impl_->window);
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDLK_ESCAPE;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&e);
}

// Typed text goes in as the keyboard would send it: text events in pieces
// that fit an event, backspace and return as keys.
void DesktopBackend::QueueTyping(std::string_view text) {
  auto key = [this](SDL_Keycode sym, SDL_Scancode scancode) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(impl_->window);
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    SDL_PushEvent(&e);
  };
  std::string piece;
  auto flush = [this, &piece] {
    if (piece.empty()) return;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(impl_->window);
    // The piece and its closing zero must fit here, or the text would be cut; the size test in the
    // loop below sees to that.
    SDL_strlcpy(e.text.text, piece.c_str(), sizeof(e.text.text));
    SDL_PushEvent(&e);
    piece.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\b' || c == '\n') {
      // Sends the text so far ahead of the key, so a backspace removes the character typed before
      // it.
      flush();
      if (c == '\b') {
        key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
      } else {
        key(SDLK_RETURN, SDL_SCANCODE_RETURN);
      }
      ++i;
      continue;
    }
    // Whole UTF-8 sequences only, so no event splits a character.
    std::size_t n = 1;
    const auto lead = static_cast<unsigned char>(c);
    // The lead byte tells the length of the sequence: 0xC3 starts one of 2 bytes.
    if (lead >= 0xF0) n = 4;
    else if (lead >= 0xE0) n = 3;
    else if (lead >= 0xC0) n = 2;
    // The >= keeps a byte for the closing zero. The field holds 32, so 30 bytes waiting and a
    // character of 2 flush first.
    if (piece.size() + n >= sizeof(SDL_TextInputEvent::text)) flush();
    piece.append(text.substr(i, n));
    i += n;
  }
  flush();
}

void DesktopBackend::QueueQuit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

void DesktopBackend::ResizeWindow(int width, int height) {
  SDL_SetWindowSize(impl_->window, width, height);
  // The window system answers a resize later; until its size-changed event is
  // taken in, the renderer still draws into the old surface and the grown part
  // of the window holds whatever was there. Take it in before the next frame.
  for (int i = 0; i < 100; ++i) {
    // Takes in the window system's answers but leaves the events queued for PollInput. The loop
    // gives up after 100 rounds of 5 ms, about half a second.
    SDL_PumpEvents();
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window, &w, &h);
    if (w == width && h == height) break;
    SDL_Delay(5);
  }
  SDL_PumpEvents();
  // A GL driver takes the drawable's new size at a buffer swap: present once so
  // the next frame (and a picture read from it) covers the whole window.
  SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 0xFF);
  SDL_RenderClear(impl_->renderer);
  SDL_RenderPresent(impl_->renderer);
}

void DesktopBackend::RecordDrawing(bool on) { impl_->drawer->SetRecording(on); }

const desktop::DrawnFrame& DesktopBackend::LastDrawn() const { return impl_->drawer->LastFrame(); }

void DesktopBackend::DescribeHardware(DeviceInfo& device) const {
  // Where this file does not exist the loop does not run and processorType stays as it was.
  std::ifstream cpuinfo("/proc/cpuinfo");
  for (std::string line; std::getline(cpuinfo, line);) {
    // x86 names the model; ARM kernels name the hardware or the processor.
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string key = line.substr(0, colon);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
    if (key != "model name" && key != "Hardware" && key != "Processor") continue;
    std::string value = line.substr(colon + 1);
    // For a value of blanks alone the search finds nothing and the erase empties it, so the loop
    // goes on to the next line.
    value.erase(0, value.find_first_not_of(' '));
    if (!value.empty()) {
      device.processorType = value;
      break;
    }
  }
  SDL_RendererInfo info;
  if (impl_->renderer != nullptr && SDL_GetRendererInfo(impl_->renderer, &info) == 0 && info.name != nullptr) {
    device.graphicsDeviceName = info.name;
  }
  if (const int ram = SDL_GetSystemRAM(); ram > 0) device.systemMemoryMB = ram;
}

bool DesktopBackend::SaveScreenshot(const Engine& engine, const std::filesystem::path& file) {
  impl_->UpdateViewport();
  impl_->Draw(engine);
  int w = 0, h = 0;
  // Covers the whole window, margins included, unlike ReadCanvasArea.
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = shot != nullptr &&
            SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (ok) {
    std::error_code error;
    // The error is not looked at: without the folder the save below fails and is logged.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    // A .bmp is written uncompressed: a test that reads its drawing straight
    // back skips the PNG's deflate and inflate.
    ok = (file.extension() == ".bmp" ? SDL_SaveBMP(shot, file.c_str()) : IMG_SavePNG(shot, file.c_str())) == 0;
  }
  if (!ok) Log::Write("screenshot: cannot write " + file.string() + ": " + SDL_GetError());
  if (shot != nullptr) SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
