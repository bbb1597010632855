/*
 * Reads a text script into a list of commands and plays that list on a running engine. parseScript
 * gives commands only if every line up to the end is readable; runScript carries them out one
 * after another. Commands that act on the app queue input or call the engine and then let
 * stepFrame run one frame, so the app can respond before the next command, while shot, hits and
 * seed run none.
 */
#include "app/script.h"

#include <cstdint>
#include <istream>
#include <sstream>

namespace cb {

// The first unreadable line ends the parse with an empty list. A script of blank lines and
// comments also gives an empty list, so callers tell the two apart by `error`, which is left
// untouched on success.
std::vector<ScriptCommand> parseScript(std::istream& in, std::string& error) {
  std::vector<ScriptCommand> out;
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream ls(raw);
    std::string word;
    if (!(ls >> word)) continue;
    // The kind has no default of its own; Quit only fills it until the word is matched.
    ScriptCommand c{ScriptCommand::Kind::Quit};
    c.line = lineNo;
    bool ok = true;
    if (word == "wait") {
      c.kind = ScriptCommand::Kind::Wait;
      ok = bool(ls >> c.a) && c.a >= 0;
    } else if (word == "frames") {
      c.kind = ScriptCommand::Kind::Frames;
      ok = bool(ls >> c.a) && c.a >= 0;
    } else if (word == "tap") {
      c.kind = ScriptCommand::Kind::Tap;
      ok = bool(ls >> c.a >> c.b);
    } else if (word == "touch") {
      c.kind = ScriptCommand::Kind::Touch;
      std::string phase;
      ok = bool(ls >> phase >> c.a >> c.b);
      // The touch id may be left out: "touch began 10 20" uses 0, the id that tap uses too.
      if (!(ls >> c.id)) c.id = 0;
      if (phase == "began") c.phase = TouchPhase::Began;
      else if (phase == "moved") c.phase = TouchPhase::Moved;
      else if (phase == "ended") c.phase = TouchPhase::Ended;
      else if (phase == "cancelled") c.phase = TouchPhase::Cancelled;
      else ok = false;
    } else if (word == "key") {
      c.kind = ScriptCommand::Kind::Key;
      ok = bool(ls >> c.text);
    } else if (word == "alert") {
      c.kind = ScriptCommand::Kind::Alert;
      ok = bool(ls >> c.id);
    } else if (word == "shot") {
      c.kind = ScriptCommand::Kind::Shot;
      ok = bool(ls >> c.text);
    } else if (word == "scene") {
      c.kind = ScriptCommand::Kind::Scene;
      ok = bool(ls >> c.text);
    } else if (word == "hits") {
      c.kind = ScriptCommand::Kind::Hits;
      std::string onOff;
      ok = bool(ls >> onOff) && (onOff == "on" || onOff == "off");
      c.id = onOff == "on";
    } else if (word == "seed") {
      c.kind = ScriptCommand::Kind::Seed;
      // Read wide so that 4294967296 is refused instead of cut to 32 bits; a double holds each
      // accepted seed exactly.
      unsigned long long n = 0;
      ok = bool(ls >> n) && n <= UINT32_MAX;
      c.a = double(n);
    } else if (word == "grownups") {
      c.kind = ScriptCommand::Kind::Grownups;
      if (!(ls >> c.text)) c.text = "open";
      ok = c.text == "open" || c.text == "pass" || c.text == "close";
    } else if (word == "set") {
      c.kind = ScriptCommand::Kind::Set;
      ok = bool(ls >> c.text >> c.value);
    } else if (word == "quit") {
      c.kind = ScriptCommand::Kind::Quit;
    } else {
      ok = false;
    }
    if (!ok) {
      error = "script line " + std::to_string(lineNo) + ": cannot read '" + raw + "'";
      return {};
    }
    out.push_back(c);
  }
  return out;
}

// Gives false as soon as pollEvents does; that frame is not run, and runScript drops the remaining
// commands.
bool stepFrame(Engine& engine) {
  Backend& b = engine.backend();
  if (!b.pollEvents(engine)) return false;
  engine.runFrame(b.nowMs());
  b.waitForNextFrame();
  return true;
}

void runScript(Engine& engine, const std::vector<ScriptCommand>& commands, const ScriptHooks& hooks) {
  Backend& b = engine.backend();
  for (const auto& c : commands) {
    switch (c.kind) {
      case ScriptCommand::Kind::Wait: {
        // The end is fixed once from the clock: at 500 ms, "wait 250" runs frames until 750. The
        // small tolerance keeps a rounding error in the clock from costing one more frame, and
        // "wait 0" runs none.
        double until = b.nowMs() + c.a;
        while (b.nowMs() < until - 1e-6)
          if (!stepFrame(engine)) return;
        break;
      }
      case ScriptCommand::Kind::Frames:
        for (int i = 0; i < static_cast<int>(c.a); ++i)
          if (!stepFrame(engine)) return;
        break;
      case ScriptCommand::Kind::Tap:
        engine.input().queueTouch(TouchPhase::Began, c.a, c.b, 0);
        engine.input().queueTouch(TouchPhase::Ended, c.a, c.b, 0);
        if (!stepFrame(engine)) return;
        break;
      case ScriptCommand::Kind::Touch:
        engine.input().queueTouch(c.phase, c.a, c.b, c.id);
        if (!stepFrame(engine)) return;
        break;
      case ScriptCommand::Kind::Key:
        engine.input().queueKey(c.text);
        if (!stepFrame(engine)) return;
        break;
      case ScriptCommand::Kind::Alert:
        engine.alerts().answer(c.id);
        if (!stepFrame(engine)) return;
        break;
      case ScriptCommand::Kind::Shot:
        // Draws the stage as it stands, without running a frame first, so a shot shows what the
        // commands before it led to.
        if (Renderer* r = b.renderer()) engine.stage().render(*r);
        if (!b.saveScreenshot(c.text)) engine.console().line("shot " + c.text + ": no window to take it from");
        break;
      case ScriptCommand::Kind::Scene:
        engine.scenes().gotoScene(c.text);
        if (!stepFrame(engine)) return;
        break;
      case ScriptCommand::Kind::Hits:
        b.setShowHitAreas(c.id != 0);
        break;
      case ScriptCommand::Kind::Seed:
        engine.dice().seed(std::uint32_t(c.a));
        engine.grownupsCheck().seed(std::uint32_t(c.a));
        break;
      case ScriptCommand::Kind::Grownups: {
        // "open": the corner, as after a passed check; "pass" answers the
        // check on screen, "close" closes it.
        GrownupsCheck& check = engine.grownupsCheck();
        if (c.text == "open") {
          // The pass is granted before the switch, so it is already there when the corner is
          // entered.
          check.grantPass();
          engine.scenes().gotoScene("scenes.grownups");
        } else if (c.text == "pass") {
          check.answer();
        } else {
          check.close();
        }
        if (!stepFrame(engine)) return;
        break;
      }
      case ScriptCommand::Kind::Set:
        // An empty hook is tested first because calling it would throw; a refused setting is
        // reported and the script goes on.
        if (!hooks.setSetting || !hooks.setSetting(c.text, c.value))
          engine.console().line("script line " + std::to_string(c.line) + ": no setting '" + c.text + " " +
                                c.value + "'");
        if (!stepFrame(engine)) return;
        break;
      case ScriptCommand::Kind::Quit:
        return;
    }
  }
}

}  // namespace cb
