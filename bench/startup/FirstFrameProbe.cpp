// Loaded into a program at its start (LD_PRELOAD) by the start-up benchmark:
// stands between the program and SDL_RenderPresent and, once the frame it
// waits for has been presented, writes the monotonic clock's reading in
// nanoseconds to the file descriptor QM_PROBE_FD and ends the process at
// once, so nothing after that frame is counted.
//
// QM_PROBE_FRAME=first waits for the first presented frame; =drawn for the
// first that drew a picture (a game's first frames show the empty canvas
// while its first scene loads). Watching the draw calls costs the program
// nothing, where reading its pixels back would stall it.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

using PresentFunction = void (*)(SDL_Renderer*);
using GeometryFunction = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
using CopyFunction = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);

// A picture was drawn since the last present.
bool gDrewPicture = false;

[[noreturn]] void Report() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[32];
  const int n = std::snprintf(line, sizeof line, "%lld\n",
                              static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  if (const char* fd = std::getenv("QM_PROBE_FD")) {
    const ssize_t written = write(std::atoi(fd), line, static_cast<std::size_t>(n));
    (void)written;
  }
  _exit(0);
}

template <class F>
F Real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                  int count, const int* indices, int indexCount) {
  static const auto real = Real<GeometryFunction>("SDL_RenderGeometry");
  gDrewPicture = gDrewPicture || texture != nullptr;
  return real(renderer, texture, vertices, count, indices, indexCount);
}

extern "C" int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to) {
  static const auto real = Real<CopyFunction>("SDL_RenderCopy");
  gDrewPicture = gDrewPicture || texture != nullptr;
  return real(renderer, texture, from, to);
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real = Real<PresentFunction>("SDL_RenderPresent");
  real(renderer);
  const char* mode = std::getenv("QM_PROBE_FRAME");
  if (mode == nullptr || std::strcmp(mode, "drawn") != 0 || gDrewPicture) Report();
}
