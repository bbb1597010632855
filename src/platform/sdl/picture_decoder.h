#pragma once
// Decodes picture files into SDL surfaces on worker threads, so a scene's
// pictures are read in parallel while the event thread goes on; the event
// thread uploads each one when it is first drawn. Without threads (a build
// that has none) every decode runs at once on the caller's thread.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace cb {

struct DecodedPicture {
  SDL_Surface* surface = nullptr;  // owned by whoever takes it; nullptr on failure
  std::string error;               // why it failed
};

class PictureDecoder {
 public:
  // `workers` 0: decode on the caller's thread.
  explicit PictureDecoder(int workers);
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  std::shared_future<DecodedPicture> decode(const std::filesystem::path& file);
  // A sensible number of workers for this machine.
  static int defaultWorkers();

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<DecodedPicture()>> jobs_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

}  // namespace cb
