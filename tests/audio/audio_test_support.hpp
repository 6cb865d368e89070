// Shared fixture for the audio tests: a fresh engine with a few clips and record helpers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/audio.hpp"
#include "platform/core/scene_object.hpp"
#include "tests/support/test_world.hpp"

namespace pf::test {

class AudioTest : public TestWorld {
 protected:
  using Kind = AudioRecord::Kind;

  Ref<AudioClip> beep = audio::add_clip(AudioClip::tone("beep", 440, 1.0f, 0.5f));
  Ref<AudioClip> silent = audio::add_clip(std::make_unique<AudioClip>("silent", 1.0f));
  Ref<AudioClip> blip = audio::add_clip(std::make_unique<AudioClip>("blip", 0.3f));

  // A source on a new active object.
  AudioSource& source(const std::string& name = "speaker", Ref<AudioClip> clip = {}) {
    Ref<SceneObject> o = SceneObject::create(name);
    AudioSource& s = o->add<AudioSource>();
    s.clip = clip ? clip : silent;
    return s;
  }

  static std::vector<Kind> kinds() {
    std::vector<Kind> out;
    for (const AudioRecord& r : audio::history()) out.push_back(r.kind);
    return out;
  }
  static int count(Kind kind, const std::string& clip = "") {
    const auto& h = audio::history();
    return static_cast<int>(std::count_if(h.begin(), h.end(), [&](const AudioRecord& r) {
      return r.kind == kind && (clip.empty() || r.clip == clip);
    }));
  }
};

}  // namespace pf::test
