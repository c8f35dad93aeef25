// The generated files themselves: pictures of their catalogue size, with
// transparency where their kind needs it and never blank; clips that decode
// at 44.1 kHz for their catalogue length, never clip, are never silent,
// share one loudness and, for loops, join end to start without a step. The
// generator makes the same bytes on every run, and git tracks none of it.

#include <cairo.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetCatalog.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = QM_ASSET_DIR;

// A decoded picture. Pixels run row by row without padding, so (x, y) is at y * width + x. When ok
// is false the size is 0 and there are no pixels.
struct Png {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // premultiplied ARGB
  bool ok = false;
};

// On a failed read cairo still returns a surface object, one in an error state, so the status must
// be tested before use and the destroy call is right on both paths.
Png ReadPng(const fs::path& file) {
  Png png;
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    // Cairo asks for a flush before a surface's memory is read directly.
    cairo_surface_flush(s);
    png.width = cairo_image_surface_get_width(s);
    png.height = cairo_image_surface_get_height(s);
    // The stride is in bytes and may be longer than width * 4, so each row's start is computed
    // from it and the padding is left out.
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
    png.pixels.reserve(static_cast<std::size_t>(png.width) * png.height);
    for (int y = 0; y < png.height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
      // A picture without alpha has an undefined top byte, which is set to 255 here so that its
      // pixels count as opaque: 0x00123456 becomes 0xFF123456.
      for (int x = 0; x < png.width; ++x) png.pixels.push_back(alpha ? row[x] : (row[x] | 0xFF000000u));
    }
    png.ok = true;
  }
  cairo_surface_destroy(s);
  return png;
}

// Kinds drawn as shapes on a clear ground; backgrounds and flags fill their box.
bool NeedsTransparency(assets::Kind kind) {
  return kind != assets::Kind::Background && kind != assets::Kind::Flag;
}

TEST(GeneratedPictures, HaveTheirCatalogueSizeTheirKindsAlphaAndAreNotBlank) {
  for (const assets::Picture& p : assets::Pictures()) {
    const Png png = ReadPng(kAssets / (p.name + ".png"));
    ASSERT_TRUE(png.ok) << p.name << ".png does not read";
    EXPECT_EQ(png.width, p.width) << p.name;
    EXPECT_EQ(png.height, p.height) << p.name;
    std::size_t clear = 0, opaque = 0;
    std::map<std::uint32_t, int> colours;
    for (std::uint32_t px : png.pixels) {
      const std::uint32_t a = px >> 24;
      clear += a == 0 ? 1 : 0;
      opaque += a == 255 ? 1 : 0;
      // Fully clear pixels are not counted as a colour. Counting stops at 64 distinct values, far
      // above the 8 needed, which keeps the map small for large pictures.
      if (a > 0 && colours.size() < 64) ++colours[px];
    }
    const std::size_t all = png.pixels.size();
    // Flags match neither branch: they may have clear pixels or not.
    if (NeedsTransparency(p.kind)) {
      EXPECT_GT(clear, 0u) << p.name << " has no transparent pixel around its shape";
    } else if (p.kind == assets::Kind::Background) {
      EXPECT_EQ(opaque, all) << p.name << " lets the screen through";
    }
    // More than 2 percent must be drawn: a 100 x 100 picture has 10000 pixels and needs over 200
    // that are not clear.
    EXPECT_GT(all - clear, all / 50) << p.name << " is (almost) empty";
    EXPECT_GE(colours.size(), 8u) << p.name << " is a flat block of colour";
  }
}

// The whole-screen pictures' half-size copies: the size the manifest gives,
// opaque, and the same picture, each copy pixel the average of the 2 x 2
// full pixels under it; no other picture has a copy.
TEST(GeneratedPictures, HalfSizeCopiesAreTheirPictureAveragedDown) {
  int copies = 0;
  for (const assets::Picture& p : assets::Pictures()) {
    const fs::path file = kAssets / (p.name + ".half.png");
    // Checked in both directions: a picture that should have no copy fails if a file for one
    // exists.
    if (!assets::HasHalfCopy(p)) {
      EXPECT_FALSE(fs::exists(file)) << p.name;
      continue;
    }
    ++copies;
    const Png half = ReadPng(file);
    ASSERT_TRUE(half.ok) << file;
    EXPECT_EQ(half.width, assets::HalfSide(p.width)) << p.name;
    EXPECT_EQ(half.height, assets::HalfSide(p.height)) << p.name;
    const Png full = ReadPng(kAssets / (p.name + ".png"));
    ASSERT_TRUE(full.ok) << p.name;
    double difference = 0;
    long samples = 0;
    // Every fifth pixel each way is enough to tell pictures apart. The bounds leave out the copy's
    // last row and column and keep 2 * y + 1 and 2 * x + 1 inside the full picture. Copy pixel (5,
    // 10) is compared with full pixels (10, 20), (11, 20), (10, 21) and (11, 21).
    for (int y = 0; y + 1 < half.height && 2 * y + 1 < full.height; y += 5) {
      for (int x = 0; x + 1 < half.width && 2 * x + 1 < full.width; x += 5) {
        const std::uint32_t got = half.pixels[static_cast<std::size_t>(y) * half.width + x];
        EXPECT_EQ(got >> 24, 255u) << p.name << " lets the screen through at " << x << "," << y;
        // The three colour channels; alpha was checked just above.
        for (int shift : {0, 8, 16}) {
          int sum = 0;
          for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
              sum += static_cast<int>(full.pixels[static_cast<std::size_t>(2 * y + dy) * full.width + 2 * x + dx] >>
                                      shift & 0xFF);
            }
          }
          // Dividing by 4.0 keeps the fraction: channel values 10, 12, 14 and 17 average 13.25, so
          // a copy value of 13 adds 0.25.
          difference += std::abs(static_cast<int>(got >> shift & 0xFF) - sum / 4.0);
          ++samples;
        }
      }
    }
    ASSERT_GT(samples, 0) << p.name;
    // The mean difference over all samples, on a scale of 0 to 255. It leaves room for rounding
    // and a slightly different filter.
    EXPECT_LT(difference / static_cast<double>(samples), 6.0) << p.name << "'s copy is another picture";
  }
  EXPECT_GT(copies, 0);
  ASSERT_NE(assets::FindPicture("bgMenu"), nullptr);
  EXPECT_TRUE(assets::HasHalfCopy(*assets::FindPicture("bgMenu"))) << "the menu's first frame loads the copy";
}

// A nine-slice picture stretched to any size keeps its corners and edges
// and repeats its middle: the borders leave a middle, the middle is filled,
// and the band of every edge holds some of the frame (a fully transparent
// band would leave that side of a stretched frame open).
TEST(GeneratedPictures, NineSliceBordersLeaveAMiddleAndFrameEverySide) {
  int framed = 0;
  for (const assets::Picture& p : assets::Pictures()) {
    if (!p.border.Any()) continue;
    ++framed;
    const Png png = ReadPng(kAssets / (p.name + ".png"));
    ASSERT_TRUE(png.ok) << p.name;
    const auto& b = p.border;
    // Strictly less, so at least one pixel is left between the borders. These stop the test
    // because the lambdas below index the pixels with no bounds check.
    ASSERT_LT(b.left + b.right, png.width) << p.name << ": the side borders meet";
    ASSERT_LT(b.top + b.bottom, png.height) << p.name << ": the top and bottom borders meet";
    const auto alpha = [&](int x, int y) { return png.pixels[static_cast<std::size_t>(y) * png.width + x] >> 24; };
    // The centre of the area between the borders, not of the picture: with left 20, right 30 and
    // width 100 it is x = 45, halfway between 20 and 70.
    EXPECT_GT(alpha((b.left + png.width - b.right) / 2, (b.top + png.height - b.bottom) / 2), 0u)
        << p.name << ": its middle is clear";
    // Each edge's band, across its middle: some of it is drawn.
    const auto bandDrawn = [&](int x0, int x1, int y0, int y1) {
      // x1 and y1 are exclusive, so a border of 0 makes an empty band and returns false. A picture
      // with a border on one side therefore needs one on all four.
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          if (alpha(x, y) > 0) return true;
        }
      }
      return false;
    };
    const int midX = png.width / 2, midY = png.height / 2;
    // A band one pixel high at half the height, running through the left border; the other three
    // are built the same way.
    EXPECT_TRUE(bandDrawn(0, b.left, midY, midY + 1)) << p.name << ": its left edge is open";
    EXPECT_TRUE(bandDrawn(png.width - b.right, png.width, midY, midY + 1)) << p.name << ": its right edge is open";
    EXPECT_TRUE(bandDrawn(midX, midX + 1, 0, b.top)) << p.name << ": its top edge is open";
    EXPECT_TRUE(bandDrawn(midX, midX + 1, png.height - b.bottom, png.height)) << p.name << ": its bottom edge is open";
  }
  EXPECT_GT(framed, 50) << "the catalogue's nine-slice pictures were not found";
}

TEST(GeneratedPictures, NoTwoFishPicturesAreTheSame) {
  std::map<std::size_t, std::string> seen;
  for (const assets::Picture& p : assets::Pictures()) {
    if (p.kind != assets::Kind::Fish) continue;
    const Png png = ReadPng(kAssets / (p.name + ".png"));
    ASSERT_TRUE(png.ok) << p.name;
    // Folds the pixels in order into one number, so that the pixels of earlier pictures need not
    // be kept for comparison.
    std::size_t hash = 1469598103934665603ull;
    for (std::uint32_t px : png.pixels) hash = (hash ^ px) * 1099511628211ull;
    // emplace does not replace an entry, so on a repeat the iterator points to the first picture
    // with that hash, which the message names.
    const auto [it, fresh] = seen.emplace(hash, p.name);
    EXPECT_TRUE(fresh) << p.name << " looks exactly like " << it->second;
  }
  // Distinct fish pictures, so a missing one lowers the count as a repeated one does. Adding a
  // fish picture means raising it.
  EXPECT_EQ(seen.size(), 165u);
}

// A decoded clip. Samples holds the first channel only, so its size is the number of frames
// whatever the channel count.
struct Decoded {
  int rate = 0, channels = 0;
  std::vector<float> samples;
  bool ok = false;
};

Decoded Decode(const fs::path& file) {
  Decoded d;
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (sf == nullptr) return d;
  d.rate = info.samplerate;
  d.channels = info.channels;
  // Room for 4096 frames of interleaved channels.
  std::vector<float> block(4096 * static_cast<std::size_t>(std::max(1, info.channels)));
  sf_count_t n;
  while ((n = sf_readf_float(sf, block.data(), 4096)) > 0) {
    // n counts frames, not single values; in a stereo file this takes values 0, 2, 4 and so on.
    for (sf_count_t i = 0; i < n; ++i) d.samples.push_back(block[static_cast<std::size_t>(i * info.channels)]);
  }
  sf_close(sf);
  d.ok = true;
  return d;
}

// Amplitude 1 is 0 dB and 0.1 is -20 dB. The floor keeps log10 away from zero, so silence comes
// out as -180 dB.
double Db(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

// The loudest 50 ms, as the effects are levelled.
double LoudestRms(const std::vector<float>& s) {
  const std::size_t window = assets::kSampleRate / 20;
  double sum = 0, loudest = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    sum += double(s[i]) * s[i];
    // Slides the window by taking out the sample that has just left it, so the whole clip is
    // measured in one pass.
    if (i >= window) sum -= double(s[i - window]) * s[i - window];
    // Rounding can leave the running sum slightly below zero, which would make the root NaN. Until
    // the window is full the mean is over the samples so far, so a clip shorter than 50 ms still
    // gets a level.
    loudest = std::max(loudest, std::sqrt(std::max(0.0, sum) / static_cast<double>(std::min(i + 1, window))));
  }
  return loudest;
}

TEST(GeneratedClips, DecodeAtTheRateForTheirLengthNeverClipAndAreNeverSilent) {
  std::vector<double> effectLevels;
  for (const assets::Clip& c : assets::Clips()) {
    const Decoded d = Decode(kAssets / (c.name + ".ogg"));
    ASSERT_TRUE(d.ok) << c.name << ".ogg does not decode";
    EXPECT_EQ(d.rate, assets::kSampleRate) << c.name;
    EXPECT_EQ(static_cast<long>(d.samples.size()), c.Samples()) << c.name << " is not its catalogue length";
    double peak = 0;
    for (float v : d.samples) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    // -1 dBFS is an amplitude of about 0.89.
    EXPECT_LT(Db(peak), -1.0) << c.name << " peaks at " << Db(peak) << " dBFS";
    const double loudest = LoudestRms(d.samples);
    // -40 dB is an amplitude of 0.01, measured over the loudest window, so quiet stretches are
    // allowed.
    EXPECT_GT(Db(loudest), -40.0) << c.name << " is silent";
    // Loops are levelled together with the effects; only music is left out of the comparison at
    // the end.
    if (c.kind != assets::ClipKind::Music) effectLevels.push_back(Db(loudest));
    if (c.kind == assets::ClipKind::Music) {
      EXPECT_GE(c.seconds, 40.0) << c.name;
      EXPECT_LE(c.seconds, 90.0) << c.name;
      // Four beats to the bar: 60 seconds at 120 bpm is 120 beats, or 30 bars.
      EXPECT_NEAR(c.seconds * c.bpm / 60.0 / 4.0, c.bars, 1e-9) << c.name << " does not end on a whole bar";
    }
  }
  // Must hold before the next line, since the iterators found in an empty vector cannot be
  // dereferenced.
  ASSERT_FALSE(effectLevels.empty());
  const auto [quietest, loudest] = std::minmax_element(effectLevels.begin(), effectLevels.end());
  EXPECT_LT(*loudest - *quietest, 3.0) << "the effects differ in loudness by " << *loudest - *quietest << " dB";
}

TEST(GeneratedClips, LoopsJoinEndToStartWithoutAStep) {
  for (const assets::Clip& c : assets::Clips()) {
    // Only one-shot effects are skipped, so music has to join up as well as the loops.
    if (c.kind == assets::ClipKind::Effect) continue;
    const Decoded d = Decode(kAssets / (c.name + ".ogg"));
    // The length also protects the windows below: at 44.1 kHz one is 882 samples, so a clip of
    // over 1000 holds at least one.
    ASSERT_TRUE(d.ok && d.samples.size() > 1000) << c.name;
    // The join's jump against the clip's own sample-to-sample movement.
    double typical = 0;
    for (std::size_t i = 1; i < d.samples.size(); ++i) typical += std::fabs(d.samples[i] - d.samples[i - 1]);
    typical /= static_cast<double>(d.samples.size() - 1);
    const double join = std::fabs(d.samples.front() - d.samples.back());
    // The limit follows the clip: a typical step of 0.002 allows 0.016 at the join, while a very
    // smooth clip is still allowed 0.01.
    EXPECT_LT(join, std::max(8 * typical, 0.01)) << c.name << " steps by " << join << " where it loops";
    // And the sound goes on across the join: neither end fades to quiet.
    const std::size_t w = assets::kSampleRate / 50;
    // The caller must keep from + w within the clip.
    auto rms = [&](std::size_t from) {
      double sum = 0;
      for (std::size_t i = from; i < from + w; ++i) sum += double(d.samples[i]) * d.samples[i];
      return std::sqrt(sum / w);
    };
    std::vector<double> levels;
    for (std::size_t at = 0; at + w <= d.samples.size(); at += w) levels.push_back(Db(rms(at)));
    // Only the middle element is put in its sorted place, which is all the median needs. A median
    // is not pulled up by a few loud windows.
    std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
    const double typicalLevel = levels[levels.size() / 2];
    // 12 dB below is about a quarter of the amplitude. This window ends on the last sample,
    // wherever the grid of windows above stopped.
    EXPECT_GT(Db(rms(d.samples.size() - w)), typicalLevel - 12) << c.name << " fades out before its loop point";
    EXPECT_GT(Db(rms(0)), typicalLevel - 12) << c.name << " fades in after its loop point";
  }
}

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string, which
// the test below rejects for the new file before comparing.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Generator, MakesTheSameBytesOnEveryRun) {
  qmtest::TempFolder out;
  const std::vector<std::string> names = {"Fish12", "aBg7", "flagGb", "Button", "RodFeeder_Bite21", "Tap", "sndReel"};
  // The folder is quoted so that a path with spaces stays one argument; the names after it limit
  // the run to these few assets.
  std::string command = std::string("\"") + QM_ASSETGEN + "\" \"" + out.Path().string() + "\"";
  for (const auto& n : names) command += " " + n;
  command += " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const auto& n : names) {
    // The catalogue decides the extension: "Tap" is .ogg if FindClip knows it and .png otherwise.
    const std::string file = n + (assets::FindClip(n) ? ".ogg" : ".png");
    const std::string again = Bytes(out.Path() / file);
    ASSERT_FALSE(again.empty()) << file;
    // Compared inside EXPECT_TRUE so that a failure prints the file's name and not two binary
    // files.
    EXPECT_TRUE(again == Bytes(kAssets / file)) << file << " differs between two runs";
  }
}

TEST(Repository, TracksNoGeneratedPictureOrSound) {
  const std::string command = std::string("git -C \"") + QM_SOURCE_DIR + "\" ls-files -- '*.png' '*.ogg' '*.wav' 2>/dev/null";
  // The deleter closes the pipe on each way out of the test and is not called for a null pointer.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  std::string listed;
  // A line longer than the buffer arrives in pieces, which the loop joins again.
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) listed += buffer.data();
  EXPECT_EQ(listed, "") << "git tracks generated files:\n" << listed;
}

}  // namespace
