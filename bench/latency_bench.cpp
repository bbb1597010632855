// From a key's touch to the call that starts its sound, in the real SDL
// backend on the real clock: the music room runs its loop while a timer
// thread presses a key at a random moment of the frame, as a finger would;
// the time is taken when the mixer is asked to play the key's note. The
// sound itself follows within one mixer buffer.
//   latency_bench [--presses N]
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/script.h"
#include "layout/musicroom_layout.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int kWidth = 960, kHeight = 640;
constexpr double kBufferMs = 512 * 1000.0 / 22050;  // the SDL backend's mixer buffer

std::atomic<Uint64> gPressedAt{0};

double msBetween(Uint64 a, Uint64 b) {
  return static_cast<double>(b - a) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

void pushButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

// The key G5, on its lower half, in window pixels.
int keyX() { return static_cast<int>(cb::layout::kKeys[4].area.cx * kWidth / 480); }
int keyY() { return static_cast<int>((cb::layout::kKeys[4].area.cy + 30) * kHeight / 320); }

Uint32 press(Uint32, void*) {
  gPressedAt = SDL_GetPerformanceCounter();
  pushButton(SDL_MOUSEBUTTONDOWN, keyX(), keyY());
  return 0;
}

// Where the first sound lies in a note as the mixer decodes it, in ms (an MP3
// decoder that kept the encoder's delay would add some 50 ms here); -1 when
// the mixer is not SDL_mixer's.
double noteOnsetMs(const std::string& file) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&freq, &format, &channels) || format != AUDIO_S16SYS) return -1;
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) return -1;
  const auto* s = reinterpret_cast<const Sint16*>(chunk->abuf);
  std::size_t n = chunk->alen / sizeof(Sint16), i = 0;
  while (i < n && std::abs(int(s[i])) < 328) ++i;  // 1 % of full scale
  Mix_FreeChunk(chunk);
  return 1000.0 * double(i / std::size_t(channels)) / freq;
}

}  // namespace

int main(int argc, char** argv) {
  int presses = 100;
  if (argc == 3 && std::string(argv[1]) == "--presses") presses = std::max(1, std::atoi(argv[2]));
  namespace fs = std::filesystem;
  fs::path docs = fs::temp_directory_path() / ("chalkboard-latency-" + std::to_string(getpid()));
  std::ostringstream sink;
  cb::Console console(&sink);
  cb::SdlOptions o;
  o.assetDir = CB_DEFAULT_ASSET_DIR;
  o.documentsDir = docs;
  o.width = kWidth;
  o.height = kHeight;
  std::string error;
  auto backend = cb::SdlBackend::create(o, console, error);
  if (!backend) {
    std::cerr << "latency_bench: " << error << " (run under xvfb-run -a)\n";
    return 1;
  }
  std::vector<double> latencies;
  double onsetMs = -1;
  {
    cb::Engine engine(*backend, console);
    Uint64 playedAt = 0;
    console.setTraceHook([&](const std::string& line) {
      if (line.find("play audio/musicroom/") != std::string::npos) playedAt = SDL_GetPerformanceCounter();
    });
    cb::AppOptions appOptions;
    appOptions.firstScene = "scenes.musicroom";
    cb::App app(engine, appOptions);
    app.start();
    for (int i = 0; i < 30; ++i) cb::stepFrame(engine);
    std::mt19937 dice(7);
    for (int n = 0; n < presses; ++n) {
      playedAt = 0;
      SDL_AddTimer(std::uniform_int_distribution<Uint32>(1, 34)(dice), press, nullptr);
      for (int frames = 0; playedAt == 0 && frames < 60; ++frames) cb::stepFrame(engine);
      if (playedAt) latencies.push_back(msBetween(gPressedAt, playedAt));
      pushButton(SDL_MOUSEBUTTONUP, keyX(), keyY());
      for (int i = 0; i < 3; ++i) cb::stepFrame(engine);
    }
    onsetMs = noteOnsetMs(std::string(CB_DEFAULT_ASSET_DIR) + "/audio/musicroom/piano/G5.mp3");
  }
  std::error_code ec;
  fs::remove_all(docs, ec);
  if (latencies.empty()) {
    std::cerr << "latency_bench: no key was heard\n";
    return 1;
  }
  std::sort(latencies.begin(), latencies.end());
  auto at = [&](double q) { return latencies[static_cast<std::size_t>(q * double(latencies.size() - 1))]; };
  std::printf("%zu presses: touch to play call median %.1f ms, 95%% %.1f ms, worst %.1f ms\n", latencies.size(),
              at(0.5), at(0.95), latencies.back());
  std::printf("mixer buffer 512 frames = %.1f ms; worst touch to sound %.1f ms (60 ms allowed)\n", kBufferMs,
              latencies.back() + kBufferMs);
  if (onsetMs >= 0) std::printf("the note's first sound, decoded: %.1f ms into it\n", onsetMs);
  else std::printf("no sound device: SDL_mixer not open (SDL_AUDIODRIVER=dummy runs it without one)\n");
  return 0;
}
