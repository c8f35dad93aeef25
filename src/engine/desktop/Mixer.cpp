#include "engine/desktop/Mixer.h"

#include <dlfcn.h>

namespace engine::desktop {

namespace {

// The runtime name of the SDL_mixer library the game is built against.
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

struct Loaded {
  Mixer mixer;
  std::string why;  // empty when every function was found
};

template <class F>
void Find(void* library, const char* name, F& function, std::string& why) {
  function = reinterpret_cast<F>(dlsym(library, name));
  if (function == nullptr && why.empty()) why = std::string(kLibrary) + " has no " + name;
}

Loaded LoadOnce() {
  Loaded loaded;
  // Kept loaded to the end: its functions are called until the device closes.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* error = dlerror();
    loaded.why = error != nullptr ? error : std::string("cannot load ") + kLibrary;
    return loaded;
  }
  Mixer& m = loaded.mixer;
  std::string& why = loaded.why;
  Find(library, "Mix_Init", m.Init, why);
  Find(library, "Mix_Quit", m.Quit, why);
  Find(library, "Mix_OpenAudio", m.OpenAudio, why);
  Find(library, "Mix_CloseAudio", m.CloseAudio, why);
  Find(library, "Mix_AllocateChannels", m.AllocateChannels, why);
  Find(library, "Mix_LoadWAV_RW", m.LoadWAV_RW, why);
  Find(library, "Mix_FreeChunk", m.FreeChunk, why);
  Find(library, "Mix_PlayChannelTimed", m.PlayChannelTimed, why);
  Find(library, "Mix_HaltChannel", m.HaltChannel, why);
  Find(library, "Mix_Volume", m.Volume, why);
  Find(library, "Mix_Playing", m.Playing, why);
  Find(library, "Mix_GetChunk", m.GetChunk, why);
  return loaded;
}

}  // namespace

const Mixer* Mixer::Load(std::string& why) {
  static const Loaded loaded = LoadOnce();
  why = loaded.why;
  return loaded.why.empty() ? &loaded.mixer : nullptr;
}

}  // namespace engine::desktop
