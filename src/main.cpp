// Chalkboard: start-up options, the backend (a real window, or headless),
// the app, and the loop.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/grownups.h"
#include "app/script.h"
#include "glyphs/path_dump.h"
#include "platform/device/console.h"
#include "platform/device/local_time.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"

namespace fs = std::filesystem;

namespace {

// Turns the command line into a running app and its exit status. A path-dump command is answered
// first and ends the run; otherwise options are parsed, the asset folder is found and a script is
// read in full before the backend exists, so a bad option or script ends with 2 before a window
// opens. The backend then carries the engine, the engine carries the app, and a script or the
// event loop drives them. Status 1 means the window backend could not be made, and 3 that files
// were missing under strict assets.
struct Options {
  bool headless = false;
  bool trace = false;
  bool fullscreen = false;
  bool strictAssets = false;
  bool showHitAreas = false;
  bool kiosk = false;
  std::string script;
  std::string documents;
  std::string assets;
  std::string scene = "splash";
  std::optional<cb::LocalTime> localTime;  // unset: the system clock
  int width = 960, height = 640;
};

void usage() {
  std::cerr << "usage: chalkboard [--size WxH] [--fullscreen] [--documents DIR] [--scene ID]\n"
               "                  [--headless] [--script FILE] [--trace] [--assets DIR]\n"
               "                  [--strict-assets] [--show-hit-areas] [--local-time HH:MM:SS] [--kiosk]\n"
               "       chalkboard --glyph-path KEY upper|lower|pair X Y SCALE\n"
               "       chalkboard --motion-path butterfly1|butterfly2|rocket|moon\n";
}

// For 960x640 the x is at index 3, so the width is read from the characters before it and the
// height from those after it. Both must be 1 to 16384; a number too large for an int fails in
// from_chars. On failure w or h may already be changed, so the caller must drop them.
bool parseSize(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  auto a = std::from_chars(text.data(), text.data() + x, w);
  auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  return a.ec == std::errc() && b.ec == std::errc() && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

bool parseArgs(const std::vector<std::string>& args, Options& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the option's value and moves i past it, so the loop does not read
    // the value as an option. False when the list has ended.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string size;
    if (a == "--headless") o.headless = true;
    else if (a == "--trace") o.trace = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--strict-assets") o.strictAssets = true;
    else if (a == "--show-hit-areas") o.showHitAreas = true;
    else if (a == "--kiosk") o.kiosk = true;
    else if (a == "--script") { if (!value(o.script)) return false; }
    else if (a == "--documents") { if (!value(o.documents)) return false; }
    else if (a == "--assets") { if (!value(o.assets)) return false; }
    else if (a == "--scene") { if (!value(o.scene)) return false; }
    else if (a == "--local-time") {
      std::string text;
      // An unreadable time leaves localTime unset, which would mean the system clock, so it is
      // refused here.
      if (!value(text) || !(o.localTime = cb::parseLocalTime(text))) return false;
    } else if (a == "--size") {
      if (!value(size) || !parseSize(size, o.width, o.height)) return false;
    } else return false;
  }
  return true;
}

// The asset tree: given, next to the executable, where an installation puts
// it (share/chalkboard/assets beside bin/), or where the build put it.
fs::path findAssets(const std::string& given, const char* argv0) {
  if (!given.empty()) return given;
  std::error_code ec;
  // On Linux this link leads to the running binary even when it was started through PATH or a
  // symlink; where it cannot be resolved, argv[0] is taken relative to the current folder. The
  // error_code overloads report failure without throwing.
  fs::path exe = fs::canonical(fs::path("/proc/self/exe"), ec);
  if (ec) exe = fs::absolute(argv0, ec);
  fs::path beside = exe.parent_path() / "assets";
  if (fs::is_directory(beside, ec)) return beside;
  fs::path installed = (exe.parent_path() / CB_INSTALLED_ASSETS_FROM_BIN).lexically_normal();
  if (fs::is_directory(installed, ec)) return installed;
  return CB_DEFAULT_ASSET_DIR;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Must come before parseArgs, which knows neither --glyph-path nor --motion-path and would
  // refuse them.
  if (cb::glyphs::isPathDumpCommand(args)) return cb::glyphs::runPathDump(args, std::cout, std::cerr);

  Options opt;
  if (!parseArgs(args, opt)) {
    usage();
    return 2;
  }
  fs::path assets = findAssets(opt.assets, argv[0]);
  if (!opt.documents.empty()) {
    std::error_code ec;
    fs::create_directories(opt.documents, ec);
  }

  std::vector<cb::ScriptCommand> script;
  if (!opt.script.empty()) {
    std::ifstream in(opt.script);
    if (!in) {
      std::cerr << "chalkboard: cannot read script " << opt.script << "\n";
      return 2;
    }
    std::string error;
    script = cb::parseScript(in, error);
    if (!error.empty()) {
      std::cerr << "chalkboard: " << error << "\n";
      return 2;
    }
  }

  cb::Console console(&std::cerr);
  if (opt.trace) console.enableTrace(&std::cout);

  // Declared outside the block below, so that it outlives the engine and the app that work through
  // it.
  std::unique_ptr<cb::Backend> backend;
  if (opt.headless) {
    cb::HeadlessOptions h;
    h.assetDir = assets;
    h.documentsDir = opt.documents;
    h.screenWidth = opt.width;
    h.screenHeight = opt.height;
    h.strictAssets = opt.strictAssets;
    h.localTime = opt.localTime;
    backend = std::make_unique<cb::HeadlessBackend>(h, console);
  } else {
    cb::SdlOptions s;
    s.assetDir = assets;
    s.documentsDir = opt.documents;
    s.width = opt.width;
    s.height = opt.height;
    s.fullscreen = opt.fullscreen;
    // A script in a window runs on the virtual clock; holdWhileDecoding is then off, being set to
    // the opposite.
    s.virtualClock = !opt.script.empty();
    s.showHitAreas = opt.showHitAreas;
    s.localTime = opt.localTime;
    s.earlyPictures = cb::App::firstPictures();
    s.holdWhileDecoding = !s.virtualClock;
    std::string error;
    backend = cb::SdlBackend::create(s, console, error);
    if (!backend) {
      std::cerr << "chalkboard: " << error << "\n"
                << "chalkboard: to run without a display, use --headless (with --script FILE)\n";
      return 1;
    }
  }

  int status = 0;
  {
    cb::Engine engine(*backend, console);
    cb::AppOptions appOptions;
    appOptions.firstScene = opt.scene;
    appOptions.kiosk = opt.kiosk;
    cb::App app(engine, appOptions);
    app.start();
    if (!opt.script.empty()) {
      cb::ScriptHooks hooks;
      hooks.setSetting = [&app](const std::string& name, const std::string& value) {
        return cb::changeSetting(app.context(), name, value);
      };
      cb::runScript(engine, script, hooks);
    } else if (opt.headless) {
      std::cerr << "chalkboard: --headless needs --script FILE\n";
      status = 2;
    } else {
      engine.runLoop();
    }
    // Looked at after the run, because files are asked for along the way; it replaces a status of
    // 2 set above.
    if (opt.strictAssets && !backend->resources().missingFiles().empty()) status = 3;
  }
  return status;
}
