// The more-games slide show of the older menus: four pictures from "Moregamestex/M1" to
// "Moregamestex/M4" shown in turn on its object's screen texture, `speed` seconds each.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/render/texture.hpp"

class Moregamesanim : public pf::Copyable<Moregamesanim> {
 public:
  pf::Ref<pf::Texture> M1, M2, M3, M4;
  float speed = 0.5f;  // game seconds a picture shows

  Moregamesanim();
  void on_start() override;

  // The slide show's steps, each calling the next by name after `speed`.
  void Moregame1();
  void Moregame2();
  void Moregame3();
  void Moregame4();

 private:
  void show(const pf::Ref<pf::Texture>& picture, const char* next);
};
