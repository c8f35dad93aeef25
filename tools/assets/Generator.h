#pragma once

// The asset generator's drawing and sound routines, one family per file.

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/AssetCatalog.h"

namespace gen {

// Each draws the whole picture into a cleared, transparent w x h surface.
void DrawFish(cairo_t* cr, int w, int h, const assets::FishLook& look);
void DrawItem(cairo_t* cr, const assets::Picture& picture);        // gear, baits, singles
void DrawFlag(cairo_t* cr, int w, int h, const std::string& sprite);
void DrawBackdrop(cairo_t* cr, const assets::Picture& picture);    // every background and the logo
void DrawInterface(cairo_t* cr, const assets::Picture& picture);   // panels, icons, frames, particles
void DrawFishingPlace(cairo_t* cr, const assets::Picture& picture);  // the cast's flight and splash, the water's life

// The fishing places' water maps, by location id (1-14): depth per cell, -1 land.
struct WaterMap {
  int cells[5][19];
};
WaterMap WaterMapOf(int locationId);

// Mono samples in -1..1 at 44.1 kHz, exactly the clip's length.
std::vector<float> Synthesise(const assets::Clip& clip);
// Ogg Vorbis through libsndfile, with a fixed stream serial so the bytes
// are the same every build. Throws std::runtime_error on failure.
void WriteOgg(const std::filesystem::path& file, const std::vector<float>& samples);

}  // namespace gen
