#pragma once

// The composition root, the game's start inside the engine: the seven
// scenes, and the objects the first scene brings that live for the whole run
// (the game manager with the sound service and the music source, the advert
// layer and the cloud save). The only file that includes every folder.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace quillmere {

// Registers the seven scenes and asks for "1_Menu", whose objects create the
// game manager; the manager's state machine then loads the menu once more as
// its first target, and the copies that load brings destroy themselves.
void SetUpGame(engine::Engine& engine);

// Installs the screens behind the interfaces the layers below them declare
// (the notices, the standings rows, the gear in use, the record's caches,
// the advert rewards, the cloud save's buttons). SetUpGame does it; tests
// that build screens without the whole game call it themselves. Repeating it
// changes nothing.
void LinkScreens();

// The large pictures of the first frame the player sees (the menu's lake),
// for the window to decode while it opens.
std::vector<std::string> FirstFramePictures();

// The run-long objects, as the menu scene carries them.
void CreateRunObjects(engine::Engine& engine);

}  // namespace quillmere
