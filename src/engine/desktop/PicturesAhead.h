#pragma once

// Pictures decoded on a thread of their own while the window opens: creating
// the renderer takes a good part of a start, and the first frame's large
// pictures can be decoded meanwhile. The drawer takes each one when it first
// draws it (waiting for the thread if it is not done yet); what it never
// asks for is freed with the decoder.

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace engine::desktop {

// `decoded` in the pixel format the window's renderer keeps it in, so its
// upload on the first frame is a plain copy: an opaque picture (the large
// backgrounds) as 32-bit pixels, converted here instead of on the frame's
// thread; a picture with alpha stays as decoded, which the renderer takes as
// it is. Frees `decoded` when it converts; null when it is null or cannot be
// converted.
SDL_Surface* InUploadFormat(SDL_Surface* decoded);

class PicturesAhead {
 public:
  // Starts decoding `files` (read through the bounded reader; a file that is
  // missing or cannot be decoded is left to the drawer's own load).
  explicit PicturesAhead(std::vector<std::filesystem::path> files);
  ~PicturesAhead();
  PicturesAhead(const PicturesAhead&) = delete;
  PicturesAhead& operator=(const PicturesAhead&) = delete;

  // The decoded picture of `file`, now the caller's to free; null when it
  // was not asked for or did not decode.
  SDL_Surface* Take(const std::filesystem::path& file);

 private:
  void Finish();

  std::vector<std::filesystem::path> files_;
  std::map<std::filesystem::path, SDL_Surface*> decoded_;
  std::thread thread_;
};

}  // namespace engine::desktop
