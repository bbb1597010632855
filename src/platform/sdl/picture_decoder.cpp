#include "platform/sdl/picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace cb {

namespace {
DecodedPicture decodeFile(const std::filesystem::path& file) {
  DecodedPicture out;
  out.surface = IMG_Load(file.c_str());
  if (!out.surface) out.error = IMG_GetError();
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
