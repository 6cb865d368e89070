// Keyframed clips played by animators.
#include "platform/ui/animation.hpp"

#include <algorithm>
#include <memory>

#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/animator.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "platform/ui/ui_layout.hpp"

namespace pf {
namespace {

// Where an animated object rests: remembered the first time a clip moves it.
class ClipRest : public Copyable<ClipRest> {
 public:
  // Offsets are added to this stored point rather than to the current position, so applying a clip
  // frame after frame does not pile them up.
  Vec2 rest;
};

Vec2 position_of(SceneObject& o) {
  if (auto* r = o.get<UiRect>()) return r->position;
  const Vec3 p = o.transform().local_position();
  return {p.x, p.y};
}

// Writes to the same place position_of reads from, so a value read, changed in one axis and
// written back keeps the other. Without a rect, z is carried over as well.
void set_position(SceneObject& o, Vec2 p) {
  if (auto* r = o.get<UiRect>()) {
    r->position = p;
    return;
  }
  const Vec3 old = o.transform().local_position();
  o.transform().set_local_position({p.x, p.y, old.z});
}

}  // namespace

// Holds the first value before the first key and the last value after the last. Between keys (0,
// 0) and (0.5, 100), t = 0.25 gives 0 + 100 * 0.25 / 0.5 = 50. The search stops at the first key
// not earlier than t, so of two keys sharing a time the earlier one answers at exactly that time
// and the later one just after it.
float ClipTrack::value_at(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].first) continue;
    const auto [t0, v0] = keys[i - 1];
    const auto [t1, v1] = keys[i];
    return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
  }
  return keys.back().second;
}

AnimationClip::AnimationClip(std::string name, std::vector<ClipTrack> tracks)
    : Asset(std::move(name)), tracks_(std::move(tracks)) {
  // The longest track decides: tracks ending at 0.3 and 0.5 s make a 0.5 s clip. Reads tracks_,
  // because the parameter has already been moved from.
  for (auto& t : tracks_)
    if (!t.keys.empty()) length_s_ = std::max(length_s_, t.keys.back().first);
}

void add_clip(AnimationClip clip) {
  // Copied first, because the clip that owns the name is moved away in the next statement.
  const std::string name = clip.name();
  res::add_asset(name, std::make_unique<AnimationClip>(std::move(clip)));
}

void apply_clip(const AnimationClip& clip, float t, SceneObject& object) {
  ClipRest* rest = object.get<ClipRest>();
  for (const ClipTrack& track : clip.tracks()) {
    const float v = track.value_at(t);
    switch (track.property) {
      case ClipProperty::OffsetX:
      case ClipProperty::OffsetY: {
        // Must happen before the first offset is written, or the rest point would already include
        // it.
        if (!rest) {
          rest = &object.add<ClipRest>();
          rest->rest = position_of(object);
        }
        // Read again for each track, so an x track keeps the y that an earlier track in this call
        // has just set.
        Vec2 p = position_of(object);
        if (track.property == ClipProperty::OffsetX)
          p.x = rest->rest.x + v;
        else
          p.y = rest->rest.y + v;
        set_position(object, p);
        break;
      }
      case ClipProperty::Alpha:
        for (UiGraphic* g : object.get_all_in_children<UiGraphic>(true)) {
          Color c = g->tint();
          c.a = v;
          g->set_tint(c);
        }
        break;
      case ClipProperty::Scale:
        object.transform().set_local_scale({v, v, v});
        break;
    }
  }
}

void ClipPlayer::update(float dt) {
  // Only an object's first animator plays clips.
  playing_.assign(engine_->system<Animators>().enabled().begin(),
                  engine_->system<Animators>().enabled().end());
  for (const Ref<Animator>& listed : playing_) {
    Animator* anim = listed.get();
    if (!anim) continue;
    SceneObject* o = &anim->object();
    if (!o->active_in_hierarchy() || o->destroy_pending() || o->get<Animator>() != anim) continue;
    if (!anim->enabled() || anim->trigger_clips.empty()) continue;
    // Fired triggers are consumed even while a clip runs. If several fire in one frame, the last
    // in the map's order wins.
    for (const auto& [trigger, clip] : anim->trigger_clips)
      if (anim->consume_trigger(trigger)) {
        anim->playing_clip = clip;
        anim->clip_time_s = 0;
      }
    if (anim->playing_clip.empty()) continue;
    const Ref<AnimationClip> clip = res::load<AnimationClip>(anim->playing_clip);
    // Forgetting a name that does not load keeps it from being looked up again next frame.
    if (!clip) {
      anim->playing_clip.clear();
      continue;
    }
    // Applied before the time advances, so a clip shows its values at 0 first. With a length of
    // 0.5 and dt 0.2 the times applied are 0, 0.2, 0.4 and 0.5.
    apply_clip(*clip, anim->clip_time_s, *o);
    if (anim->clip_time_s >= clip->length_s()) {
      anim->playing_clip.clear();
      continue;
    }
    // Capped at the length so the final key values are applied exactly before the clip is dropped
    // on the next update.
    anim->clip_time_s = std::min(clip->length_s(), anim->clip_time_s + dt);
  }
}

}  // namespace pf
