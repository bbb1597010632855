// Writes the web build's file list: every file of the asset tree with its
// size, and for each registered scene the files it opens, found by running
// the real app headless in that scene (its first seconds) and noting every
// asset file it asks for. Picture variants are noted by their base name;
// the page picks the one density its screen needs.
//   webmanifest ASSET_DIR OUT.json
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "app/app.h"
#include "app/script.h"
#include "platform/asset_files.h"
#include "platform/device/console.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"

namespace fs = std::filesystem;

namespace {

// How long each scene runs: past its start timers and first prompts.
constexpr double kSceneMs = 2500;

std::string basePath(std::string rel) {
  for (const char* suffix : {"@2x.", "@4x."}) {
    auto at = rel.rfind(suffix);
    if (at != std::string::npos) rel.erase(at, 3);
  }
  return rel;
}

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::set<std::string> filesOf(const fs::path& assets, const std::string& scene, std::set<std::string>& seen,
                              std::vector<std::string>* ids) {
  std::set<std::string> opened;
  cb::setAssetFetcher([&](const fs::path&, const std::string& rel) { opened.insert(basePath(rel)); });
  std::ostringstream quiet;
  cb::Console console(&quiet);
  cb::HeadlessOptions h;
  h.assetDir = assets;
  auto backend = std::make_unique<cb::HeadlessBackend>(h, console);
  {
    cb::Engine engine(*backend, console);
    engine.dice().seed(1);
    cb::AppOptions options;
    options.firstScene = scene;
    cb::App app(engine, options);
    if (ids) *ids = engine.scenes().sceneIds();
    app.start();
    while (engine.clock().now() < kSceneMs) cb::stepFrame(engine);
  }
  cb::setAssetFetcher(nullptr);
  for (const auto& f : opened) seen.insert(f);
  return opened;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: webmanifest ASSET_DIR OUT.json\n";
    return 2;
  }
  fs::path assets = argv[1];
  std::set<std::string> seen;
  std::vector<std::string> ids;
  std::set<std::string> start = filesOf(assets, "splash", seen, &ids);
  std::map<std::string, std::set<std::string>> scenes;
  for (const auto& id : ids) scenes[id] = filesOf(assets, id, seen, nullptr);

  std::ostringstream out;
  out << "{\n\"files\": {";
  bool first = true;
  std::vector<std::string> all;
  for (const auto& e : fs::recursive_directory_iterator(assets)) {
    if (!e.is_regular_file()) continue;
    std::string rel = fs::relative(e.path(), assets).generic_string();
    // The desktop icons are not the app's files (the site has its own).
    if (rel.rfind("icons/", 0) == 0) continue;
    all.push_back(rel);
  }
  std::sort(all.begin(), all.end());
  for (const auto& rel : all) {
    out << (first ? "\n" : ",\n") << quoted(rel) << ": " << fs::file_size(assets / rel);
    first = false;
  }
  auto list = [&](const std::set<std::string>& files) {
    std::string s = "[";
    bool f = true;
    for (const auto& x : files) {
      s += (f ? "" : ", ") + quoted(x);
      f = false;
    }
    return s + "]";
  };
  out << "\n},\n\"start\": " << list(start) << ",\n\"scenes\": {";
  first = true;
  for (const auto& [id, files] : scenes) {
    out << (first ? "\n" : ",\n") << quoted(id) << ": " << list(files);
    first = false;
  }
  out << "\n}\n}\n";
  std::ofstream file(argv[2]);
  file << out.str();
  if (!file) {
    std::cerr << "webmanifest: cannot write " << argv[2] << "\n";
    return 1;
  }
  std::cout << "webmanifest: " << scenes.size() << " scenes, " << seen.size() << " files opened of "
            << all.size() << "\n";
  return 0;
}
