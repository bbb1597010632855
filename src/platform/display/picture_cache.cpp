/*
 * Holds textures by path and reads a file only when its path is not held. Entries count the visits
 * that asked for them, and takeUnused weighs those counts and the byte sizes to choose what stays.
 * Read counts outlive the entries, so a picture dropped and read again counts twice.
 */
#include "platform/display/picture_cache.h"

#include <algorithm>

namespace cb {

TexturePtr PictureCache::get(const std::string& path, const std::function<TexturePtr()>& read) {
  auto it = held_.find(path);
  if (it == held_.end()) {
    it = held_.emplace(path, Entry{read(), 0, 0}).first;
    ++reads_[path];
    bytes_ += it->second.texture->bytes;
  }
  Entry& e = it->second;
  // Repeat requests within a visit count once; the zero test counts a new entry even while visit_
  // is still 0.
  if (e.lastVisit != visit_ || e.visits == 0) {
    e.lastVisit = visit_;
    ++e.visits;
  }
  return e.texture;
}

std::vector<TexturePtr> PictureCache::takeUnused(std::size_t keepBytes) {
  std::vector<std::map<std::string, Entry>::iterator> unused;
  for (auto it = held_.begin(); it != held_.end(); ++it)
    if (it->second.texture->ok() && it->second.texture.use_count() == 1) unused.push_back(it);
  // Kept first: asked for on most visits, then the smallest.
  std::sort(unused.begin(), unused.end(), [](const auto& a, const auto& b) {
    if (a->second.visits != b->second.visits) return a->second.visits > b->second.visits;
    if (a->second.texture->bytes != b->second.texture->bytes)
      return a->second.texture->bytes < b->second.texture->bytes;
    return a->first < b->first;
  });
  std::vector<TexturePtr> taken;
  std::size_t kept = 0;
  for (auto it : unused) {
    std::size_t size = it->second.texture->bytes;
    // A picture over the remaining budget is taken, yet later ones may fit: with 100 to keep,
    // sizes 60, 50, 30 in that order keep 60 and 30.
    if (kept + size <= keepBytes) {
      kept += size;
      continue;
    }
    bytes_ -= size;
    taken.push_back(std::move(it->second.texture));
    held_.erase(it);
  }
  return taken;
}

std::vector<std::string> PictureCache::held() const {
  std::vector<std::string> paths;
  for (const auto& [path, e] : held_)
    if (e.texture->ok()) paths.push_back(path);
  return paths;
}

long PictureCache::reads(const std::string& path) const {
  auto it = reads_.find(path);
  return it == reads_.end() ? 0 : it->second;
}

}  // namespace cb
