// Leveleditorsound: one-shot and looping editor sounds.
#include "trial/leveleditorsound.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"

// Checksound schedules its stop by this name, so the two strings must match.
void Leveleditorsound::on_create() {
  expose("Stopsound", &Leveleditorsound::Stopsound);
}

pf::AudioSource* Leveleditorsound::source_with(int Number) {
  auto* source = object().get<pf::AudioSource>();
  if (!source) return nullptr;
  // With three sounds, 0 to 2 are valid; -1 or 3 only logs a warning. The source is returned
  // either way, so the caller then plays the clip it already had.
  if (Number >= 0 && Number < static_cast<int>(Sounds.size()))
    source->clip = Sounds[static_cast<size_t>(Number)];
  else
    pf::log::warn("editor sound " + std::to_string(Number) + " does not exist");
  return source;
}

void Leveleditorsound::Checksound(int Number) {
  pf::AudioSource* source = source_with(Number);
  if (!source) return;
  if (!source->is_playing()) source->play();
  // Set even when the source was already playing, so a running loop also becomes a single pass.
  source->loop = false;
  call_later("Stopsound", 0.5f);
}

void Leveleditorsound::Checksoundloop(int Number) {
  pf::AudioSource* source = source_with(Number);
  if (!source) return;
  if (!source->is_playing()) source->play();
  source->loop = true;
}

void Leveleditorsound::Stopsound() {
  if (auto* source = object().get<pf::AudioSource>()) source->stop();
}
