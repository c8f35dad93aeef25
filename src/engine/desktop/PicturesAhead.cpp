/*
 * Decodes a list of pictures on one worker thread and hands each surface over once. The
 * constructor starts the thread, and until it ends only the thread touches decoded_; Take and the
 * destructor join it through Finish before they look at the map, so no lock is needed.
 */
#include "engine/desktop/PicturesAhead.h"

#include <SDL_image.h>

#include <algorithm>
#include <exception>
#include <system_error>

#include "engine/DurableFile.h"
#include "engine/Media.h"

namespace engine::desktop {

SDL_Surface* InUploadFormat(SDL_Surface* decoded) {
  // A colour key counts as transparency here: the target format has no alpha, so converting would
  // lose it.
  if (decoded == nullptr || decoded->format->Amask != 0 || SDL_HasColorKey(decoded) ||
      decoded->format->format == SDL_PIXELFORMAT_RGB888) {
    return decoded;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(decoded);
  return converted;
}

PicturesAhead::PicturesAhead(std::vector<std::filesystem::path> files) : files_(std::move(files)) {
  thread_ = std::thread([this] {
    for (const auto& file : files_) {
      SDL_Surface* surface = nullptr;
      try {
        if (const auto bytes = ReadFileIfPresent(file, kMaxPictureBytes)) {
          SDL_RWops* in = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
          surface = InUploadFormat(in != nullptr ? IMG_Load_RW(in, 1) : nullptr);
        }
      } catch (const std::exception&) {
        // The drawer's own load meets the same file and says what is wrong;
        // nothing may leave this thread, or the program ends.
      }
      try {
        decoded_.emplace(file, surface);
      } catch (const std::exception&) {
        if (surface != nullptr) SDL_FreeSurface(surface);
      }
    }
  });
}

// The join comes first, since destroying a std::thread that is still joinable ends the program.
PicturesAhead::~PicturesAhead() {
  Finish();
  for (auto& [file, surface] : decoded_) {
    if (surface != nullptr) SDL_FreeSurface(surface);
  }
}

void PicturesAhead::Finish() {
  if (thread_.joinable()) thread_.join();
}

SDL_Surface* PicturesAhead::Take(const std::filesystem::path& file) {
  // Any other picture is loaded at once, without waiting for the thread.
  if (std::find(files_.begin(), files_.end(), file) == files_.end()) return nullptr;
  Finish();
  const auto it = decoded_.find(file);
  if (it == decoded_.end()) return nullptr;
  SDL_Surface* surface = it->second;
  // The entry goes with the surface, so the destructor cannot free it again.
  decoded_.erase(it);
  return surface;
}

}  // namespace engine::desktop
