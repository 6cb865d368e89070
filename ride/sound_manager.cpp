// Records the sound calls of the ride.
#include "ride/sound_manager.hpp"

#include <cstdio>

#include "platform/core/log.hpp"

namespace {
std::string with_args(const char* name, int clip, float delay) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s %d %g", name, clip, static_cast<double>(delay));
  return buf;
}
}  // namespace

void SoundManager::StopBgM() {
  calls.emplace_back("StopBgM");
}

void SoundManager::PlaySource1Clip(int clip, float delay) {
  calls.push_back(with_args("PlaySource1Clip", clip, delay));
  pf::log::debug("jingle " + std::to_string(clip));
}

void SoundManager::PlaySource3Clip(int clip, float delay, const std::string&) {
  calls.push_back(with_args("PlaySource3Clip", clip, delay));
}

void SoundManager::stopBikeSound() {
  calls.emplace_back("stopBikeSound");
}
