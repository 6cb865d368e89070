// The mute buttons switch the scene's sound service.
#include "menus/mute_buttons.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "ride/sound_manager.hpp"

namespace {

// Shows the face of `muted` and switches the service's part off or on.
template <class Button>
void apply(Button& b, bool muted, void (SoundManager::*off)(), void (SoundManager::*on)(),
           const char* what) {
  if (b.thisImage) b.thisImage->sprite = muted ? b.muteTex : b.unMuteTex;
  SoundManager* sound = SoundManager::obj.get();
  if (!sound) {
    pf::log::warn(std::string(what) + " button: no sound service in this scene");
    return;
  }
  (sound->*(muted ? off : on))();
}

}  // namespace

void MuteMusic::updateMusicStatus() {
  apply(*this, IsMute, &SoundManager::DisableMusic, &SoundManager::EnableMusic, "music");
}

void MuteSounds::updateSoundsStatus() {
  apply(*this, IsMute, &SoundManager::DisableSounds, &SoundManager::EnableSounds, "sound");
}
