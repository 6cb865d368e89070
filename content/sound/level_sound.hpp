// The scenes' sound services: the sources each scene owns and the short generated clips they
// play, registered as "Sound/..." assets the first time a scene asks for them.
#pragma once

#include <string_view>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/ref.hpp"

#include "ride/sound_manager.hpp"

namespace content {

// A level scene's service: both music tracks and the companion, jingles, effects, rider voice,
// engine and ground sound, with the clip numbers the ride plays.
SoundManager& build_level_sound();
// The menu scene's service: the main music and the garage's interface sounds only.
SoundManager& build_menu_sound();
// A generated clip by its name ("Sound/Music0", "Sound/Interface0", ...); none for a name no
// recipe makes.
pf::Ref<pf::AudioClip> sound_clip(std::string_view name);

}  // namespace content
