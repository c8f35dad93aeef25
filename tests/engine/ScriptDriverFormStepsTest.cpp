// The driver's steps for sliders, text fields and hidden elements, each
// played through the engine's input as a finger and a keyboard would.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/ScriptDriver.h"
#include "support/CaseNames.h"
#include "support/HeadlessEngine.h"

namespace {

// Builds a form with a slider at Depth, a text field at Name, a label at Hint and a switched-off
// Window that holds Inner. The listeners copy what the widgets report into changes and ended, so a
// test can tell a step that acted on a widget from one that was turned away.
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
    // The starting value goes in before the listener is added, so changes holds only what happens
    // afterwards.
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
    auto& window = form.CreateChild("Window");
    window.SetActive(false);
    auto& inner = window.CreateChild("Inner");
    inner.geometry.size = {100, 100};
    inner.AddComponent<engine::Image>();
    e.RunFrame();
  }

  engine::ScriptResult Run(std::string_view script) { return driver.Run(script, out); }

  // Declaration order matters: e refers into h, driver is built from both, and the constructor
  // body then uses e to lay out the form.
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  engine::ScriptDriver driver{e, h.Backend()};
  std::ostringstream out;
  engine::Slider* slider = nullptr;
  engine::TextInput* field = nullptr;
  std::vector<float> changes;
  std::vector<std::string> ended;
};

TEST_F(FormSteps, SlideDragsTheHandleToTheValue) {
  ASSERT_TRUE(Run("slide form/Depth 255").ok);
  // The value comes from where the drag ends, so it is compared within half a unit and not
  // exactly.
  EXPECT_NEAR(slider->Value(), 255, 0.5);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back(), 255, 0.5);
  // The handle moved along the way, as a drag does, not in one jump.
  EXPECT_GE(changes.size(), 2u);
}

TEST_F(FormSteps, TypeFocusesTheFieldTypesAndEndsTheEdit) {
  ASSERT_TRUE(Run("type form/Name \"Old Pike\"").ok);
  EXPECT_EQ(field->Text(), "Old Pike");
  // A single entry means the edit ended once, with the whole text and without the script's quotes.
  EXPECT_EQ(ended, (std::vector<std::string>{"Old Pike"}));
  EXPECT_FALSE(field->Focused());
}

TEST_F(FormSteps, ExpectHiddenPassesOnlyForAnElementThatIsNotShown) {
  // Inner was not switched off itself; its parent Window was, and that is enough for the step to
  // count it as hidden.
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
  // A refused step has to leave the form alone, so neither listener may have heard anything.
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(ended.empty());
}

// 600 is past the slider's maximum of 500. The step's own word is not counted as an argument, so
// "type form/Name" has one of its 2. A path with no object fails expect-hidden as well: missing is
// not the same as hidden.
INSTANTIATE_TEST_SUITE_P(
    Steps, FormStepRefusals,
    testing::Values(Refusal{"slide form/Depth 600", "outside the slider's range 10 to 500"},
                    Refusal{"slide form/Depth deep", "not a number"},
                    Refusal{"slide form/Name 3", "is not a slider"},
                    Refusal{"slide form/Window/Inner 3", "is not active"},
                    Refusal{"type form/Depth \"x\"", "is not a text field"},
                    Refusal{"type form/Nope \"x\"", "no object at \"form/Nope\""},
                    Refusal{"type form/Name", "takes 2 arguments"},
                    Refusal{"expect-hidden form/Nope", "no object at \"form/Nope\""}),
    [](const auto& info) { return qmtest::CaseName(info.param.step); });

}  // namespace
