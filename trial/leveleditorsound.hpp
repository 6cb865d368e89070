// Leveleditorsound: the level editor's button sounds on its object's sound source: a clip once
// (cut off after half a second) or a clip looping, by index into `Sounds`.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

class Leveleditorsound : public pf::Copyable<Leveleditorsound> {
 public:
  std::vector<pf::Ref<pf::AudioClip>> Sounds;

  // Plays Sounds[Number] once unless the source already plays; stops it 0.5 s (game time) later.
  void Checksound(int Number);
  // Plays Sounds[Number] looping unless the source already plays.
  void Checksoundloop(int Number);
  void Stopsound();

  void on_create() override;

 private:
  // The source with Sounds[Number] given to it; nullptr without a source. An index outside
  // Sounds leaves the source's clip as it was.
  pf::AudioSource* source_with(int Number);
};
