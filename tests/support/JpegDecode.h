#pragma once

// Reading JPEG files back in tests, through the same system library that
// writes them: the pixels as RGB rows from the bottom, as the screen counts them.

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <jpeglib.h>

#include "engine/Backend.h"

namespace qmtest {

namespace jpegdetail {

struct Reader {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  std::jmp_buf failed{};
  bool created = false;
  ~Reader() {
    if (created) jpeg_destroy_decompress(&info);
  }
};

inline void JumpBack(j_common_ptr common) { std::longjmp(static_cast<Reader*>(common->client_data)->failed, 1); }
inline void KeepQuiet(j_common_ptr) {}

// Nothing that needs destroying lives in this frame, so the library may jump back into it.
inline bool Decode(Reader& reader, const std::string& bytes, engine::RgbImage& image) {
  reader.info.err = jpeg_std_error(&reader.errors);
  reader.errors.error_exit = JumpBack;
  reader.errors.output_message = KeepQuiet;
  reader.info.client_data = &reader;
  if (setjmp(reader.failed) != 0) return false;
  jpeg_create_decompress(&reader.info);
  reader.created = true;
  jpeg_mem_src(&reader.info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&reader.info, TRUE);
  reader.info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&reader.info);
  image.width = static_cast<int>(reader.info.output_width);
  image.height = static_cast<int>(reader.info.output_height);
  image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
  while (reader.info.output_scanline < reader.info.output_height) {
    JSAMPROW row = image.At(0, image.height - 1 - static_cast<int>(reader.info.output_scanline));
    jpeg_read_scanlines(&reader.info, &row, 1);
  }
  jpeg_finish_decompress(&reader.info);
  return true;
}

}  // namespace jpegdetail

// The decoded file; none when it is missing or not a JPEG.
inline std::optional<engine::RgbImage> ReadJpeg(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  jpegdetail::Reader reader;
  engine::RgbImage image;
  if (!jpegdetail::Decode(reader, bytes, image)) return std::nullopt;
  return image;
}

}  // namespace qmtest
