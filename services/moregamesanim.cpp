// The more-games slide show.
#include "services/moregamesanim.hpp"

#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/screen_elements.hpp"

namespace {
// Loads four pictures at start and then cycles through them without end: each step shows its
// picture and books the next by name, the fourth leading back to the first. A picture that fails
// to load is logged and stays null, and the cycle goes on.
pf::Ref<pf::Texture> frame(const char* path) {
  pf::Ref<pf::Texture> t = pf::res::load<pf::Texture>(path);
  if (!t) pf::log::warn(std::string("more-games slide show: no texture ") + path);
  return t;
}
}  // namespace

Moregamesanim::Moregamesanim() {
  // These names must match the texts given to show and call_later.
  expose("Moregame1", &Moregamesanim::Moregame1);
  expose("Moregame2", &Moregamesanim::Moregame2);
  expose("Moregame3", &Moregamesanim::Moregame3);
  expose("Moregame4", &Moregamesanim::Moregame4);
}

void Moregamesanim::on_start() {
  M1 = frame("Moregamestex/M1");
  M2 = frame("Moregamestex/M2");
  M3 = frame("Moregamestex/M3");
  M4 = frame("Moregamestex/M4");
  // Nothing is shown for the first `speed` seconds; at 0.5 a full round then takes 4 x 0.5 = 2 s.
  call_later("Moregame1", speed);
}

void Moregamesanim::show(const pf::Ref<pf::Texture>& picture, const char* next) {
  if (auto* screen = object().get<pf::ScreenTexture>()) screen->texture = picture;
  call_later(next, speed);
}

void Moregamesanim::Moregame1() {
  show(M1, "Moregame2");
}
void Moregamesanim::Moregame2() {
  show(M2, "Moregame3");
}
void Moregamesanim::Moregame3() {
  show(M3, "Moregame4");
}
void Moregamesanim::Moregame4() {
  show(M4, "Moregame1");
}
