#include "platform/sdl/picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace cb {

namespace {
// Pictures that are not already 32 bits a pixel (photos, paletted and grey
// files) are turned into the format SDL would make of them at upload, here on
// the worker rather than on the event thread: with alpha ARGB8888, without
// XRGB8888. A photo filling a 1920 x 1280 window took 20 ms to upload from
// 24 bits, 8 ms from 32.
SDL_Surface* asUploaded(SDL_Surface* s) {
  Uint32 f = s->format->format;
  if (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_ABGR8888 || f == SDL_PIXELFORMAT_RGB888 ||
      f == SDL_PIXELFORMAT_BGR888)
    return s;
  bool alpha = s->format->Amask != 0 || SDL_HasColorKey(s);
  if (const SDL_Palette* p = s->format->palette)
    for (int i = 0; i < p->ncolors && !alpha; ++i) alpha = p->colors[i].a != 255;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888, 0);
  if (!converted) return s;  // SDL converts it at upload instead
  SDL_FreeSurface(s);
  return converted;
}

DecodedPicture decodeFile(const std::filesystem::path& file) {
  DecodedPicture out;
  out.surface = IMG_Load(file.c_str());
  if (!out.surface) out.error = IMG_GetError();
  else out.surface = asUploaded(out.surface);
  return out;
}
}  // namespace

PictureDecoder::PictureDecoder(int workers) {
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
  // Jobs nobody ran still answer, so no one waits for ever.
  for (auto& job : jobs_) job();
}

int PictureDecoder::defaultWorkers() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return 0;
#else
  int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 1, 4);
#endif
}

std::shared_future<DecodedPicture> PictureDecoder::decode(const std::filesystem::path& file) {
  std::packaged_task<DecodedPicture()> job([file] { return decodeFile(file); });
  std::shared_future<DecodedPicture> result = job.get_future().share();
  if (threads_.empty()) {
    job();
    return result;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
  return result;
}

void PictureDecoder::work() {
  for (;;) {
    std::packaged_task<DecodedPicture()> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

}  // namespace cb
