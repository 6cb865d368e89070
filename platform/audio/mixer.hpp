// The software mixer: the voice list the game publishes each frame and the function the audio
// device calls to turn it into samples.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace pf::audio {

// One sound the mixer should be playing, as the main thread last described it.
struct MixVoice {
  uint64_t id = 0;                                    // stable for the life of one playback
  std::shared_ptr<const std::vector<float>> samples;  // mono, -1..1
  int sample_rate = 0;                                // Hz of the samples
  double start_s = 0;  // clip seconds to start from when the voice is new or seeked
  uint32_t seek = 0;   // bumped on each seek so the mixer jumps to start_s again
  float rate = 1;      // playback rate (pitch); 0 holds
  float gain = 0;      // volume × master volume, 0 when muted (it still advances)
  bool loop = false;
  bool held = false;  // paused: keeps its place and makes no sound
};

// Main thread: replaces the voice list. Voices already known (same id, same seek) keep the
// mixer's own playback position; voices left out stop.
void publish_voices(std::vector<MixVoice> voices);
// Voices in the list that have not run off their end.
int voice_count();

// Audio thread: overwrites `frames` interleaved stereo frames (2 × frames floats) with the mix
// of every voice, resampled from each clip's rate to `sample_rate` (Hz) and clamped to -1..1.
void mix(float* stereo_out, int frames, int sample_rate);

}  // namespace pf::audio
