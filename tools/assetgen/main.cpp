// assetgen: draws every picture and glyph sheet of the app into the asset
// tree, each at @1x, @2x and @4x, on a few threads.
//
//   assetgen --out DIR [--jobs N] [--only TEXT] [--debug DIR] [--list]
//   assetgen --out DIR --contact FILE [--only TEXT] [--cell PX]   (a look at many at once)
//
// The fonts must already be in DIR/fonts (the build copies them first).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fonts.h"
#include "registry.h"
#include "writer.h"

namespace {

struct Options {
  std::string outDir, debugDir, only, contact;
  double cell = 240;
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  bool list = false;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--out") o.outDir = value();
    else if (a == "--debug") o.debugDir = value();
    else if (a == "--only") o.only = value();
    else if (a == "--jobs") o.jobs = std::max(1, std::atoi(value().c_str()));
    else if (a == "--list") o.list = true;
    else if (a == "--contact") o.contact = value();
    else if (a == "--cell") o.cell = std::atof(value().c_str());
    else return false;
  }
  return !o.outDir.empty() || o.list;
}

struct Job {
  const assetgen::Picture* picture;
  int factor;  // 1, 2 or 4; 0 for the debug copy
  double cost;
};

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!parse(argc, argv, opt)) {
    std::fprintf(stderr, "usage: assetgen --out DIR [--jobs N] [--only TEXT] [--debug DIR] [--list] [--contact FILE [--cell PX]]\n");
    return 2;
  }
  assetgen::setFontDir(opt.outDir + "/fonts");
  assetgen::Registry registry;
  assetgen::addAllPictures(registry);

  std::vector<Job> jobs;
  for (const auto& p : registry.pictures()) {
    if (!opt.only.empty() && p.path.find(opt.only) == std::string::npos) continue;
    if (p.debugOnly) {
      if (!opt.debugDir.empty()) jobs.push_back({&p, 0, double(p.width) * p.height * 4});
      continue;
    }
    if (opt.list) {
      std::printf("%s %dx%d\n", p.path.c_str(), p.width, p.height);
      continue;
    }
    for (int f : {1, 2, 4})
      if (f == 1 || !p.baseOnly) jobs.push_back({&p, f, double(p.width) * p.height * f * f});
    if (!opt.debugDir.empty() && !p.debugAreas.empty()) jobs.push_back({&p, 0, double(p.width) * p.height * 4});
  }
  if (opt.list) return 0;
  if (!opt.contact.empty()) {
    std::vector<const assetgen::Picture*> chosen;
    for (const auto& p : registry.pictures())
      if (opt.only.empty() || p.path.find(opt.only) != std::string::npos) chosen.push_back(&p);
    assetgen::renderContactSheet(chosen, opt.cell, opt.contact);
    return 0;
  }
  // Biggest first, so the threads finish together.
  std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.cost > b.cost; });

  auto start = std::chrono::steady_clock::now();
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex logMutex;
  auto work = [&] {
    for (size_t i; (i = next++) < jobs.size();) {
      const Job& job = jobs[i];
      try {
        if (job.factor == 0) assetgen::renderDebugCopy(*job.picture, opt.debugDir);
        else assetgen::renderPicture(*job.picture, job.factor, opt.outDir);
      } catch (const std::exception& e) {
        std::lock_guard lock(logMutex);
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        ++failures;
      }
    }
  };
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < opt.jobs; ++t) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();

  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("assetgen: %zu files in %.2f s on %u threads\n", jobs.size(), seconds, opt.jobs);
  return failures ? 1 : 0;
}
