// Tween requests, the per-engine list of running and waiting tweens, and their frame update.
#include "platform/tween/tween.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/scalar.hpp"
#include "platform/render/renderer.hpp"
#include "platform/tween/path.hpp"
#include "platform/ui/screen_elements.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "platform/ui/ui_layout.hpp"

namespace pf::tween {

namespace {

// Turns tween calls into Settings and runs them frame by frame. The public functions read the
// argument table, and request builds a Tween that starts at once or waits out its delay. On
// starting, a tween captures what it needs from the object and ends the started tween of the same
// kind there. Each update then advances the tweens, and apply shapes their progress and writes it
// to a transform, rect or colour, or sends it as a message. Stopped and finished tweens are only
// marked done until update removes them after its pass, so callbacks can stop or request tweens.
enum class Op {
  MoveTo,
  MoveFrom,
  MoveBy,
  MovePath,
  RotateTo,
  RotateBy,
  ScaleTo,
  ScaleFrom,
  ScaleBy,
  Punch,
  FadeTo,
  FadeFrom,
  Value,
};

// The kind decides which tweens displace each other: a MoveBy takes over from a running MoveTo on
// the same object, while a Punch and a ScaleTo are different kinds and run side by side.
Kind kind_of(Op op) {
  switch (op) {
    case Op::MoveTo:
    case Op::MoveFrom:
    case Op::MoveBy:
    case Op::MovePath:
      return Kind::Move;
    case Op::RotateTo:
    case Op::RotateBy:
      return Kind::Rotate;
    case Op::ScaleTo:
    case Op::ScaleFrom:
    case Op::ScaleBy:
      return Kind::Scale;
    case Op::Punch:
      return Kind::Punch;
    case Op::FadeTo:
    case Op::FadeFrom:
      return Kind::Fade;
    case Op::Value:
      return Kind::Value;
  }
  return Kind::Value;
}

bool is_from(Op op) {
  return op == Op::MoveFrom || op == Op::ScaleFrom || op == Op::FadeFrom;
}

// A from-tween has already put the object at its start, so a repeat must take over; a punch
// taking over keeps the resting scale of the one it replaces. Everything else asked for again
// unchanged lets the running one carry on.
bool identical_request_is_dropped(Op op) {
  return !is_from(op) && op != Op::Punch;
}

constexpr uint8_t k_all_axes = 7;

float& axis(Vec3& v, int i) {
  return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

// cur with the axes in mask taken from v.
Vec3 merge(Vec3 cur, Vec3 v, uint8_t mask) {
  for (int i = 0; i < 3; ++i)
    if (mask & (1 << i)) axis(cur, i) = axis(v, i);
  return cur;
}

int64_t to_us(float seconds) {
  return seconds > 0 ? static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1e6)) : 0;
}

// Everything a call asked for, resolved. Two requests with equal settings are the same tween.
struct Settings {
  Op op = Op::MoveTo;
  uint8_t axes = 0;  // bit i: axis i was named
  Vec3 value;        // target, offset, factors, turns, from-values or punch amount
  float alpha = 0;
  float from = 0;
  float to = 0;
  std::string path;
  bool move_to_path = true;
  int64_t time_us = 1'000'000;
  int64_t delay_us = 0;
  Ease ease = k_default_ease;
  LoopType loop = LoopType::None;
  bool local = false;
  bool real_time = false;
  bool children = true;
  bool restart = false;   // a repeat starts again instead of being dropped
  bool short_way = true;  // rotate-to takes the shorter arc; false: the signed difference
  std::string on_complete;
  std::string on_update;

  friend bool operator==(const Settings&, const Settings&) = default;
};

// One alpha to fade. The component is held by Ref and its colour is looked up again for each
// write, so a part destroyed mid-fade is skipped instead of written through a stale pointer.
struct FadePart {
  Ref<Component> part;
  int slot = -1;  // material slot of a renderer; -1 for the component's own colour
  float from = 1;
  float to = 1;
};

// One request on its way: waiting (wait_us counts down), then started (elapsed_us counts up), then
// done. start and end mean something only once captured, which from-tweens do at the call and
// others on starting.
struct Tween {
  Settings s;
  Kind kind = Kind::Move;
  Ref<SceneObject> object;
  bool ui = false;  // moves act on this rect's anchored position
  Ref<UiRect> rect;
  uint64_t asked_frame = 0;
  int64_t wait_us = 0;
  int64_t elapsed_us = 0;
  bool started = false;
  bool done = false;
  bool backwards = false;  // on the way back of a ping-pong
  Vec3 start;
  Vec3 end;
  PathCurve curve;
  std::vector<FadePart> fades;
};

Settings common(const Args& a, Op op) {
  Settings s;
  s.op = op;
  if (auto t = a.number("time")) s.time_us = to_us(*t);
  if (auto d = a.number("delay")) s.delay_us = to_us(*d);
  s.ease = a.ease();
  s.loop = a.loop_type();
  s.local = a.flag("islocal").value_or(false);
  s.real_time = a.flag("ignoretimescale").value_or(false);
  s.restart = a.flag("restart").value_or(false);
  s.short_way = a.flag("shortway").value_or(true);
  if (auto name = a.text("oncomplete")) s.on_complete = std::string(*name);
  return s;
}

// A vector key first (the first of `keys` present), then single axes on top of it.
void read_vector(const Args& a, std::initializer_list<std::string_view> keys, Settings& s) {
  for (std::string_view key : keys)
    if (auto v = a.vec3(key)) {
      s.value = *v;
      s.axes = k_all_axes;
      break;
    }
  // {"scale", 2} with {"y", 3} gives (2, 3, 2) and axes 7. {"y", 3} alone sets only bit 1, so axes
  // is 2 and the tween leaves x and z alone.
  constexpr std::string_view k_axis_keys[3] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i)
    if (auto n = a.number(k_axis_keys[i])) {
      axis(s.value, i) = *n;
      s.axes = static_cast<uint8_t>(s.axes | (1 << i));
    }
}

float* alpha_of(const FadePart& p) {
  Component* c = p.part.get();
  if (!c) return nullptr;
  if (auto* g = dynamic_cast<UiGraphic*>(c)) return &g->color.a;
  if (auto* e = dynamic_cast<ScreenElement*>(c)) return &e->color.a;
  if (auto* r = dynamic_cast<Renderer*>(c)) {
    if (p.slot >= 0) {
      Material* m = r->material(p.slot);
      return m ? &m->color.a : nullptr;
    }
    if (auto* sr = dynamic_cast<SpriteRenderer*>(r)) return &sr->color.a;
  }
  return nullptr;
}

// Children are taken whether or not they are switched on, so one that shows up later matches.
void collect_fade_parts(const SceneObject& o, bool children, std::vector<FadePart>& out) {
  for (Component* c : o.get_all<Component>()) {
    if (dynamic_cast<UiGraphic*>(c) || dynamic_cast<ScreenElement*>(c)) {
      out.push_back(FadePart{Ref<Component>(c), -1});
    } else if (auto* r = dynamic_cast<Renderer*>(c)) {
      if (r->material_count() > 0) {
        for (int i = 0; i < r->material_count(); ++i)
          if (r->shared_material(i)) out.push_back(FadePart{Ref<Component>(c), i});
      } else if (dynamic_cast<SpriteRenderer*>(r)) {
        out.push_back(FadePart{Ref<Component>(c), -1});
      }
    }
  }
  if (!children) return;
  for (Transform* child : o.transform().children()) collect_fade_parts(child->object(), true, out);
}

class TweenSystem : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine)
      : engine_(engine), last_game_us_(engine.now_us()), last_real_us_(engine.real_now_us()) {}

  void update(float /*dt*/) override;

  void request(SceneObject& object, Settings s);
  void stop(const SceneObject& object, std::optional<Kind> kind);
  bool has(const SceneObject& object, std::optional<Kind> kind) const;

  void add_path(std::string name, std::vector<Vec3> points);
  const std::vector<Vec3>* find_path(std::string_view name) const;

 private:
  // Integer clocks, so a 1 s tween ends after exactly one second of frames.
  Engine& engine_;
  int64_t last_game_us_;
  int64_t last_real_us_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::vector<std::pair<std::string, std::vector<Vec3>>> paths_;

  // ui stays set after the rect is destroyed, so such a tween ends instead of moving the object's
  // transform or dereferencing an empty rect.
  bool ui_gone(const Tween& t) const { return t.ui && !t.rect; }
  Vec3 read_position(const Tween& t, const SceneObject& o) const;
  void write_position(Tween& t, SceneObject& o, Vec3 v, uint8_t mask);
  void capture_from(Tween& t, SceneObject& o);
  void start(Tween& t);
  void capture_start(Tween& t, SceneObject& o, const Tween* replaced);
  void advance(Tween& t, int64_t dt_us);
  void apply(Tween& t, float f);
  void finish(Tween& t);
};

Vec3 TweenSystem::read_position(const Tween& t, const SceneObject& o) const {
  if (t.ui) return to_vec3(t.rect->position);
  // Own-axis offsets are worked out in world space.
  if (t.s.local && t.s.op != Op::MoveBy) return o.transform().local_position();
  return o.transform().position();
}

void TweenSystem::write_position(Tween& t, SceneObject& o, Vec3 v, uint8_t mask) {
  if (t.ui) {
    // An anchored position has no z, so mask & 3 drops that bit. Merging into the present
    // position, not the start, leaves unnamed axes free for other code to move while the tween
    // runs.
    t.rect->position = to_vec2(merge(to_vec3(t.rect->position), v, mask & 3));
  } else if (t.s.local && t.s.op != Op::MoveBy) {
    o.transform().set_local_position(merge(o.transform().local_position(), v, mask));
  } else {
    o.transform().set_position(merge(o.transform().position(), v, mask));
  }
}

// From-tweens take hold at the call: the object jumps to the given start now.
void TweenSystem::capture_from(Tween& t, SceneObject& o) {
  switch (t.s.op) {
    case Op::MoveFrom: {
      // The present value becomes the end, so the tween brings the object back: at x = 5 with a
      // from-x of 0, start.x is 0 and end.x is 5.
      t.end = read_position(t, o);
      t.start = merge(t.end, t.s.value, t.s.axes);
      write_position(t, o, t.start, t.s.axes);
      break;
    }
    case Op::ScaleFrom:
      t.end = o.transform().local_scale();
      t.start = merge(t.end, t.s.value, t.s.axes);
      o.transform().set_local_scale(t.start);
      break;
    case Op::FadeFrom:
      collect_fade_parts(o, t.s.children, t.fades);
      for (FadePart& p : t.fades)
        if (float* a = alpha_of(p)) {
          p.to = *a;
          p.from = t.s.alpha;
          *a = t.s.alpha;
        }
      break;
    default:
      break;
  }
}

// Captures the object's state as it is on starting, so changes made during the delay count.
// From-tweens were captured at the call and pass through untouched. Only a missing or empty path
// sets t.done here, which tells start to give up.
void TweenSystem::capture_start(Tween& t, SceneObject& o, const Tween* replaced) {
  Transform& tr = o.transform();
  const Settings& s = t.s;
  switch (s.op) {
    case Op::MoveTo:
      t.start = read_position(t, o);
      t.end = merge(t.start, s.value, s.axes);
      break;
    case Op::MoveBy: {
      t.start = read_position(t, o);
      Vec3 offset = merge({}, s.value, s.axes);
      if (s.local && !t.ui) {
        offset = tr.rotation() * offset;
        t.s.axes = k_all_axes;  // an own-axis offset can move any world axis
      }
      t.end = t.start + offset;
      break;
    }
    case Op::MovePath: {
      // The name is resolved on starting, so a delayed tween can use a path added meanwhile. The
      // curve gets its own copy of the points, so replacing the path later doesn't touch a running
      // tween.
      const std::vector<Vec3>* points = find_path(s.path);
      if (!points || points->empty()) {
        log::warn("tween: no path named \"" + s.path + "\"");
        t.done = true;
        return;
      }
      std::vector<Vec3> nodes;
      if (s.move_to_path) {
        const Vec3 here = read_position(t, o);
        if (distance(here, points->front()) > 1e-4f) nodes.push_back(here);
      }
      nodes.insert(nodes.end(), points->begin(), points->end());
      t.curve = PathCurve(std::move(nodes));
      break;
    }
    case Op::RotateTo:
      t.start = s.local ? tr.local_euler() : tr.euler();
      t.end = t.start;
      for (int i = 0; i < 3; ++i)
        if (s.axes & (1 << i)) {
          // The long way counts from the current angle read in (-180, 180], so a target of -120
          // from +100 swings back through 0 and a target of 270 turns three quarters.
          float& from = axis(t.start, i);
          if (!s.short_way) from = delta_angle_deg(0, from);
          // Going the short way from 350 to 10, the difference is +20, so the end is 370 and the
          // lerp doesn't run back through 340 degrees. The end can therefore lie outside 0 to 360.
          axis(t.end, i) =
              s.short_way ? from + delta_angle_deg(from, axis(t.s.value, i)) : axis(t.s.value, i);
        }
      break;
    case Op::RotateBy:
      t.start = s.local ? tr.local_euler() : tr.euler();
      // Amounts are in turns: 0.25 adds 90 degrees. The end isn't wrapped, so 2 really spins
      // twice.
      t.end = t.start + merge({}, s.value, s.axes) * 360.0f;
      break;
    case Op::ScaleTo:
      t.start = tr.local_scale();
      t.end = merge(t.start, s.value, s.axes);
      break;
    case Op::ScaleBy:
      t.start = tr.local_scale();
      // Unnamed axes get factor 1: a scale of (2, 2, 2) with only x = 3 ends at (6, 2, 2).
      t.end = scale(t.start, merge({1, 1, 1}, s.value, s.axes));
      break;
    case Op::Punch:
      // Taking over from a punch still ringing keeps its resting scale, so repeated punches
      // don't creep.
      t.start = replaced ? replaced->start : tr.local_scale();
      t.end = t.start;
      break;
    case Op::FadeTo:
      collect_fade_parts(o, s.children, t.fades);
      for (FadePart& p : t.fades)
        if (float* a = alpha_of(p)) {
          p.from = *a;
          p.to = s.alpha;
        }
      break;
    case Op::MoveFrom:
    case Op::ScaleFrom:
    case Op::FadeFrom:
    case Op::Value:
      break;
  }
}

// Called by request when there is no delay, or by advance once it has run out. It sets t.done when
// the object is gone, the request is a dropped repeat or the path has no points, so callers must
// check that afterwards.
void TweenSystem::start(Tween& t) {
  SceneObject* o = t.object.get();
  if (!o || ui_gone(t)) {
    t.done = true;
    return;
  }
  Tween* running = nullptr;
  // Waiting tweens are passed over; they take over only when their own delay ends. Because each
  // start ends the one it finds, an object has at most one started tween per kind.
  for (auto& other : tweens_)
    if (other.get() != &t && !other->done && other->started && other->kind == t.kind &&
        other->object == o) {
      running = other.get();
      break;
    }
  // Dropping a repeat lets code ask for the same MoveTo every frame without resetting it; the
  // "restart" flag turns this off.
  if (running && !t.s.restart && identical_request_is_dropped(t.s.op) && running->s == t.s) {
    t.done = true;
    return;
  }
  capture_start(t, *o, running && running->s.op == t.s.op ? running : nullptr);
  if (t.done) return;
  // The old tween ends only after the capture succeeded: a request for an unknown path leaves the
  // running move alone.
  if (running) running->done = true;
  t.started = true;
}

void TweenSystem::apply(Tween& t, float f) {
  SceneObject* o = t.object.get();
  if (!o) return;
  // e can leave 0 to 1 on curves that overshoot, hence the unclamped lerps below.
  const float e = evaluate(t.s.ease, f);
  Transform& tr = o->transform();
  switch (t.s.op) {
    case Op::MoveTo:
    case Op::MoveFrom:
    case Op::MoveBy:
      write_position(t, *o, lerp_unclamped(t.start, t.end, e), t.s.axes);
      break;
    case Op::MovePath:
      // PathCurve::at clamps its argument, so a curve that overshoots holds at the path's last
      // node instead of running past it.
      write_position(t, *o, t.curve.at(e), k_all_axes);
      break;
    case Op::RotateTo:
    case Op::RotateBy: {
      const Vec3 euler = lerp_unclamped(t.start, t.end, e);
      if (t.s.local)
        tr.set_local_euler(euler);
      else
        tr.set_euler(euler);
      break;
    }
    case Op::ScaleTo:
    case Op::ScaleFrom:
    case Op::ScaleBy:
      tr.set_local_scale(merge(tr.local_scale(), lerp_unclamped(t.start, t.end, e), t.s.axes));
      break;
    case Op::Punch:
      // A punch takes the raw progress and ignores the ease: start 1, amount 0.2 and a punch value
      // of 0.5 give 1.1. At f = 1 the punch value is 0, so the resting scale comes back.
      tr.set_local_scale(merge(tr.local_scale(), t.start + t.s.value * punch(f), t.s.axes));
      break;
    case Op::FadeTo:
    case Op::FadeFrom:
      for (FadePart& p : t.fades)
        if (float* a = alpha_of(p)) *a = clamp01(lerp_unclamped(p.from, p.to, e));
      break;
    case Op::Value:
      if (!t.s.on_update.empty()) o->send(t.s.on_update, lerp_unclamped(t.s.from, t.s.to, e));
      break;
  }
}

void TweenSystem::finish(Tween& t) {
  // Marked done before the message goes out, so a handler that asks for the same tween again
  // doesn't find this one still running and have its request dropped as a repeat.
  t.done = true;
  if (t.s.on_complete.empty()) return;
  if (SceneObject* o = t.object.get()) o->send(t.s.on_complete);
}

void TweenSystem::advance(Tween& t, int64_t dt_us) {
  if (!t.started) {
    // With 300000 us left and a frame of 400000, wait_us becomes -100000 and the tween starts
    // 100000 us in.
    t.wait_us -= dt_us;
    if (t.wait_us > 0) return;
    dt_us = -t.wait_us;  // the part of this frame after the delay ran out
    t.wait_us = 0;
    start(t);
    if (t.done) return;
  }
  const int64_t length = t.s.time_us;
  t.elapsed_us += dt_us;
  if (t.s.loop == LoopType::None) {
    // A length of 0 passes at once, so such a tween jumps to its end and completes on its first
    // step, not inside the call that asked for it.
    if (t.elapsed_us >= length) {
      apply(t, 1);
      if (!t.done) finish(t);  // an update callback may have stopped it
      return;
    }
  } else if (length <= 0) {
    apply(t, 1);  // a loop of no length just holds its end
    return;
  } else if (t.elapsed_us >= length) {
    // A long frame can cover several laps, and only an odd count turns a ping-pong round. With
    // length 1000000, elapsed 2300000 is 2 laps, leaving 300000 in the same direction; 1200000 on
    // the way out is 1 lap, leaving 200000 and f = 0.8 on the way back.
    const int64_t laps = t.elapsed_us / length;
    t.elapsed_us %= length;
    if (t.s.loop == LoopType::PingPong && laps % 2 == 1) t.backwards = !t.backwards;
  }
  float f = static_cast<float>(static_cast<double>(t.elapsed_us) / static_cast<double>(length));
  if (t.backwards) f = 1 - f;
  apply(t, f);
}

void TweenSystem::update(float /*dt*/) {
  // Both clocks are read and stored before the pass, whatever the tweens do with the time. A tween
  // on an inactive object, skipped below, therefore pauses and doesn't catch up later.
  const int64_t game_dt = engine_.now_us() - last_game_us_;
  const int64_t real_dt = engine_.real_now_us() - last_real_us_;
  last_game_us_ = engine_.now_us();
  last_real_us_ = engine_.real_now_us();
  // Tweens asked for from inside this pass (completion chains) wait for the next frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // This reference survives tweens_ growing during a callback, since the vector holds pointers
    // to heap tweens.
    Tween& t = *tweens_[i];
    if (t.done) continue;
    SceneObject* o = t.object.get();
    if (!o || ui_gone(t)) {
      t.done = true;
      continue;
    }
    if (t.asked_frame >= engine_.frame() || !o->active_in_hierarchy()) continue;
    advance(t, t.s.real_time ? real_dt : game_dt);
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->done; });
}

// Order matters: the rect must be found before capture_from, which reads and writes the position
// through it, and that capture must come before start, which doesn't repeat it. A tween that start
// refuses never enters tweens_.
void TweenSystem::request(SceneObject& object, Settings s) {
  auto t = std::make_unique<Tween>();
  t->kind = kind_of(s.op);
  t->s = std::move(s);
  t->object = Ref<SceneObject>(&object);
  t->asked_frame = engine_.frame();
  t->wait_us = t->s.delay_us;
  if (t->kind == Kind::Move)
    if (UiRect* rect = object.get<UiRect>()) {
      t->ui = true;
      t->rect = Ref<UiRect>(rect);
    }
  if (is_from(t->s.op)) capture_from(*t, object);
  if (t->wait_us <= 0) start(*t);
  if (!t->done) tweens_.push_back(std::move(t));
}

// Ends waiting tweens too, leaves the object in its present state and sends no completion message.
// Without a kind, tweens of all kinds are stopped.
void TweenSystem::stop(const SceneObject& object, std::optional<Kind> kind) {
  for (auto& t : tweens_)
    if (t->object == &object && (!kind || t->kind == *kind)) t->done = true;
}

bool TweenSystem::has(const SceneObject& object, std::optional<Kind> kind) const {
  for (const auto& t : tweens_)
    if (!t->done && t->object == &object && (!kind || t->kind == *kind)) return true;
  return false;
}

void TweenSystem::add_path(std::string name, std::vector<Vec3> points) {
  for (auto& [n, p] : paths_)
    if (equal_ignoring_case(n, name)) {
      p = std::move(points);
      return;
    }
  paths_.emplace_back(std::move(name), std::move(points));
}

const std::vector<Vec3>* TweenSystem::find_path(std::string_view name) const {
  for (const auto& [n, p] : paths_)
    if (equal_ignoring_case(n, name)) return &p;
  return nullptr;
}

TweenSystem& tweens() {
  return Engine::current().system<TweenSystem>();
}

// Without a current engine this gives null; stop then does nothing and the queries answer false.
TweenSystem* tweens_if_any() {
  Engine* e = Engine::current_or_null();
  return e ? e->find_system<TweenSystem>() : nullptr;
}

// keys are in order of precedence: given both, move_to takes "position" over "amount", while
// move_by takes "amount" over "position".
void vector_request(SceneObject& object, const Args& args, Op op,
                    std::initializer_list<std::string_view> keys) {
  Settings s = common(args, op);
  read_vector(args, keys, s);
  tweens().request(object, std::move(s));
}

}  // namespace

void move_to(SceneObject& object, const Args& args) {
  if (auto path = args.text("path")) {
    Settings s = common(args, Op::MovePath);
    s.path = std::string(*path);
    s.move_to_path = args.flag("movetopath").value_or(true);
    s.axes = k_all_axes;
    tweens().request(object, std::move(s));
    return;
  }
  vector_request(object, args, Op::MoveTo, {"position", "amount"});
}

void move_to(SceneObject& object, Vec3 position, float time_s) {
  move_to(object, {{"position", position}, {"time", time_s}});
}

void move_from(SceneObject& object, const Args& args) {
  vector_request(object, args, Op::MoveFrom, {"position", "amount"});
}

void move_by(SceneObject& object, const Args& args) {
  vector_request(object, args, Op::MoveBy, {"amount", "position"});
}

void rotate_to(SceneObject& object, const Args& args) {
  vector_request(object, args, Op::RotateTo, {"rotation", "amount"});
}

void rotate_by(SceneObject& object, const Args& args) {
  vector_request(object, args, Op::RotateBy, {"amount", "rotation"});
}

void scale_to(SceneObject& object, const Args& args) {
  vector_request(object, args, Op::ScaleTo, {"scale", "amount"});
}

void scale_to(SceneObject& object, Vec3 scale, float time_s) {
  scale_to(object, {{"scale", scale}, {"time", time_s}});
}

void scale_from(SceneObject& object, const Args& args) {
  vector_request(object, args, Op::ScaleFrom, {"scale", "amount"});
}

void scale_by(SceneObject& object, const Args& args) {
  vector_request(object, args, Op::ScaleBy, {"amount", "scale"});
}

void punch_scale(SceneObject& object, Vec3 amount, float time_s) {
  punch_scale(object, {{"amount", amount}, {"time", time_s}});
}

void punch_scale(SceneObject& object, const Args& args) {
  vector_request(object, args, Op::Punch, {"amount", "scale"});
}

namespace {
void fade_request(SceneObject& object, const Args& args, Op op) {
  Settings s = common(args, op);
  // "alpha" wins over "a". With neither, the value is 0, so a bare fade_to fades out and a bare
  // fade_from fades in from nothing.
  s.alpha = args.number("alpha").value_or(args.number("a").value_or(0));
  s.children = args.flag("includechildren").value_or(true);
  tweens().request(object, std::move(s));
}
}  // namespace

void fade_to(SceneObject& object, const Args& args) {
  fade_request(object, args, Op::FadeTo);
}

void fade_to(SceneObject& object, float alpha, float time_s) {
  fade_to(object, {{"alpha", alpha}, {"time", time_s}});
}

void fade_from(SceneObject& object, const Args& args) {
  fade_request(object, args, Op::FadeFrom);
}

// The object serves as receiver of the update and completion messages. All value tweens on it
// share one kind, so starting a second one with other settings ends the first.
void value_to(SceneObject& object, const Args& args) {
  Settings s = common(args, Op::Value);
  s.from = args.number("from").value_or(0);
  s.to = args.number("to").value_or(0);
  if (auto name = args.text("onupdate")) s.on_update = std::string(*name);
  tweens().request(object, std::move(s));
}

void stop(SceneObject& object) {
  if (TweenSystem* sys = tweens_if_any()) sys->stop(object, std::nullopt);
}

void stop(SceneObject& object, Kind kind) {
  if (TweenSystem* sys = tweens_if_any()) sys->stop(object, kind);
}

bool is_tweening(const SceneObject& object) {
  const TweenSystem* sys = tweens_if_any();
  return sys && sys->has(object, std::nullopt);
}

bool is_tweening(const SceneObject& object, Kind kind) {
  const TweenSystem* sys = tweens_if_any();
  return sys && sys->has(object, kind);
}

void add_path(std::string name, std::vector<Vec3> points) {
  tweens().add_path(std::move(name), std::move(points));
}

bool has_path(std::string_view name) {
  const TweenSystem* sys = tweens_if_any();
  return sys && sys->find_path(name);
}

}  // namespace pf::tween
