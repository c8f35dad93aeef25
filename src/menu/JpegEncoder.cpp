/*
 * Compresses an RGB image to JPEG in memory with libjpeg. EncodeJpeg checks the input, Compress
 * drives the library, and a Job carries all state between them, so its destructor frees everything
 * on success and failure alike.
 */
#include "menu/JpegEncoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>

namespace {

// The library reports errors through a callback that must not return; it
// jumps back to Compress, which holds nothing that needs destroying.
struct Job {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  std::jmp_buf failed{};
  char message[JMSG_LENGTH_MAX] = {};
  unsigned char* output = nullptr;  // the library's, freed with std::free
  unsigned long size = 0;
  bool created = false;
  ~Job() {
    // An error raised before creation finished leaves created false, and the destroy call is
    // skipped.
    if (created) jpeg_destroy_compress(&info);
    std::free(output);
  }
};

void JumpBack(j_common_ptr common) {
  Job* job = static_cast<Job*>(common->client_data);
  (*common->err->format_message)(common, job->message);
  // The message is formatted before the jump, so EncodeJpeg can still read it from the job.
  std::longjmp(job->failed, 1);
}

void KeepQuiet(j_common_ptr) {}

bool Compress(Job& job, const engine::RgbImage& image, int quality) {
  // The error manager and the jump target must be in place before jpeg_create_compress, which can
  // already report an error.
  job.info.err = jpeg_std_error(&job.errors);
  job.errors.error_exit = JumpBack;
  job.errors.output_message = KeepQuiet;
  job.info.client_data = &job;
  if (setjmp(job.failed) != 0) return false;
  jpeg_create_compress(&job.info);
  job.created = true;
  jpeg_mem_dest(&job.info, &job.output, &job.size);
  job.info.image_width = static_cast<JDIMENSION>(image.width);
  job.info.image_height = static_cast<JDIMENSION>(image.height);
  job.info.input_components = 3;
  job.info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&job.info);
  jpeg_set_quality(&job.info, quality, TRUE);
  jpeg_start_compress(&job.info, TRUE);
  while (job.info.next_scanline < job.info.image_height) {
    // Flips the rows: with height 4, scanline 0 reads row 3 and scanline 3 reads row 0.
    const int fromBottom = image.height - 1 - static_cast<int>(job.info.next_scanline);
    JSAMPROW row = const_cast<JSAMPLE*>(image.At(0, fromBottom));
    jpeg_write_scanlines(&job.info, &row, 1);
  }
  jpeg_finish_compress(&job.info);
  return true;
}

}  // namespace

std::string EncodeJpeg(const engine::RgbImage& image, int quality) {
  if (image.width < 1 || image.height < 1 ||
      image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3) {
    throw std::invalid_argument("EncodeJpeg: the image is empty or its pixels do not match its size");
  }
  if (quality < 1 || quality > 100) throw std::invalid_argument("EncodeJpeg: the quality lies outside 1 to 100");
  auto job = std::make_unique<Job>();
  if (!Compress(*job, image, quality)) throw std::runtime_error(std::string("JPEG encoding failed: ") + job->message);
  // Copied with its explicit length, since JPEG data contains zero bytes, and before the job frees
  // the buffer.
  return std::string(reinterpret_cast<const char*>(job->output), job->size);
}
