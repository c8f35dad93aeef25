#pragma once

// The contrast rule of the label audit: each judged label's ink against what
// lies under it, from the window's own pixels. The screen is drawn a second
// time with every label hidden, so what lies under a text is read exactly,
// not guessed around its letters.
//
// A text's contrast is the WCAG ratio of its colour (blended by its alpha)
// against the pixels under its ink, taken at the darkest tenth toward the
// ink (a gleam or a mottle under a few letters does not fail a label; a
// gradient that runs into the ink's own lightness does). Only the part of a
// text that shows is read: where a dialog drawn after it covers some of its
// letters, the dialog's pixels are not its ground. A text with an
// outline of at least kRimShare of its size is read against its outline. A
// body text needs 4.5:1; a large title (kLargeText canvas units and over)
// needs 3:1.

#include <string>
#include <vector>

#include "ScreenTextCheck.h"
#include "Shot.h"

namespace qmtest {

inline constexpr float kBodyContrast = 4.5f;
inline constexpr float kTitleContrast = 3.0f;
inline constexpr float kLargeText = 48;   // canvas units: a title's size
inline constexpr float kRimShare = 0.08f;  // an outline this wide carries the letters on its own

// The WCAG contrast ratio of two colours, 1 to 21.
double ContrastRatio(SDL_Color a, SDL_Color b);

// One line per judged label below its bar: its path, text, ratio and the bar.
// `under` is the window drawn with the labels hidden.
std::vector<std::string> ContrastProblems(const std::vector<AuditedLabel>& labels, const Shot& under);

}  // namespace qmtest
