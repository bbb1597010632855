#pragma once
// What the browser build does differently, kept here: the main loop handed
// to the browser, asset files fetched when asked for (a scene's files before
// the switch into it), and documents handed to the browser's storage after
// every write. The page's script (web/app.js) does the browser's side.
namespace cb {
class Engine;
namespace web {

// Installs the asset fetcher, the scene gate and the documents hook.
void install();
// The child lock in a browser: the page's script (Module.cbChildLock) asks
// for full screen and a screen wake lock where the browser allows, and
// lets both go when it is turned off.
void setChildLock(bool on);
// Hands the frame loop to the browser. Never returns: the caller's stack,
// and so everything main() made, stays as it is while the page runs.
void runMainLoop(Engine& engine);

}  // namespace web
}  // namespace cb
