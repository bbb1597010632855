#pragma once
// The small text script that drives the real app without a person:
//   wait MS | frames N | tap X Y | touch began|moved|ended|cancelled X Y [ID]
//   key NAME | alert K | shot FILE.png | scene ID | hits on|off | seed N | quit
// ('#' starts a comment)
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine.h"

namespace cb {

struct ScriptCommand {
  enum class Kind { Wait, Frames, Tap, Touch, Key, Alert, Shot, Scene, Hits, Seed, Quit } kind;
  double a = 0, b = 0;  // wait ms / frames / x, y / seed
  TouchPhase phase = TouchPhase::Began;
  int id = 0;           // touch id, alert button
  std::string text;     // file, key
  int line = 0;
};

// Parses a script; errors name the line and leave `error` set.
std::vector<ScriptCommand> parseScript(std::istream& in, std::string& error);

// Runs the commands frame by frame on the engine's backend.
void runScript(Engine& engine, const std::vector<ScriptCommand>& commands);

// Runs one frame: backend events, the engine's frame, the clock's step.
bool stepFrame(Engine& engine);

}  // namespace cb
