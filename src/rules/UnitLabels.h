#pragma once

// On-screen labels of lengths, weights, depths and distances: the figure, one
// blank, and the translated unit, metric or imperial by the player's setting.
// The unit texts are looked up on every call, so a label follows the language
// and the unit setting in force when it is built.

#include <string>

namespace StaticUtils {

// Weight of a fish of this species and length.
std::string PrintWeight(int iFishId, float fLength);
// A weight in grams (also the sum of several fish). Kilograms, ounces and
// pounds always use a decimal point, whatever the culture.
std::string PrintWeightSum(float fWeightGramm);
// A fish length in centimetres.
std::string PrintLength(float fLenCm);
// Whole metres.
std::string PrintLengthMeter(int iLenMeter);
std::string PrintLengthMeterFloat(float fLenMeter);
// Kilometres, with one decimal when bWithZero, else whole.
std::string PrintDistance(float fKm, bool bWithZero);
// A depth in whole centimetres.
std::string GetCastingDepthLabel(int castingDepth);

}  // namespace StaticUtils
