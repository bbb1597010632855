#pragma once
// The real SDL window the benchmarks measure in: the build's asset tree, a
// documents folder of the benchmark's own, the virtual clock of scripted runs;
// the frame handed to the GL driver as the app does unless asked (--pieces N).
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/sdl_backend.h"

namespace cb::bench {

inline std::unique_ptr<SdlBackend> openBenchWindow(Console& console, const std::filesystem::path& docs, int width,
                                                   int height, std::string& error,
                                                   bool holdWhileDecoding = false, int trianglesPerFlush = -1) {
  SdlOptions o;
  o.assetDir = CB_DEFAULT_ASSET_DIR;
  o.documentsDir = docs;
  o.width = width;
  o.height = height;
  o.virtualClock = true;
  o.holdWhileDecoding = holdWhileDecoding;
  o.trianglesPerFlush = trianglesPerFlush;
  return SdlBackend::create(o, console, error);
}

}  // namespace cb::bench
