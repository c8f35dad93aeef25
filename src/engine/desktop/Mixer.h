#pragma once

// SDL_mixer, loaded when the game first opens its audio device rather than
// with the program: the mixer and its codec libraries take milliseconds to
// load and set up, and the device opens only after the first frame is shown,
// so the first frame does not wait for them.

#include <SDL_mixer.h>

#include <string>

namespace engine::desktop {

struct Mixer {
  decltype(&Mix_Init) Init = nullptr;
  decltype(&Mix_Quit) Quit = nullptr;
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_GetChunk) GetChunk = nullptr;

  // The library, loaded once; null when it or one of its functions is
  // missing, with the reason in `why`.
  static const Mixer* Load(std::string& why);
};

}  // namespace engine::desktop
