#pragma once

// JPEG encoding of screen captures through the system's JPEG library.

#include <string>

#include "engine/Backend.h"

// The image (rows from the bottom, as the screen counts them) as a baseline
// JFIF file, top row first as JPEG stores it; quality 1 to 100. Throws
// std::invalid_argument for an empty or inconsistent image, std::runtime_error
// with the library's message when encoding fails.
std::string EncodeJpeg(const engine::RgbImage& image, int quality);
