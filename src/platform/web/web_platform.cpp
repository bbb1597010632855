#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <string>

#include "platform/asset_files.h"
#include "platform/device/document_sync.h"
#include "platform/engine.h"
#include "platform/types.h"

namespace cb::web {

namespace fs = std::filesystem;

namespace {

// The page's script answers these (web/app.js); without it, nothing arrives.
EM_JS(void, cbFetchFile, (const char* path), {
  if (Module.cbFetchSync) Module.cbFetchSync(UTF8ToString(path));
});
EM_JS(int, cbSceneReady, (const char* id), {
  return Module.cbSceneReady ? Module.cbSceneReady(UTF8ToString(id)) : 1;
});
EM_JS(void, cbDocumentWritten, (const char* path), {
  if (Module.cbDocumentWritten) Module.cbDocumentWritten(UTF8ToString(path));
});
EM_JS(void, cbFirstFrame, (), {
  if (Module.cbFirstFrame) Module.cbFirstFrame();
});
EM_JS(void, cbFrameWork, (double ms), {
  if (Module.cbFrameWork) Module.cbFrameWork(ms);
});
EM_JS(void, cbSceneShown, (const char* id), {
  if (Module.cbSceneShown) Module.cbSceneShown(UTF8ToString(id));
});
EM_JS(void, cbChildLock, (int on), {
  if (Module.cbChildLock) Module.cbChildLock(on != 0);
});

struct Loop {
  Engine* engine = nullptr;
  double pausedMs = 0;   // time the page spent hidden, left out of the app's clock
  double lastReal = -1;
  double nextFrame = 0;
  bool told = false;
  std::string scene;
};

// The browser calls this once per display refresh; the app steps at its
// own 30 frames a second. A long gap (a hidden page, a stalled tab) is
// left out of the app's clock, so nothing jumps ahead when it comes back.
void tick(void* arg) {
  auto* loop = static_cast<Loop*>(arg);
  Backend& backend = loop->engine->backend();
  double real = backend.nowMs();
  if (loop->lastReal >= 0 && real - loop->lastReal > 250) {
    loop->pausedMs += real - loop->lastReal - kFrameMs;
    loop->nextFrame = real - loop->pausedMs;
  }
  loop->lastReal = real;
  double now = real - loop->pausedMs;
  if (now + 2 < loop->nextFrame) return;
  loop->nextFrame += kFrameMs;
  if (loop->nextFrame < now) loop->nextFrame = now + kFrameMs;
  if (!backend.pollEvents(*loop->engine)) {
    emscripten_cancel_main_loop();
    return;
  }
  double began = emscripten_get_now();
  loop->engine->runFrame(now);
  cbFrameWork(emscripten_get_now() - began);
  if (!loop->told) {
    loop->told = true;
    cbFirstFrame();
  }
  // The page follows the scenes (its tests and measurements do).
  if (loop->engine->scenes().currentId() != loop->scene) {
    loop->scene = loop->engine->scenes().currentId();
    cbSceneShown(loop->scene.c_str());
  }
}

}  // namespace

void install() {
  setAssetFetcher([](const fs::path& root, const std::string& relative) {
    std::error_code ec;
    fs::path file = root / relative;
    if (!fs::exists(file, ec)) cbFetchFile(file.c_str());
  });
  setSceneFilesGate([](const std::string& id) { return cbSceneReady(id.c_str()) != 0; });
  setDocumentWrittenHook([](const fs::path& file) { cbDocumentWritten(file.c_str()); });
}

void runMainLoop(Engine& engine) {
  auto* loop = new Loop;  // lives as long as the page
  loop->engine = &engine;
  // The caller's stack is kept (not unwound), so what main() made lives on.
  emscripten_set_main_loop_arg(tick, loop, 0, true);
}

void setChildLock(bool on) { cbChildLock(on ? 1 : 0); }

}  // namespace cb::web
