/*
 * Builds the on-screen text for weights, lengths, depths and distances. The printers convert from
 * metric input by the player's unit setting, pick the unit by size where there are two, and let
 * Label join the figure and the translated unit. PrintWeight and PrintLengthMeter only prepare a
 * value and hand it to PrintWeightSum and PrintLengthMeterFloat.
 */
#include "rules/UnitLabels.h"

#include "catalogs/FD.h"
#include "rules/FishEconomics.h"
#include "rules/NumberFormat.h"
#include "shell/GameManager.h"

namespace StaticUtils {
namespace {

// Conversion constants, single precision as the labels have always used them.
constexpr float kCmPerInch = 2.54f;
constexpr float kCmPerFoot = 30.48f;
constexpr float kMetresPerFoot = 0.3048f;
constexpr float kMilesPerKm = 0.6214f;
constexpr float kGramsPerOunce = 28.349f;
constexpr float kGramsPerPound = 453.59f;
constexpr float kGramsPerKilogram = 1000.0f;

bool Metric() { return GameManager::gUserData.UserMetricSystem; }

std::string Label(const std::string& figure, const char* unitKey) {
  return figure + " " + GameManager::GetTranslate(unitKey);
}

}  // namespace

std::string PrintWeight(int iFishId, float fLength) {
  return PrintWeightSum(GetFishWeight(fLength, FD::FishArray.ById(iFishId).WeightRate));
}

std::string PrintWeightSum(float fWeightGramm) {
  const float w = fWeightGramm;
  if (Metric()) {
    // The limit itself belongs to the larger unit: 999 g stays in grams, 1000 g goes to kilograms.
    if (w < kGramsPerKilogram) return Label(FormatNumber(w, "0"), "WEIGHT_GR");
    return Label(FormatNumber(w / kGramsPerKilogram, "0.##", "."), "WEIGHT_KG");
  }
  // The same split at one pound: 283.49 g is 10 ounces, 907.18 g is 2 pounds.
  if (w < kGramsPerPound) return Label(FormatNumber(w / kGramsPerOunce, "0.#", "."), "WEIGHT_OZ");
  return Label(FormatNumber(w / kGramsPerPound, "0.##", "."), "WEIGHT_LB");
}

std::string PrintLength(float fLenCm) {
  if (Metric()) return Label(FormatNumber(fLenCm, "0"), "LENGHT_SM");
  // Exactly one foot still counts as inches, 12.0 of them; 61 cm gives 2.00 feet.
  if (fLenCm > kCmPerFoot) return Label(FormatNumber(fLenCm / kCmPerFoot, "0.00"), "LENGHT_FT");
  return Label(FormatNumber(fLenCm / kCmPerInch, "0.0"), "LENGHT_IN");
}

std::string PrintLengthMeter(int iLenMeter) { return PrintLengthMeterFloat(static_cast<float>(iLenMeter)); }

std::string PrintLengthMeterFloat(float fLenMeter) {
  if (Metric()) return Label(FormatNumber(fLenMeter, "0.0"), "LENGHT_M");
  return Label(FormatNumber(fLenMeter / kMetresPerFoot, "0.0"), "LENGHT_FT");
}

std::string PrintDistance(float fKm, bool bWithZero) {
  const char* pattern = bWithZero ? "0.0" : "0";
  if (Metric()) return Label(FormatNumber(fKm, pattern), "LENGHT_KM");
  // 10 km is 6.214 miles, so the figure is 6.2 with the decimal and 6 without.
  return Label(FormatNumber(fKm * kMilesPerKm, pattern), "LENGHT_MI");
}

std::string GetCastingDepthLabel(int castingDepth) {
  const int d = castingDepth;
  if (Metric()) {
    if (d < 100) return Label(std::to_string(d), "LENGHT_SM");
    // Integer division splits the depth into two labels: 250 gives 2 metres and 50 centimetres,
    // 200 gives the metres alone.
    const int metres = d / 100;
    const int centimetres = d % 100;
    if (centimetres == 0) return Label(std::to_string(metres), "LENGHT_M");
    return Label(std::to_string(metres), "LENGHT_M") + " " + Label(std::to_string(centimetres), "LENGHT_SM");
  }
  const float depth = static_cast<float>(d);
  // The depth is a whole number and a foot is 30.48 cm, so 30 is the last value below a foot: 30
  // gives 11.8 inches, 31 gives 1.02 feet.
  if (d <= 30) return Label(FormatNumber(depth / kCmPerInch, "0.0"), "LENGHT_IN");
  return Label(FormatNumber(depth / kCmPerFoot, "0.00"), "LENGHT_FT");
}

}  // namespace StaticUtils
