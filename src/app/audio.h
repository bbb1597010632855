#pragma once
// Audio habits every scene shares.
namespace cb {

class Mixer;

// Stops each playing channel 1 to 32, in order; run before a scene switch.
void stopActiveChannels(Mixer& mixer);
// Sets channels 1 to 32 to full volume, as scenes do on entry.
void setFullVolume(Mixer& mixer);

}  // namespace cb
