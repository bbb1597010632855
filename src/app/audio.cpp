/*
 * Loops over the mixer's channels, which are numbered from 1, so kChannels itself is included.
 */
#include "app/audio.h"

#include "platform/audio/mixer.h"

namespace cb {

void stopActiveChannels(Mixer& mixer) {
  for (int c = 1; c <= kChannels; ++c)
    if (mixer.isPlaying(c)) mixer.stop(c);
}

void setFullVolume(Mixer& mixer) {
  for (int c = 1; c <= kChannels; ++c) mixer.setVolume(c, 1);
}

}  // namespace cb
