// Sketch: flat drawing in a plane's own units (metres in the world), for looks drawn by code
// rather than taken from colliders: filled outlines, discs, rings, bars, rounded strokes and
// textured quads. A sketch maps the plane to canvas pixels either through a camera (the world
// plane z = const) or by a plain scale and offset (a picture drawn off screen). Untextured shapes
// are gathered and sent to the canvas in one go; later shapes cover earlier ones.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/math/mat4.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/canvas.hpp"

namespace pf {

class Camera;
class Texture;

class Sketch {
 public:
  // Draws the world plane z = plane_z through `camera`.
  Sketch(Canvas& canvas, const Camera& camera, float plane_z);
  // Draws with the plane's origin at origin_px and px_per_unit pixels to a unit, y up.
  Sketch(Canvas& canvas, Vec2 origin_px, float px_per_unit);
  ~Sketch();
  Sketch(const Sketch&) = delete;
  Sketch& operator=(const Sketch&) = delete;

  // A convex outline, either winding.
  void fill(std::span<const Vec2> outline, Color color);
  void disc(Vec2 centre, float radius, Color color);
  // The band between radius - width and radius.
  void ring(Vec2 centre, float radius, float width, Color color);
  // The part of that band from angle from_rad to to_rad (counter-clockwise from +x).
  void arc(Vec2 centre, float radius, float width, float from_rad, float to_rad, Color color);
  // A straight band from a to b, `width` across (at least a pixel), with square ends.
  void bar(Vec2 a, Vec2 b, float width, Color color);
  // The same with round ends (a limb, a tube).
  void stroke(Vec2 a, Vec2 b, float width, Color color);
  // A texture over four corners (bottom left, bottom right, top right, top left of the image),
  // multiplied by tint.
  void texture(const Texture& texture, const std::array<Vec2, 4>& corners, Color tint);

  // Canvas pixels of a plane point.
  Vec2 to_pixels(Vec2 p) const;
  // How many pixels one unit spans at p.
  float pixels_per_unit(Vec2 p) const;
  // Sends what was gathered to the canvas (also done by the destructor).
  void flush();

 private:
  bool project(Vec2 p, Vec2& px) const;
  // Whether a pixel box touches the canvas.
  bool on_canvas(Vec2 lo, Vec2 hi) const;
  void triangle(Vec2 a, Vec2 b, Vec2 c, Color color);
  void fan(std::span<const Vec2> px, Color color);

  Canvas& canvas_;
  bool camera_ = false;
  Mat4 view_, proj_;
  float plane_z_ = 0, near_ = 0;
  bool ortho_ = true;
  Vec2 origin_px_;
  float px_per_unit_ = 1;
  float w_ = 0, h_ = 0;
  std::vector<CanvasVertex> verts_;
  std::vector<Vec2> scratch_;  // outlines being built
  std::vector<Vec2> px_;       // their pixels
};

}  // namespace pf
