// Scrolling textures: a renderer's material texture offset moved each frame, for running water,
// belts and signs. The drawer wraps a shifted texture round, so the scroll never runs out.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/math/vec.hpp"

namespace track {
// The game's own name of a material's main texture, as the scroll pieces name it.
inline constexpr const char* k_main_tex = "_MainTex";
}  // namespace track

// Late in each frame adds `uvAnimationRate` × the frame time to `uvOffset` and gives it to the
// texture `textureName` of material `materialIndex` of its renderer, while that renderer is on.
class MaterialMover : public pf::Copyable<MaterialMover> {
 public:
  int materialIndex = 0;
  pf::Vec2 uvAnimationRate{1, 0};  // texture sizes per second
  std::string textureName = track::k_main_tex;
  pf::Vec2 uvOffset{0, 0};

  void on_late_frame() override;
};

// Sets its renderer's main texture offset to (game time × `speed`, 0) each frame.
class Forscrolling : public pf::Copyable<Forscrolling> {
 public:
  float speed = 0;  // texture widths per second

  void on_frame() override;
};
