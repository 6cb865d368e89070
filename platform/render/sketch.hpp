// Sketch: flat drawing in a plane's own units (metres in the world), for looks drawn by code
// rather than taken from colliders: filled outlines, discs, rings and arcs, bars and rounded
// strokes. A sketch maps the plane to canvas pixels either through a camera (the world plane
// z = const) or by a plain scale and offset (a picture drawn off screen). Shapes are gathered and
// filled into the canvas in one go; later shapes cover earlier ones.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/vec.hpp"
#include "platform/render/canvas.hpp"

namespace pf {

class Camera;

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

  // Canvas pixels of a plane point (far off the canvas when it cannot be seen).
  Vec2 to_pixels(Vec2 p) const;
  // How many pixels one unit spans at p.
  float pixels_per_unit(Vec2 p) const;
  // Fills what was gathered into the canvas (also done by the destructor).
  void flush();

 private:
  // a * x + b * y + c: one row of the plane-to-pixel map.
  struct Row {
    float a = 0, b = 0, c = 0;
    float at(Vec2 p) const { return a * p.x + b * p.y + c; }
  };
  bool project(Vec2 p, Vec2& px) const;
  // A disc's or an arc's centre and radius in pixels; false when it cannot be seen.
  bool round_shape(Vec2 centre, float radius, Vec2& c_px, float& r_px) const;
  // A band between two pixel points, its ends round or square.
  void band(Vec2 a, Vec2 b, float width_px, bool round, Color color);
  // Queues a convex outline given in pixels.
  void polygon(std::span<const Vec2> px, Color color);

  Canvas& canvas_;
  // Pixel x = x_.at(p) / w_.at(p), y likewise; depth_ is the distance along the view, checked
  // against near_ for a perspective camera.
  Row x_, y_, w_, depth_;
  bool perspective_ = false;
  float near_ = 0;
  float width_px_ = 0, height_px_ = 0;
  // Queued outlines: their pixels, point counts and colours; and scratch.
  std::vector<Vec2> points_;
  std::vector<uint32_t> counts_;
  std::vector<Color> colors_;
  std::vector<Vec2> px_;
};

}  // namespace pf
