// The scene's sound service: every request checks the run-wide mutes before touching a source.
#include "ride/sound_manager.hpp"

#include "ride/game_controller.hpp"

namespace {

// Clip `index` of `clips`, or none when the index is outside the list or the slot is empty
// (numbers the game does not use hold no clip).
pf::AudioClip* clip_at(const SoundManager::Clips& clips, int index) {
  if (index < 0 || index >= static_cast<int>(clips.size())) return nullptr;
  return clips[static_cast<size_t>(index)].get();
}

pf::AudioSource* source_at(const std::vector<SoundManager::Source>& sources, size_t index) {
  return index < sources.size() ? sources[index].get() : nullptr;
}

// Puts `clip` on `source` (replacing whatever plays there) and starts it after `delay_s`.
void play_on(pf::AudioSource* source, pf::AudioClip* clip, float delay_s) {
  if (!source || !clip) return;
  source->clip = clip;
  source->play_delayed(delay_s);
}

void play_on(pf::AudioSource* source, pf::AudioClip* clip, float delay_s, bool loop) {
  if (!source || !clip) return;
  source->loop = loop;
  play_on(source, clip, delay_s);
}

// The mute buttons switch a source off as well as muting it, so nothing keeps running silently.
void set_switched_on(pf::AudioSource* source, bool on) {
  if (!source) return;
  source->set_enabled(on);
  source->mute = !on;
}

}  // namespace

void SoundManager::on_start() {
  if (PlayMusicDefault) PlayBgM(PlayMusicLoop, bgMusicDelay);
}

void SoundManager::PlayBgM(bool loop, float delay) {
  if (!ismutemusic) play_on(source_at(MUSICSOURCE, 0), clip_at(bg_music_clip, 0), delay, loop);
  Playbgnoloop();
}

void SoundManager::PlayBgM2(bool loop, float delay, int clip) {
  if (ismutemusic) return;
  play_on(source_at(MUSICSOURCE, 1), clip_at(bg_music_clip, clip), delay, loop);
}

void SoundManager::Playbgnoloop() {
  play_on(SOURCE6.get(), clip_at(bg_music_clip, 3), 0, false);
}

void SoundManager::StopBgM() {
  if (ismutemusic) return;
  if (pf::AudioSource* s = source_at(MUSICSOURCE, 0)) s->stop();
}

void SoundManager::PlaySource1Clip(int clip, float delay) {
  if (!ismutesound) play_on(SORUCE1.get(), clip_at(source1clips, clip), delay);
}

void SoundManager::PlaySource2Clip(int clip, float delay) {
  if (!ismutesound) play_on(SOURCE2.get(), clip_at(source2clips, clip), delay);
}

void SoundManager::PlaySource3Clip(int clip, float delay, const std::string&) {
  if (!ismutesound) play_on(SOURCE3.get(), clip_at(source3clips, clip), delay);
}

void SoundManager::playBikeSound(int clip, float delay, bool loop) {
  if (!ismutesound) play_on(SOURCE4.get(), clip_at(source4clips, clip), delay, loop);
}

void SoundManager::PlaySource4Clip(int clip, float delay) {
  if (ismutesound || !SOURCE4) return;
  // A start that is still waiting counts as playing: it would be cut off otherwise.
  if (SOURCE4->is_playing() || SOURCE4->is_delayed()) return;
  play_on(SOURCE4.get(), clip_at(source4clips, clip), delay);
}

void SoundManager::playBikeGroundSound(int clip, float delay, bool loop) {
  if (!ismutesound) play_on(SOURCE5.get(), clip_at(source5clips, clip), delay, loop);
}

void SoundManager::stopBikeSound() {
  if (!ismutesound && SOURCE4) SOURCE4->stop();
}

void SoundManager::StopSource2() {
  if (!ismutesound && SOURCE2) SOURCE2->stop();
}

bool SoundManager::IsSource2Playing() const {
  return SOURCE2 && SOURCE2->is_playing();
}

void SoundManager::setPitch(float pitch) {
  if (SOURCE4) SOURCE4->pitch = pitch;
}

void SoundManager::DisableSounds() {
  ismutesound = true;
  for (const Source& s : {SORUCE1, SOURCE2, SOURCE3, SOURCE4, SOURCE5})
    set_switched_on(s.get(), false);
}

void SoundManager::EnableSounds() {
  ismutesound = false;
  for (const Source& s : {SORUCE1, SOURCE2, SOURCE3, SOURCE4, SOURCE5})
    set_switched_on(s.get(), true);
}

void SoundManager::DisableMusic() {
  ismutemusic = true;
  for (const Source& s : MUSICSOURCE) set_switched_on(s.get(), false);
}

void SoundManager::EnableMusic() {
  for (const Source& s : MUSICSOURCE) set_switched_on(s.get(), true);
  ismutemusic = false;
  PlayBgM(true, 0);
  // A level plays its second track too once music is back.
  if (GameController::Instance) PlayBgM2(true, 0, 1);
}
