#pragma once

// Drives the engine (headless, or in the window) from a small text script,
// one step per line:
//
//   frames N                 run N frames
//   wait SECONDS             run frames until that much real time has passed
//   tap PATH                 pointer down and up on the element, one frame
//   tap-at X Y               pointer down and up at a canvas point (origin
//                            bottom-left), one frame; whatever lies on top there
//                            takes it
//   down PATH / up PATH      pointer down or up on the element, one frame each
//   slide PATH VALUE         press the slider's handle, drag it to VALUE and let
//                            go, one frame; fails when the slider then holds
//                            another value (beyond half a step of a whole-number
//                            slider), naming the value reached
//   drag PATH DX DY          press the element's centre, move DX, DY canvas
//                            units in even steps and let go, one frame; for the
//                            drag widgets and the scroll lists; fails where
//                            nothing takes drags
//   type PATH "text"         tap the text field, replace what it holds by the
//                            text and press return (which ends the edit), two frames
//   back                     the back key, one frame
//   expect-text PATH "text"  the element's label (or text field) shows exactly text
//   expect-active PATH       the element exists and is active in the tree
//   expect-hidden PATH       the element exists and is not active in the tree
//   expect-log "text"        some log line so far contains text
//   dump                     print the live tree with texts and active flags
//   seed N                   restart the game's random draws from seed N
//   run NAME                 the command the game registered under NAME
//                            (Engine::RegisterCommand), then one frame
//
// Blank lines and lines whose first non-blank is # are skipped, whatever
// else they hold. Arguments are separated by blanks; double quotes group one
// with blanks, \" and \\ escape inside.
// A pointer step aims at the centre of the element's rectangle and fails when
// another element would take the touch there, as a finger would find. The
// first failing step ends the run; its message names the line and the step.
// A driven run starts from the engine's default seed unless one was set.

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Engine;
class Backend;
class GameObject;

struct ScriptResult {
  bool ok = true;
  int line = 0;         // of the failing step
  std::string message;  // "script:LINE: STEP: what went wrong"
  int stepsRun = 0;
};

class ScriptDriver {
 public:
  ScriptDriver(Engine& engine, Backend& backend);

  // `name` appears in messages (a file name, or "script").
  ScriptResult Run(std::string_view script, std::ostream& out, std::string_view name = "script");
  ScriptResult RunFile(const std::filesystem::path& file, std::ostream& out);

  // Splits one line into arguments; throws std::invalid_argument on an open quote.
  static std::vector<std::string> Tokenize(std::string_view line);

 private:
  // Empty when the step passed, else what went wrong.
  std::string RunStep(const std::vector<std::string>& args, std::ostream& out);
  std::string Aim(const std::string& path, Vec2& screen);
  std::string AimAt(const std::string& x, const std::string& y, Vec2& screen);
  // Down at `from`, `steps` even moves to `to`, up there (screen points), then one frame.
  void PressAndMove(Vec2 from, Vec2 to, int steps);
  // Empty when a touch at `canvas` reaches `target` (or a child of it).
  std::string Reaches(const GameObject& target, Vec2 canvas, std::string_view what);

  Engine& engine_;
  Backend& backend_;
};

}  // namespace engine
