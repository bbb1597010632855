#pragma once
// The small text script that drives the real app without a person:
//   wait MS | frames N | tap X Y | touch began|moved|ended|cancelled X Y [ID]
//   key NAME | alert K | shot FILE.png | scene ID | hits on|off | seed N | quit
//   grownups [pass|close] | set voices|music|effects STEP | set childLock on|off
// ('#' starts a comment)
#include <functional>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine.h"

namespace cb {

struct ScriptCommand {
  enum class Kind { Wait, Frames, Tap, Touch, Key, Alert, Shot, Scene, Hits, Seed, Grownups, Set,
                    Quit } kind;
  double a = 0, b = 0;  // wait ms / frames / x, y / seed
  TouchPhase phase = TouchPhase::Began;
  int id = 0;           // touch id, alert button
  std::string text;     // file, key, setting name, grownups action
  std::string value;    // setting value
  int line = 0;
};

// Parses a script; errors name the line and leave `error` set.
std::vector<ScriptCommand> parseScript(std::istream& in, std::string& error);

// What a script reaches beyond the engine: the app's settings.
struct ScriptHooks {
  // false when the name or value is not one of the settings'.
  std::function<bool(const std::string& name, const std::string& value)> setSetting;
};

// Runs the commands frame by frame on the engine's backend.
void runScript(Engine& engine, const std::vector<ScriptCommand>& commands, const ScriptHooks& hooks = {});

// Runs one frame: backend events, the engine's frame, the clock's step.
bool stepFrame(Engine& engine);

}  // namespace cb
