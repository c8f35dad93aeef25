// The asset generator: draws every picture and synthesises every clip of the
// asset catalogue into one folder, with manifest.json beside them.
//
//   quillmere_assetgen OUTPUT_FOLDER [NAME...]
//
// With names, only those are made (and no manifest is written): a quick way
// to look at one picture. Work is spread over the machine's cores; the
// output is the same bytes on every run.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <thread>

#include "Generator.h"
#include "assets/AssetCatalog.h"

namespace fs = std::filesystem;

namespace {

// Chooses the drawing family by recipe and leaves cairo's own errors in the context, where
// MakePicture reads them afterwards.
void Draw(const assets::Picture& p, cairo_t* cr) {
  using assets::Recipe;
  switch (p.recipe) {
    case Recipe::Fish: {
      const assets::FishLook* look = assets::FindFishLook(p.id);
      // DrawFish takes the look by reference, so a missing row has to stop here; the worker thread
      // catches this and reports it.
      if (look == nullptr) throw std::runtime_error("no art row for fish " + std::to_string(p.id));
      gen::DrawFish(cr, p.width, p.height, *look);
      return;
    }
    case Recipe::Rod: case Recipe::Reel: case Recipe::Lure: case Recipe::Bait: case Recipe::Groundbait:
    case Recipe::Chair: case Recipe::Basket: case Recipe::Transport: case Recipe::Single:
      gen::DrawItem(cr, p);
      return;
    case Recipe::Flag:
      gen::DrawFlag(cr, p.width, p.height, p.name);
      return;
    case Recipe::FishingBackdrop: case Recipe::SceneBackdrop: case Recipe::Logo:
      gen::DrawBackdrop(cr, p);
      return;
    case Recipe::CastFlight: case Recipe::SplashFrame: case Recipe::WaterRipple:
      gen::DrawFishingPlace(cr, p);
      return;
    case Recipe::LookIcon:
      gen::DrawLook(cr, p);
      return;
    // Every recipe not listed above ends here, so one that belongs to another family needs its own
    // case.
    default:
      gen::DrawInterface(cr, p);
      return;
  }
}

// The picture made smaller, each side halved (rounded up): the whole drawing
// averaged down, so the copy shows exactly what the full picture shows.
cairo_status_t WriteHalfCopy(cairo_surface_t* full, const assets::Picture& p, const fs::path& file) {
  cairo_surface_t* half =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, assets::HalfSide(p.width), assets::HalfSide(p.height));
  cairo_t* cr = cairo_create(half);
  // The scale comes from the rounded size, not a plain 0.5: a side of 101 gives 51, and 51/101
  // stretches the picture over the last column instead of leaving it partly empty.
  cairo_scale(cr, static_cast<double>(assets::HalfSide(p.width)) / p.width,
              static_cast<double>(assets::HalfSide(p.height)) / p.height);
  cairo_set_source_surface(cr, full, 0, 0);
  // Filter and extend belong to the current source pattern, so they must follow the call that sets
  // it. Padding repeats the edge pixels; without it the averaging would mix in transparency and
  // fade the borders.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  // The status is read while the context still exists, and an error here skips the write below.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_flush(half);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(half, file.c_str());
  cairo_surface_destroy(half);
  return status;
}

void MakePicture(const assets::Picture& p, const fs::path& folder) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  Draw(p, cr);
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const fs::path file = folder / (p.name + ".png");
  // A drawing error takes the place of the write result, so a broken picture writes neither the
  // full file nor the half copy.
  cairo_status_t written = drawn == CAIRO_STATUS_SUCCESS ? cairo_surface_write_to_png(surface, file.c_str()) : drawn;
  if (written == CAIRO_STATUS_SUCCESS && assets::HasHalfCopy(p)) {
    written = WriteHalfCopy(surface, p, folder / (p.name + ".half.png"));
  }
  // The half copy reads from this surface, so it is released after that step and before the throw.
  cairo_surface_destroy(surface);
  if (written != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(p.name + ": " + cairo_status_to_string(written));
  }
}

void MakeClip(const assets::Clip& c, const fs::path& folder) {
  const std::vector<float> samples = gen::Synthesise(c);
  // Music and Effect both size their buffers from Samples(), so this catches a routine that
  // changes the length, before any file is written.
  if (static_cast<long>(samples.size()) != c.Samples()) {
    throw std::runtime_error(c.name + ": synthesised " + std::to_string(samples.size()) + " samples, not " +
                             std::to_string(c.Samples()));
  }
  gen::WriteOgg(folder / (c.name + ".ogg"), samples);
}

// Built from the catalogue alone, not from the finished jobs. The ordered type keeps insertion
// order, so the keys follow the catalogue.
nlohmann::ordered_json Manifest() {
  nlohmann::ordered_json m;
  // Set explicitly so that an empty list is written as {} and not null; the arrays below do the
  // same for [].
  m["pictures"] = nlohmann::ordered_json::object();
  for (const assets::Picture& p : assets::Pictures()) {
    nlohmann::ordered_json entry{{"kind", assets::KindName(p.kind)}, {"width", p.width}, {"height", p.height}};
    // The order is left, bottom, right, top. The key is left out when there is no border, as
    // "half" is when there is no half copy.
    if (p.border.Any()) entry["border"] = {p.border.left, p.border.bottom, p.border.right, p.border.top};
    if (assets::HasHalfCopy(p)) entry["half"] = {assets::HalfSide(p.width), assets::HalfSide(p.height)};
    m["pictures"][p.name] = entry;
  }
  m["animations"] = nlohmann::ordered_json::array();
  for (const assets::Animation& a : assets::Animations()) {
    m["animations"].push_back(
        {{"sprite", a.sprite}, {"state", a.state}, {"frames", a.frames}, {"fps", a.fps}, {"loop", a.loop}});
  }
  m["particles"] = nlohmann::ordered_json::array();
  for (const assets::ParticleLook& p : assets::Particles()) {
    m["particles"].push_back({{"effect", p.effect}, {"sprite", p.sprite}, {"count", p.count},
                              {"lifetime", p.lifetime}, {"rise", p.riseSpeed}, {"spread", p.spread}});
  }
  m["clips"] = nlohmann::ordered_json::object();
  for (const assets::Clip& c : assets::Clips()) {
    m["clips"][c.name] = {{"kind", assets::ClipKindName(c.kind)}, {"seconds", c.seconds}};
  }
  return m;
}

// Files of an earlier run that the catalogue no longer names.
void RemoveStale(const fs::path& folder, const std::set<std::string>& made) {
  // Looks at this folder's own regular files and only at .png and .ogg, so subfolders and
  // manifest.json stay. Half copies end in .png too and must therefore be in `made`.
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".png" && ext != ".ogg") continue;
    if (made.count(entry.path().filename().string()) == 0) fs::remove(entry.path());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: quillmere_assetgen OUTPUT_FOLDER [NAME...]\n";
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  const fs::path folder = argv[1];
  // Empty when no names are given, which means everything is made.
  const std::set<std::string> only(argv + 2, argv + argc);
  fs::create_directories(folder);

  // One job per file; the big backgrounds and the music go first so the
  // cores stay busy to the end.
  std::vector<std::function<void()>> jobs;
  std::set<std::string> made;
  std::vector<const assets::Clip*> clips;
  for (const assets::Clip& c : assets::Clips()) {
    if (!only.empty() && only.count(c.name) == 0) continue;
    clips.push_back(&c);
  }
  // Longest first; the stable sort keeps equal lengths in catalogue order.
  std::stable_sort(clips.begin(), clips.end(), [](auto* a, auto* b) { return a->seconds > b->seconds; });
  std::vector<const assets::Picture*> pictures;
  for (const assets::Picture& p : assets::Pictures()) {
    if (!only.empty() && only.count(p.name) == 0) continue;
    pictures.push_back(&p);
  }
  std::stable_sort(pictures.begin(), pictures.end(),
                   [](auto* a, auto* b) { return a->width * a->height > b->width * b->height; });
  for (const assets::Clip* c : clips) {
    // The pointer is copied because the loop variable changes, while `folder` is shared by
    // reference and outlives the workers, which are joined below.
    jobs.push_back([c, &folder] { MakeClip(*c, folder); });
    made.insert(c->name + ".ogg");
  }
  for (const assets::Picture* p : pictures) {
    jobs.push_back([p, &folder] { MakePicture(*p, folder); });
    made.insert(p->name + ".png");
    if (assets::HasHalfCopy(*p)) made.insert(p->name + ".half.png");
  }

  std::atomic<std::size_t> next{0};
  std::mutex errorLock;
  std::vector<std::string> errors;
  // hardware_concurrency may return 0 when the count is unknown, and at least one worker is
  // needed.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> workers;
  for (unsigned i = 0; i < cores; ++i) {
    workers.emplace_back([&] {
      // Each fetch-and-add hands out an index once: with three jobs the workers get 0, 1 and 2,
      // and whoever draws 3 or more stops. The job list no longer changes by now, so reading it
      // needs no lock.
      for (std::size_t j = next++; j < jobs.size(); j = next++) {
        try {
          // An exception leaving a thread would end the whole program, so it is kept as text and
          // the worker goes on to the next job.
          jobs[j]();
        } catch (const std::exception& e) {
          std::lock_guard lock(errorLock);
          errors.push_back(e.what());
        }
      }
    });
  }
  // After the joins no worker can touch `errors`, so it is read without the lock.
  for (auto& w : workers) w.join();
  if (!errors.empty()) {
    for (const auto& e : errors) std::cerr << "quillmere_assetgen: " << e << "\n";
    return 1;
  }
  // Reached only when every job succeeded, so a failed run removes nothing and keeps the old
  // manifest. With names given, `made` holds just those files, and the clean-up would delete all
  // the other assets.
  if (only.empty()) {
    RemoveStale(folder, made);
    std::ofstream(folder / "manifest.json") << Manifest().dump(1) << "\n";
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("assets: %zu pictures and %zu clips in %.1f s on %u cores\n", pictures.size(), clips.size(), seconds,
              cores);
  return 0;
}
