#pragma once
// Pictures by path, each read once and shared by every image, sheet and
// mask that shows it. A scene switch lets go of the pictures nothing holds
// any more in two steps: before the new scene is built, all but a few (a
// budget in bytes: those shown on several visits first, then the smallest)
// go, so the old scene's big pictures never sit beside the new scene's;
// after the new scene's first frame, the rest that it did not ask for go.
// So buttons, crayons and frames that scenes share are read once, and a
// picture a scene shows, removes and shows again is read once per visit.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/display/resources.h"

namespace cb {

class PictureCache {
 public:
  // The held picture for `path`, or what `read` makes of the file. A file
  // that could not be read stays held as an empty picture, so it is
  // reported once however often it is asked for.
  TexturePtr get(const std::string& path, const std::function<TexturePtr()>& read);
  // A new scene visit begins (counts which pictures several visits asked for).
  void newVisit() { ++visit_; }
  // Takes out the pictures that only the cache still holds, but for up to
  // `keepBytes` of them; the backend frees what stands behind them.
  std::vector<TexturePtr> takeUnused(std::size_t keepBytes = 0);
  std::size_t bytes() const { return bytes_; }
  std::vector<std::string> held() const;
  long reads(const std::string& path) const;

 private:
  struct Entry {
    TexturePtr texture;
    long lastVisit = 0;
    int visits = 0;  // visits that asked for it
  };
  std::map<std::string, Entry> held_;
  std::map<std::string, long> reads_;
  std::size_t bytes_ = 0;
  long visit_ = 0;
};

}  // namespace cb
