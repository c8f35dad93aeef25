// The driver's steps for sliders, drags, text fields and hidden elements, each
// played through the engine's input as a finger and a keyboard would.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/ScriptDriver.h"
#include "support/CaseNames.h"
#include "support/HeadlessEngine.h"

namespace {

class FormSteps : public ::testing::Test {
 protected:
  FormSteps() {
    auto& form = e.CreateObject("form");
    form.geometry.size = {1080, 1920};
    auto& depth = form.CreateChild("Depth");
    depth.geometry.position = {0, 300};
    depth.geometry.size = {800, 90};
    depth.AddComponent<engine::Image>();
    slider = &depth.AddComponent<engine::Slider>();
    slider->minValue = 10;
    slider->maxValue = 500;
    slider->SetValue(100, false);
    slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
    auto& name = form.CreateChild("Name");
    name.geometry.size = {800, 100};
    name.AddComponent<engine::Image>();
    field = &name.AddComponent<engine::TextInput>();
    field->onEndEdit.Add([this](const std::string& text) { ended.push_back(text); });
    auto& hint = form.CreateChild("Hint");
    hint.geometry.position = {0, -300};
    hint.geometry.size = {400, 80};
    hint.AddComponent<engine::Label>("hint");
    auto& speed = form.CreateChild("Speed");
    speed.geometry.position = {0, 500};
    speed.geometry.size = {800, 90};
    speed.AddComponent<engine::Image>();
    speedSlider = &speed.AddComponent<engine::Slider>();
    speedSlider->maxValue = 2;
    speedSlider->wholeNumbers = true;
    auto& list = form.CreateChild("List");
    list.geometry.position = {0, -600};
    list.geometry.size = {800, 300};
    list.AddComponent<engine::Image>();
    rows = &list.AddComponent<engine::ScrollList>();
    rows->SetRowTemplate([](engine::GameObject& row, int) { row.AddComponent<engine::Image>(); });
    rows->SetRowCount(10);
    auto& window = form.CreateChild("Window");
    window.SetActive(false);
    auto& inner = window.CreateChild("Inner");
    inner.geometry.size = {100, 100};
    inner.AddComponent<engine::Image>();
    e.RunFrame();
  }

  engine::ScriptResult Run(std::string_view script) { return driver.Run(script, out); }

  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  engine::ScriptDriver driver{e, h.Backend()};
  std::ostringstream out;
  engine::Slider* slider = nullptr;
  engine::Slider* speedSlider = nullptr;
  engine::ScrollList* rows = nullptr;
  engine::TextInput* field = nullptr;
  std::vector<float> changes;
  std::vector<std::string> ended;
};

TEST_F(FormSteps, SlideDragsTheHandleToTheValue) {
  ASSERT_TRUE(Run("slide form/Depth 255").ok);
  EXPECT_NEAR(slider->Value(), 255, 0.5);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back(), 255, 0.5);
  // The handle moved along the way, as a drag does, not in one jump.
  EXPECT_GE(changes.size(), 2u);
}

// From the handle at either end or in the middle, short nudges and long
// slides; each ends at the value asked, or the step says what it reached.
struct SlideCase {
  const char* name;
  float start;
  float asked;
};

class Slides : public FormSteps, public testing::WithParamInterface<SlideCase> {};

TEST_P(Slides, ReachTheValueAskedFromAnyPlaceOfTheHandle) {
  slider->SetValue(GetParam().start, false);
  const engine::ScriptResult result = Run("slide form/Depth " + std::to_string(GetParam().asked));
  EXPECT_TRUE(result.ok) << result.message;
  EXPECT_NEAR(slider->Value(), GetParam().asked, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Steps, Slides,
                         testing::Values(SlideCase{"fromMinNudge", 10, 11.5f}, SlideCase{"fromMinAcross", 10, 500},
                                         SlideCase{"middleNudge", 100, 101.5f}, SlideCase{"middleBack", 100, 98.5f},
                                         SlideCase{"fromMaxNudge", 500, 498.5f}, SlideCase{"fromMaxAcross", 500, 10},
                                         SlideCase{"stay", 100, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormSteps, SlideOnAWholeNumberSliderAcceptsHalfAStepAndGrabsItsEnds) {
  ASSERT_TRUE(Run("slide form/Speed 2").ok);
  EXPECT_EQ(speedSlider->Value(), 2);
  // The handle at the right end is taken back.
  ASSERT_TRUE(Run("slide form/Speed 0").ok);
  EXPECT_EQ(speedSlider->Value(), 0);
  EXPECT_TRUE(Run("slide form/Speed 1.3").ok);
  EXPECT_EQ(speedSlider->Value(), 1);
}

TEST_F(FormSteps, SlideFailsWithTheValueReachedWhenTheSliderDoesNotFollow) {
  slider->interactable = false;
  engine::ScriptResult result = Run("slide form/Depth 255");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("the slider reached 100, not 255"), std::string::npos) << result.message;
  // A game that puts the value back, as the depth slider does while the float is out.
  slider->interactable = true;
  slider->onValueChanged.Add([this](float) { slider->SetValue(100, false); });
  result = Run("slide form/Depth 255");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("the slider reached 100, not 255"), std::string::npos) << result.message;
}

TEST_F(FormSteps, TypeFocusesTheFieldReplacesItsTextAndEndsTheEdit) {
  ASSERT_TRUE(Run("type form/Name \"Old Pike\"").ok);
  EXPECT_EQ(field->Text(), "Old Pike");
  EXPECT_EQ(ended, (std::vector<std::string>{"Old Pike"}));
  EXPECT_FALSE(field->Focused());
  ASSERT_TRUE(Run("type form/Name \"Żółw\"").ok);
  EXPECT_EQ(field->Text(), "Żółw");
  ASSERT_TRUE(Run("type form/Name \"\"").ok);
  EXPECT_EQ(field->Text(), "");
}

TEST_F(FormSteps, DragMovesAScrollListAndFailsWhereNothingTakesDrags) {
  ASSERT_TRUE(Run("drag form/List 0 150").ok);
  EXPECT_FLOAT_EQ(rows->ScrollOffset(), 150);
  ASSERT_TRUE(Run("drag form/List 0 -40").ok);
  EXPECT_FLOAT_EQ(rows->ScrollOffset(), 110);
  const engine::ScriptResult result = Run("drag form/Name 0 100");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("\"form/Name\" takes no drags"), std::string::npos) << result.message;
}

TEST_F(FormSteps, ACommentLineIsSkippedWhateverItHolds) {
  const engine::ScriptResult result = Run("# a \"quote that is never closed\n  # \\ \"\nslide form/Depth 255\n");
  EXPECT_TRUE(result.ok) << result.message;
  EXPECT_EQ(result.stepsRun, 1);
}

TEST_F(FormSteps, ExpectHiddenPassesOnlyForAnElementThatIsNotShown) {
  EXPECT_TRUE(Run("expect-hidden form/Window/Inner").ok);
  const engine::ScriptResult shown = Run("expect-hidden form/Hint");
  EXPECT_FALSE(shown.ok);
  EXPECT_NE(shown.message.find("\"form/Hint\" is shown"), std::string::npos) << shown.message;
}

struct Refusal {
  const char* step;
  const char* says;
};

class FormStepRefusals : public FormSteps, public testing::WithParamInterface<Refusal> {};

TEST_P(FormStepRefusals, NameWhatIsWrong) {
  const engine::ScriptResult result = Run(GetParam().step);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find(GetParam().says), std::string::npos) << result.message;
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(ended.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FormStepRefusals,
    testing::Values(Refusal{"slide form/Depth 600", "outside the slider's range 10 to 500"},
                    Refusal{"slide form/Depth deep", "not a number"},
                    Refusal{"slide form/Name 3", "is not a slider"},
                    Refusal{"slide form/Window/Inner 3", "is not active"},
                    Refusal{"type form/Depth \"x\"", "is not a text field"},
                    Refusal{"type form/Nope \"x\"", "no object at \"form/Nope\""},
                    Refusal{"type form/Name", "takes 2 arguments"},
                    Refusal{"drag form/List 0", "takes 3 arguments"},
                    Refusal{"drag form/List up 3", "not a movement"},
                    Refusal{"drag form/Window/Inner 0 3", "is not active"},
                    Refusal{"expect-hidden form/Nope", "no object at \"form/Nope\""}),
    [](const auto& info) { return qmtest::CaseName(info.param.step); });

}  // namespace
