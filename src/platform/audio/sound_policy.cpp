/*
 * Decides which sounds may play together on the mixer's channels. One narration line runs at a
 * time, with further lines waiting in queue_; effects are stopped, oldest first, to make room.
 * Requests end in start, which records a voice and marks its channel with a fresh serial; when the
 * mixer reports the end, ended compares serials to tell whether the channel still belongs to that
 * sound. voices_ can lag behind the mixer, so it has to be pruned before it is counted.
 */
#include "platform/audio/sound_policy.h"

#include <algorithm>

namespace cb {

SoundId SoundPolicy::load(const std::string& path, SoundKind kind) {
  SoundId id = mixer_.load(path);
  // ByPath is stored as it is and worked out later by resolve. A failed load leaves no entry, and
  // play returns 0 for it.
  if (id) sounds_[id] = {path, kind};
  return id;
}

void SoundPolicy::dispose(SoundId sound) {
  std::erase_if(queue_, [sound](const Queued& q) { return q.sound == sound; });
  mixer_.dispose(sound);
  sounds_.erase(sound);
  prune();
}

std::string SoundPolicy::pathOf(SoundId sound) const {
  auto it = sounds_.find(sound);
  return it == sounds_.end() ? std::string() : it->second.path;
}

SoundKind SoundPolicy::kindOf(SoundId sound) const { return resolve(sound, SoundKind::ByPath); }

SoundKind SoundPolicy::resolve(SoundId sound, SoundKind as) const {
  if (as != SoundKind::ByPath) return as;
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) return SoundKind::Effect;
  if (it->second.kind != SoundKind::ByPath) return it->second.kind;
  const std::string& path = it->second.path;
  std::size_t slash = path.find_last_of('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  // The file name alone is tested, so a folder that starts with the prefix does not count. An
  // empty prefix would match every name, hence the check.
  return !prefix_.empty() && file.rfind(prefix_, 0) == 0 ? SoundKind::Narration : SoundKind::Effect;
}

// Forgets voices whose channel has gone quiet or been taken by another sound.
void SoundPolicy::prune() {
  std::erase_if(voices_, [this](const Voice& v) {
    return channelSerial_[v.channel] != v.serial || !mixer_.isPlaying(v.channel);
  });
}

int SoundPolicy::playing() {
  prune();
  return int(voices_.size());
}

bool SoundPolicy::narrating() {
  prune();
  return count(SoundKind::Narration) > 0;
}

int SoundPolicy::count(SoundKind kind, const std::string* path) const {
  return int(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
    return v.kind == kind && (!path || v.path == *path);
  }));
}

void SoundPolicy::stopVoice(std::size_t index) {
  Voice v = voices_[index];
  voices_.erase(voices_.begin() + std::ptrdiff_t(index));
  // Cleared before the stop, so that ended no longer sees the channel as this sound's and leaves
  // the queue alone. Clearing lowered below keeps ended from resetting the volume a second time.
  channelSerial_[v.channel] = 0;
  mixer_.stop(v.channel);
  if (v.shared->lowered) {
    v.shared->lowered = false;
    mixer_.setVolume(v.channel, 1);
  }
}

bool SoundPolicy::stopOldest(SoundKind kind, const std::string* path) {
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].kind == kind && (!path || voices_[i].path == *path)) {
      stopVoice(i);
      return true;
    }
  return false;
}

int SoundPolicy::play(SoundId sound, PlayOptions options, SoundKind as) {
  if (!sound || !sounds_.count(sound)) return 0;
  SoundKind kind = resolve(sound, as);
  prune();
  std::string path = pathOf(sound);
  if (kind == SoundKind::Narration) {
    for (auto& v : voices_)
      if (v.kind == SoundKind::Narration && v.path == path) {
        // The line asked for again while it plays goes on.
        if (options.onDone) v.shared->callbacks.push_back(std::move(options.onDone));
        return v.channel;
      }
    queue_.clear();
    while (stopOldest(SoundKind::Narration)) {
    }
  }
  return start(sound, std::move(options), kind);
}

int SoundPolicy::start(SoundId sound, PlayOptions options, SoundKind kind) {
  std::string path = pathOf(sound);
  // A named channel's sound gives way to the new one.
  if (options.channel >= 1 && options.channel <= kChannels)
    for (std::size_t i = 0; i < voices_.size(); ++i)
      if (voices_[i].channel == options.channel) {
        stopVoice(i);
        break;
      }
  if (kind == SoundKind::Effect) {
    while (count(SoundKind::Effect, &path) >= kMaxSameEffect && stopOldest(SoundKind::Effect, &path)) {
    }
    // One place stays free for a line.
    int room = kMaxSounds - 1 - count(SoundKind::Ambient);
    // With one ambient sound, effects may fill kMaxSounds - 2 places, the new one included. One
    // effect is let in even when ambient sounds use up the room.
    while (count(SoundKind::Effect) >= std::max(room, 1) && stopOldest(SoundKind::Effect)) {
    }
  } else {
    // Lines and ambient sounds push out effects alone; when no effect is left the loop ends and
    // the sound is still tried.
    while (int(voices_.size()) >= kMaxSounds && stopOldest(SoundKind::Effect)) {
    }
  }
  int channel = options.channel ? options.channel : mixer_.findFreeChannel();
  if (channel == 0 && kind == SoundKind::Narration && stopOldest(SoundKind::Effect))
    channel = mixer_.findFreeChannel();
  if (channel == 0) {
    if (kind == SoundKind::Narration) ++linesLost_;
    return 0;
  }
  // Shared by the voice and the mixer's callback, so play can add callbacks to a running line and
  // ended still finds them after the voice is pruned.
  auto shared = std::make_shared<Shared>();
  if (options.onDone) shared->callbacks.push_back(std::move(options.onDone));
  shared->lowered = options.volume != 1;
  if (mixer_.volume(channel) != options.volume) mixer_.setVolume(channel, options.volume);
  std::uint64_t serial = nextSerial_++;
  int used = mixer_.play(sound, channel, options.loops, [this, serial, shared, kind](int ch, bool completed) {
    ended(serial, ch, completed, shared, kind);
  });
  if (used == 0) {
    if (shared->lowered) mixer_.setVolume(channel, 1);
    if (kind == SoundKind::Narration) ++linesLost_;
    return 0;
  }
  channelSerial_[used] = serial;
  voices_.push_back({serial, used, sound, kind, path, shared});
  return used;
}

void SoundPolicy::ended(std::uint64_t serial, int channel, bool completed, const std::shared_ptr<Shared>& shared,
                        SoundKind kind) {
  bool mine = channelSerial_[channel] == serial;
  if (mine) channelSerial_[channel] = 0;
  if (shared->lowered) {
    shared->lowered = false;
    // Unless another sound has taken the channel (it set its own volume).
    if (mine && !mixer_.isPlaying(channel)) mixer_.setVolume(channel, 1);
  }
  prune();
  // Moved out first, as a callback may start sounds itself. The next queued line starts before the
  // callbacks run, so one that asks narrating() already sees it.
  auto callbacks = std::move(shared->callbacks);
  shared->callbacks.clear();
  if (kind == SoundKind::Narration && mine) {
    if (completed) playNextQueued();
    else queue_.clear();  // a stopped line ends its sequence
  }
  for (auto& fn : callbacks)
    if (fn) fn(completed);
}

int SoundPolicy::queue(SoundId sound, PlayOptions options) {
  if (!sound || !sounds_.count(sound)) return 0;
  // A line can be over while its call to ended is still due; the test for an empty queue then
  // keeps a new line behind those waiting. A result of 0 can mean waiting as well as failed.
  if (!narrating() && queue_.empty()) return start(sound, std::move(options), SoundKind::Narration);
  queue_.push_back({sound, std::move(options)});
  return 0;
}

void SoundPolicy::playNextQueued() {
  while (!queue_.empty() && !narrating()) {
    Queued next = std::move(queue_.front());
    queue_.pop_front();
    // A line that cannot start is dropped and the next one is tried.
    if (start(next.sound, std::move(next.options), SoundKind::Narration)) return;
  }
}

// The sound loops until it is stopped or disposed of; new lines and effects do not push it out
// unless they name its channel.
int SoundPolicy::playAmbient(SoundId sound, double volume) {
  if (!sound || !sounds_.count(sound)) return 0;
  prune();
  if (mixer_.findFreeChannel() == 0) return 0;  // no free channel: no ambient sound
  PlayOptions options;
  options.loops = kLoopForever;
  options.volume = volume;
  return start(sound, std::move(options), SoundKind::Ambient);
}

}  // namespace cb
