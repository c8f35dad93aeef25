/*
 * Checks the texts for weights, lengths, depths and distances in metric and imperial units. The
 * label functions take the unit system from User().UserMetricSystem and the decimal separator from
 * the running engine's culture, so neither is passed in. ExpectLabels therefore runs each label
 * twice, once per unit system, and the last test repeats some labels under a German device. The
 * cases sit close to the points where a unit or a rounding changes.
 */
#include "rules/UnitLabels.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/FreshUserData.h"
#include "support/HeadlessEngine.h"

namespace {

struct LabelCase {
  const char* what;
  // A callable and not a finished string, because the text must be built after ExpectLabels has
  // set the unit system.
  std::function<std::string()> label;
  const char* metric;
  const char* imperial;
};

class UnitLabels : public FreshUserData {
 protected:
  // The user data is left on imperial units afterwards, so a test that goes on with labels of its
  // own has to set the flag itself.
  void ExpectLabels(const std::vector<LabelCase>& cases) {
    for (const LabelCase& c : cases) {
      User().UserMetricSystem = true;
      EXPECT_EQ(c.label(), c.metric) << c.what << ", metric";
      User().UserMetricSystem = false;
      EXPECT_EQ(c.label(), c.imperial) << c.what << ", imperial";
    }
  }
};

using StaticUtils::GetCastingDepthLabel;
using StaticUtils::PrintDistance;
using StaticUtils::PrintLength;
using StaticUtils::PrintLengthMeter;
using StaticUtils::PrintLengthMeterFloat;
using StaticUtils::PrintWeightSum;

TEST_F(UnitLabels, WeightSums) {
  ExpectLabels({
      {"850 g", [] { return PrintWeightSum(850.0f); }, "850 gr.", "1.87 lb"},
      {"999.9 g", [] { return PrintWeightSum(999.9f); }, "1000 gr.", "2.2 lb"},
      {"1000 g", [] { return PrintWeightSum(1000.0f); }, "1 kg", "2.2 lb"},
      {"1250 g", [] { return PrintWeightSum(1250.0f); }, "1.25 kg", "2.76 lb"},
      {"400 g", [] { return PrintWeightSum(400.0f); }, "400 gr.", "14.1 oz"},
      {"453.58 g", [] { return PrintWeightSum(453.58f); }, "454 gr.", "16 oz"},
      {"453.59 g", [] { return PrintWeightSum(453.59f); }, "454 gr.", "1 lb"},
      {"0 g", [] { return PrintWeightSum(0.0f); }, "0 gr.", "0 oz"},
      {"0.4 g", [] { return PrintWeightSum(0.4f); }, "0 gr.", "0 oz"},
      {"360000 g", [] { return PrintWeightSum(360000.0f); }, "360 kg", "793.67 lb"},
      {"12345 g", [] { return PrintWeightSum(12345.0f); }, "12.35 kg", "27.22 lb"},
      // The single-precision quotient is 5.5850000x; in double it is 5.58499967.
      {"2533.3 g", [] { return PrintWeightSum(2533.3f); }, "2.53 kg", "5.59 lb"},
  });
}

// The weight is worked out from species and length, then printed by the same unit rules as a sum:
// 360 kg reads 793.67 lb in both tests. Ids 0 and 166 lie outside the species table and throw.
TEST_F(UnitLabels, FishWeightsByTheSpeciesTable) {
  ExpectLabels({
      {"species 1 at 50 cm", [] { return StaticUtils::PrintWeight(1, 50.0f); }, "2.44 kg", "5.38 lb"},
      {"species 9 at 13.5 cm", [] { return StaticUtils::PrintWeight(9, 13.5f); }, "82 gr.", "2.9 oz"},
      {"species 17 at 21 cm", [] { return StaticUtils::PrintWeight(17, 21.0f); }, "93 gr.", "3.3 oz"},
      {"the frog at 50 cm", [] { return StaticUtils::PrintWeight(24, 50.0f); }, "2.44 kg", "5.38 lb"},
      {"species 61 at 600 cm", [] { return StaticUtils::PrintWeight(61, 600.0f); }, "360 kg", "793.67 lb"},
  });
  EXPECT_THROW(StaticUtils::PrintWeight(0, 10.0f), std::out_of_range);
  EXPECT_THROW(StaticUtils::PrintWeight(166, 10.0f), std::out_of_range);
}

// Feet begin just above 30.48 cm: that length still reads 12.0 in, and 30.49 cm reads 1.00 ft.
// Inches have one decimal and feet two, and zeros are kept, unlike in weights. Half a centimetre
// goes up, so 12.5 reads 13, where RoundHalfToEven would give 12.
TEST_F(UnitLabels, FishLengths) {
  ExpectLabels({
      {"35 cm", [] { return PrintLength(35.0f); }, "35 cm", "1.15 ft"},
      {"20 cm", [] { return PrintLength(20.0f); }, "20 cm", "7.9 in"},
      {"30.48 cm", [] { return PrintLength(30.48f); }, "30 cm", "12.0 in"},
      {"30.49 cm", [] { return PrintLength(30.49f); }, "30 cm", "1.00 ft"},
      {"12.5 cm", [] { return PrintLength(12.5f); }, "13 cm", "4.9 in"},
      {"13.5 cm", [] { return PrintLength(13.5f); }, "14 cm", "5.3 in"},
      {"600 cm", [] { return PrintLength(600.0f); }, "600 cm", "19.69 ft"},
  });
}

// From 100 cm on, the metric text splits into metres and centimetres and leaves out a zero
// centimetre part: 300 reads 3 m, 101 reads 1 m 1 cm. The value -1 for land gets no special text
// and is converted like a depth. Imperial changes from inches to feet between 30 and 31 cm.
TEST_F(UnitLabels, Depths) {
  ExpectLabels({
      {"85 cm", [] { return GetCastingDepthLabel(85); }, "85 cm", "2.79 ft"},
      {"99 cm", [] { return GetCastingDepthLabel(99); }, "99 cm", "3.25 ft"},
      {"100 cm", [] { return GetCastingDepthLabel(100); }, "1 m", "3.28 ft"},
      {"101 cm", [] { return GetCastingDepthLabel(101); }, "1 m 1 cm", "3.31 ft"},
      {"250 cm", [] { return GetCastingDepthLabel(250); }, "2 m 50 cm", "8.20 ft"},
      {"300 cm", [] { return GetCastingDepthLabel(300); }, "3 m", "9.84 ft"},
      {"30 cm", [] { return GetCastingDepthLabel(30); }, "30 cm", "11.8 in"},
      {"31 cm", [] { return GetCastingDepthLabel(31); }, "31 cm", "1.02 ft"},
      {"0 cm", [] { return GetCastingDepthLabel(0); }, "0 cm", "0.0 in"},
      {"land", [] { return GetCastingDepthLabel(-1); }, "-1 cm", "-0.4 in"},
      {"20000 cm", [] { return GetCastingDepthLabel(20000); }, "200 m", "656.17 ft"},
  });
}

TEST_F(UnitLabels, MetresAndDistances) {
  ExpectLabels({
      {"5 m", [] { return PrintLengthMeter(5); }, "5.0 m", "16.4 ft"},
      {"0 m", [] { return PrintLengthMeter(0); }, "0.0 m", "0.0 ft"},
      {"1.5 m", [] { return PrintLengthMeterFloat(1.5f); }, "1.5 m", "4.9 ft"},
      {"2.2 m", [] { return PrintLengthMeterFloat(2.2f); }, "2.2 m", "7.2 ft"},
      {"8 m", [] { return PrintLengthMeterFloat(8.0f); }, "8.0 m", "26.2 ft"},
      {"12.34 km", [] { return PrintDistance(12.34f, true); }, "12.3 km", "7.7 mil"},
      {"12.34 km whole", [] { return PrintDistance(12.34f, false); }, "12 km", "8 mil"},
      {"0.05 km", [] { return PrintDistance(0.05f, true); }, "0.1 km", "0.0 mil"},
  });
}

// German writes a decimal comma, which shows in metres, kilometres, miles, feet and inches, while
// kilograms, ounces and pounds keep the point. A change that sends weights through the culture's
// format would break the 1.25 kg case here but not in the tests above.
TEST_F(UnitLabels, CultureSeparatorExceptForKilogramsOuncesAndPounds) {
  engine::DeviceInfo device = qmtest::HeadlessEngine::DefaultDevice();
  device.systemLanguage = engine::SystemLanguage::German;
  // The labels do not take this engine as an argument; it has to exist while they are built for
  // the German culture to apply.
  qmtest::HeadlessEngine run(device);
  ExpectLabels({
      {"20 cm", [] { return PrintLength(20.0f); }, "20 cm", "7,9 in"},
      {"35 cm", [] { return PrintLength(35.0f); }, "35 cm", "1,15 ft"},
      {"1250 g", [] { return PrintWeightSum(1250.0f); }, "1.25 kg", "2.76 lb"},
      {"400 g", [] { return PrintWeightSum(400.0f); }, "400 gr.", "14.1 oz"},
      {"250 cm deep", [] { return GetCastingDepthLabel(250); }, "2 m 50 cm", "8,20 ft"},
      {"5 m", [] { return PrintLengthMeter(5); }, "5,0 m", "16,4 ft"},
      {"1.5 m", [] { return PrintLengthMeterFloat(1.5f); }, "1,5 m", "4,9 ft"},
      {"30 cm deep", [] { return GetCastingDepthLabel(30); }, "30 cm", "11,8 in"},
      {"12.34 km", [] { return PrintDistance(12.34f, true); }, "12,3 km", "7,7 mil"},
  });
}

}  // namespace
