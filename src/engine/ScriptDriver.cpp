/*
 * Plays a text script against the engine, one step per line, and stops at the first step that
 * fails. Run splits a line into words and RunStep acts on them, by queuing input on the backend,
 * running frames or checking the state of the game. Problems travel upwards as text, with an empty
 * string meaning success, and Run adds the script name, line number and step. Pointer, typing and
 * back input is queued before the frame that is to consume it, so the order of those calls
 * matters.
 */
#include "engine/ScriptDriver.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Ui.h"

namespace engine {
namespace {

std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Rebuilds a step for a failure message. Empty words and words with blanks are put in quotes, so
// that the word boundaries stay visible.
std::string Joined(const std::vector<std::string>& args) {
  std::string out;
  for (const auto& a : args) {
    if (!out.empty()) out += ' ';
    out += a.find_first_of(" \t") == std::string::npos && !a.empty() ? a : Quote(a);
  }
  return out;
}

// Accepts zero. On failure `value` is left as it was, as in ParseSeconds.
bool ParseCount(const std::string& text, int& value) {
  const auto n = ParseNumber<int>(text);
  if (!n || *n < 0) return false;
  value = *n;
  return true;
}

bool ParseSeconds(const std::string& text, double& value) {
  const auto seconds = ParseNumber<double>(text);
  // NaN compares false with everything, so the test against 0 alone would let it through; isfinite
  // stops it and infinity.
  if (!seconds || !std::isfinite(*seconds) || *seconds < 0) return false;
  value = *seconds;
  return true;
}

// Whether a press there starts drags: the hit object or an ancestor carries
// an enabled drag handler, as the engine looks for one.
bool TakesDrags(GameObject* hit) {
  // Starts at the hit object itself and climbs to the root; a null hit skips the loop and gives
  // false.
  for (GameObject* o = hit; o != nullptr; o = o->Parent()) {
    for (const auto& c : o->Components()) {
      if (c->IsActiveAndEnabled() && dynamic_cast<const DragHandler*>(c.get()) != nullptr) return true;
    }
  }
  return false;
}

// A comment line is skipped whatever it holds, quotes included.
bool IsComment(std::string_view line) {
  const auto first = line.find_first_not_of(" \t\r");
  return first != std::string_view::npos && line[first] == '#';
}

// The longest scripted wait, so a mistyped one ends with a message rather
// than running for days.
constexpr double kMaxWaitSeconds = 3600;

}  // namespace

ScriptDriver::ScriptDriver(Engine& engine, Backend& backend) : engine_(engine), backend_(backend) {
  // A seed chosen before the driver was made is kept; otherwise the default makes runs start from
  // the same seed. A "seed" step can replace either later.
  if (!engine_.GameSeed()) engine_.SeedGame(Engine::kDefaultSeed);
}

// Splits on blanks, with quotes around words that hold blanks or are empty: type "a b" "" gives
// three words, the last one empty. A quote opens a quoted word only at the start of a word;
// further in, it is an ordinary character. Throws std::invalid_argument when a quote is left open.
std::vector<std::string> ScriptDriver::Tokenize(std::string_view line) {
  std::vector<std::string> args;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    // Trailing blanks end here, before an empty word could be added.
    if (i >= line.size()) break;
    std::string arg;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // Inside quotes a backslash escapes just a quote or another backslash. Before any other
        // character it stays in the text, so \n remains two characters.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          arg += line[i++];
          continue;
        }
        arg += c;
      }
      if (!closed) throw std::invalid_argument("a quote is not closed");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') arg += line[i++];
    }
    args.push_back(std::move(arg));
  }
  return args;
}

// Finds the screen point for a touch on the object's centre, and refuses if the touch would land
// elsewhere. `screen` is written on success only, so callers must check the returned text first.
std::string ScriptDriver::Aim(const std::string& path, Vec2& screen) {
  GameObject* target = engine_.Find(path);
  if (target == nullptr) return "no object at " + Quote(path);
  if (!target->ActiveInHierarchy()) return Quote(path) + " is not active";
  const Rect r = target->LocalRect();
  const Vec2 centre = target->CanvasTransform().Apply({r.x + r.width / 2, r.y + r.height / 2});
  GameObject* hit = engine_.HitTest(centre);
  bool inside = false;
  // A hit on a descendant counts as a hit on the target, hence the climb from the hit object
  // towards the root.
  for (GameObject* o = hit; o != nullptr; o = o->Parent()) inside |= o == target;
  if (!inside) {
    return hit == nullptr ? Quote(path) + " takes no touches (no hit area at its centre)"
                          : "the touch on " + Quote(path) + " would land on " + Quote(hit->Path());
  }
  screen = engine_.CanvasToScreen(centre);
  return {};
}

// Needs at least one step to move at all. With 4 steps the moves fall at 0.25, 0.5, 0.75 and 1 of
// the way, so the finger is at the destination before it lifts.
void ScriptDriver::PressAndMove(Vec2 from, Vec2 to, int steps) {
  // A finger pressed, moved in even steps and lifted, all in one frame.
  backend_.QueuePointer({PointerInput::Kind::Down, from});
  for (int i = 1; i <= steps; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(steps);
    backend_.QueuePointer({PointerInput::Kind::Move, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}});
  }
  backend_.QueuePointer({PointerInput::Kind::Up, to});
  engine_.RunFrame();
}

// Makes the same hit check as Aim, but at a given canvas point rather than the centre; `what`
// names that point in the message.
std::string ScriptDriver::Reaches(const GameObject& target, Vec2 canvas, std::string_view what) {
  GameObject* hit = engine_.HitTest(canvas);
  for (GameObject* o = hit; o != nullptr; o = o->Parent()) {
    if (o == &target) return {};
  }
  return hit == nullptr ? Quote(target.Path()) + " takes no touches at " + std::string(what)
                        : "the touch on " + std::string(what) + " of " + Quote(target.Path()) + " would land on " +
                              Quote(hit->Path());
}

std::string ScriptDriver::AimAt(const std::string& x, const std::string& y, Vec2& screen) {
  const auto cx = ParseNumber<float>(x);
  const auto cy = ParseNumber<float>(y);
  if (!cx || !cy || !std::isfinite(*cx) || !std::isfinite(*cy)) return "not a canvas point: " + Quote(x + " " + y);
  const Vec2 canvas{*cx, *cy};
  const Vec2 size = engine_.CanvasSize();
  // The far edges are excluded: on a canvas 800 wide, x = 0 and x = 799.5 pass while x = 800 is
  // refused.
  if (canvas.x < 0 || canvas.y < 0 || canvas.x >= size.x || canvas.y >= size.y) {
    return "(" + x + ", " + y + ") lies outside the canvas of " + std::to_string(static_cast<int>(size.x)) + " x " +
           std::to_string(static_cast<int>(size.y));
  }
  // A tap where nothing takes touches would do nothing; say so rather than pass.
  if (engine_.HitTest(canvas) == nullptr) return "nothing takes touches at (" + x + ", " + y + ")";
  screen = engine_.CanvasToScreen(canvas);
  return {};
}

// Needs at least one word in `args`, which Run ensures by skipping blank lines. Returns an empty
// string on success or the problem as text; exceptions from the engine pass through to Run.
std::string ScriptDriver::RunStep(const std::vector<std::string>& args, std::ostream& out) {
  const std::string& command = args[0];
  // Counts the words after the command: "tap" alone gives "takes 1 argument, got 0".
  auto arity = [&](std::size_t n) -> std::string {
    if (args.size() == n + 1) return {};
    return "takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments") + ", got " +
           std::to_string(args.size() - 1);
  };

  if (command == "frames") {
    if (auto bad = arity(1); !bad.empty()) return bad;
    int n = 0;
    if (!ParseCount(args[1], n)) return "not a frame count: " + Quote(args[1]);
    engine_.RunFrames(n);
    return {};
  }
  if (command == "wait") {
    if (auto bad = arity(1); !bad.empty()) return bad;
    double seconds = 0;
    if (!ParseSeconds(args[1], seconds)) return "not a number of seconds: " + Quote(args[1]);
    if (seconds > kMaxWaitSeconds) return "waits longer than an hour";
    engine_.RunForSeconds(seconds);
    return {};
  }
  // The three steps share one path. A tap queues press and lift for the same frame, "down" leaves
  // the finger pressed for later steps, and "up" queues the lift alone. Even "up" is refused when
  // its target could not be touched.
  if (command == "tap" || command == "down" || command == "up") {
    if (auto bad = arity(1); !bad.empty()) return bad;
    Vec2 screen;
    if (auto bad = Aim(args[1], screen); !bad.empty()) return bad;
    if (command != "up") backend_.QueuePointer({PointerInput::Kind::Down, screen});
    if (command != "down") backend_.QueuePointer({PointerInput::Kind::Up, screen});
    engine_.RunFrame();
    return {};
  }
  if (command == "tap-at") {
    if (auto bad = arity(2); !bad.empty()) return bad;
    Vec2 screen;
    if (auto bad = AimAt(args[1], args[2], screen); !bad.empty()) return bad;
    backend_.QueuePointer({PointerInput::Kind::Down, screen});
    backend_.QueuePointer({PointerInput::Kind::Up, screen});
    engine_.RunFrame();
    return {};
  }
  if (command == "slide") {
    if (auto bad = arity(2); !bad.empty()) return bad;
    const auto value = ParseNumber<float>(args[2]);
    if (!value || !std::isfinite(*value)) return "not a number: " + Quote(args[2]);
    GameObject* target = engine_.Find(args[1]);
    if (target == nullptr) return "no object at " + Quote(args[1]);
    if (!target->ActiveInHierarchy()) return Quote(args[1]) + " is not active";
    auto* slider = target->GetComponent<Slider>();
    if (slider == nullptr) return Quote(args[1]) + " is not a slider";
    // The two limits may be given in either order, so they are sorted before the range check.
    const float lo = std::min(slider->minValue, slider->maxValue);
    const float hi = std::max(slider->minValue, slider->maxValue);
    if (*value < lo || *value > hi) {
      return Quote(args[2]) + " is outside the slider's range " + ShortestText(lo) + " to " + ShortestText(hi);
    }
    // A finger on the handle's centre, dragged along to the value's place and let go there.
    const Rect r = target->LocalRect();
    // Maps a slider value to the canvas point where the handle's centre would be, halfway down the
    // slider's rectangle.
    auto canvasAt = [&](float v) { return target->CanvasTransform().Apply({slider->HandleX(v), r.y + r.height / 2}); };
    const Vec2 fromCanvas = canvasAt(slider->Value());
    // Checks the starting point alone, since that is where the press lands.
    if (auto bad = Reaches(*target, fromCanvas, "the slider's handle"); !bad.empty()) return bad;
    const Vec2 from = engine_.CanvasToScreen(fromCanvas);
    const Vec2 to = engine_.CanvasToScreen(canvasAt(*value));
    PressAndMove(from, to, 4);
    // The value the slider holds now, which the game may have refused or
    // put back: a whole-number slider within half a step, any other to a
    // hair of its range.
    const float reached = slider->Value();
    // A whole-number slider asked for 2.3 may settle on 2, as 0.3 is within 0.5. Otherwise the
    // tolerance grows with the range: 0.01 for 0 to 1000, but never below 0.0001, which is what 0
    // to 1 gets.
    const float tolerance = slider->wholeNumbers ? 0.5f : std::max(1e-4f, (hi - lo) * 1e-5f);
    // Written as a negated <= so that a NaN from the slider counts as a failure too.
    if (!(std::fabs(reached - *value) <= tolerance)) {
      return "the slider reached " + ShortestText(reached) + ", not " + ShortestText(*value);
    }
    return {};
  }
  if (command == "drag") {
    if (auto bad = arity(3); !bad.empty()) return bad;
    const auto dx = ParseNumber<float>(args[2]);
    const auto dy = ParseNumber<float>(args[3]);
    if (!dx || !dy || !std::isfinite(*dx) || !std::isfinite(*dy)) {
      return "not a movement in canvas units: " + Quote(args[2] + " " + args[3]);
    }
    Vec2 from;
    if (auto bad = Aim(args[1], from); !bad.empty()) return bad;
    // The movement is given in canvas units, so the point goes back to the canvas, is shifted
    // there, and only then becomes a screen point again.
    const Vec2 fromCanvas = engine_.ScreenToCanvas(from);
    if (!TakesDrags(engine_.HitTest(fromCanvas))) return Quote(args[1]) + " takes no drags";
    const Vec2 to = engine_.CanvasToScreen(fromCanvas + Vec2{*dx, *dy});
    PressAndMove(from, to, 8);
    return {};
  }
  if (command == "type") {
    if (auto bad = arity(2); !bad.empty()) return bad;
    Vec2 screen;
    if (auto bad = Aim(args[1], screen); !bad.empty()) return bad;
    // Aim has just found this path and no frame has run since, so the result of Find is used
    // without a null test.
    auto* field = engine_.Find(args[1])->GetComponent<TextInput>();
    if (field == nullptr) return Quote(args[1]) + " is not a text field";
    backend_.QueuePointer({PointerInput::Kind::Down, screen});
    backend_.QueuePointer({PointerInput::Kind::Up, screen});
    // The tap gets a frame of its own: the field must hold the focus before any typing is queued.
    engine_.RunFrame();
    if (!field->Focused()) return Quote(args[1]) + " did not take the focus";
    // What the field holds goes first, one back-space per character, then
    // the text and the keyboard's return, which ends the edit.
    const std::string& held = field->Text();
    // Counts UTF-8 characters by leaving out continuation bytes, whose top two bits are 10. An "é"
    // stored as C3 A9 is two bytes but needs one back-space.
    const auto characters = std::count_if(held.begin(), held.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    backend_.QueueTyping(std::string(static_cast<std::size_t>(characters), '\b') + args[2] + "\n");
    engine_.RunFrame();
    return {};
  }
  if (command == "back") {
    if (auto bad = arity(0); !bad.empty()) return bad;
    backend_.QueueBack();
    engine_.RunFrame();
    return {};
  }
  if (command == "expect-text") {
    if (auto bad = arity(2); !bad.empty()) return bad;
    GameObject* target = engine_.Find(args[1]);
    if (target == nullptr) return "no object at " + Quote(args[1]);
    std::string shown;
    // The label is looked for first, so an object carrying both is judged by its label.
    if (auto* label = target->GetComponent<Label>()) {
      shown = label->text;
    } else if (auto* input = target->GetComponent<TextInput>()) {
      shown = input->Text();
    } else {
      return Quote(args[1]) + " has no label or text field";
    }
    if (shown != args[2]) return "expected " + Quote(args[2]) + ", found " + Quote(shown);
    return {};
  }
  if (command == "expect-active") {
    if (auto bad = arity(1); !bad.empty()) return bad;
    GameObject* target = engine_.Find(args[1]);
    if (target == nullptr) return "no object at " + Quote(args[1]);
    if (!target->ActiveInHierarchy()) {
      // Climbs from the target and names the nearest object that is itself switched off, which may
      // be an ancestor rather than the target.
      for (GameObject* o = target; o != nullptr; o = o->Parent()) {
        if (!o->ActiveSelf()) return Quote(args[1]) + " is not active (" + Quote(o->Path()) + " is switched off)";
      }
    }
    return {};
  }
  if (command == "expect-hidden") {
    if (auto bad = arity(1); !bad.empty()) return bad;
    GameObject* target = engine_.Find(args[1]);
    // A missing object fails the step instead of passing as hidden, so a mistyped path is noticed.
    if (target == nullptr) return "no object at " + Quote(args[1]);
    if (target->ActiveInHierarchy()) return Quote(args[1]) + " is shown";
    return {};
  }
  if (command == "expect-log") {
    if (auto bad = arity(1); !bad.empty()) return bad;
    if (!Log::Contains(args[1])) return "no log line contains " + Quote(args[1]);
    return {};
  }
  if (command == "seed") {
    if (auto bad = arity(1); !bad.empty()) return bad;
    const auto seed = ParseNumber<std::uint64_t>(args[1]);
    if (!seed) return "not a seed (a whole number from 0 to 2^64 - 1): " + Quote(args[1]);
    // Runs no frame, so the new seed is in place before the next step lets the game go on.
    engine_.SeedGame(*seed);
    return {};
  }
  if (command == "run") {
    if (auto bad = arity(1); !bad.empty()) return bad;
    if (!engine_.RunCommand(args[1])) {
      std::string known;
      // Lists the names the game does offer, separated by commas, to help correct a mistyped one.
      for (const auto& name : engine_.CommandNames()) known += (known.empty() ? "" : ", ") + name;
      return "no command " + Quote(args[1]) + " (the game has " + (known.empty() ? "none" : known) + ")";
    }
    engine_.RunFrame();
    return {};
  }
  if (command == "dump") {
    if (auto bad = arity(0); !bad.empty()) return bad;
    out << engine_.Dump();
    return {};
  }
  return "unknown step " + Quote(command);
}

// Blank and comment lines advance the line number but not stepsRun, which counts steps that
// succeeded. On failure result.line is the 1-based number of the failing line.
ScriptResult ScriptDriver::Run(std::string_view script, std::ostream& out, std::string_view name) {
  ScriptResult result;
  std::istringstream lines{std::string(script)};
  std::string line;
  while (std::getline(lines, line)) {
    ++result.line;
    if (IsComment(line)) continue;
    std::vector<std::string> args;
    std::string problem;
    try {
      args = Tokenize(line);
    } catch (const std::invalid_argument& e) {
      problem = e.what();
    }
    // A line that failed to split also leaves `args` empty, so the problem must be tested as well
    // or the error would be skipped as a blank line.
    if (problem.empty() && args.empty()) continue;
    if (problem.empty()) {
      // Tested before a step, not after it: the step that makes the game quit still succeeds, and
      // only a further step fails.
      if (engine_.QuitRequested()) {
        problem = "the game has quit";
      } else {
        try {
          problem = RunStep(args, out);
        } catch (const std::exception& e) {
          problem = std::string("the game failed: ") + e.what();
        }
      }
    }
    if (!problem.empty()) {
      result.ok = false;
      // When splitting failed there are no words to join, so the raw line is shown. A full message
      // reads like demo:3: frames x: not a frame count: "x".
      const std::string step = args.empty() ? line : Joined(args);
      result.message = std::string(name) + ":" + std::to_string(result.line) + ": " + step + ": " + problem;
      return result;
    }
    ++result.stepsRun;
  }
  // Zero stands for "no failing line" once the whole script has passed.
  result.line = 0;
  return result;
}

// An unreadable file is reported as a failed result with no line number, not as an exception.
// Otherwise the path serves as the script's name in messages.
ScriptResult ScriptDriver::RunFile(const std::filesystem::path& file, std::ostream& out) {
  auto text = ReadWholeFile(file);
  if (!text) {
    ScriptResult result;
    result.ok = false;
    result.message = file.string() + ": cannot read the script";
    return result;
  }
  return Run(*text, out, file.string());
}

}  // namespace engine
