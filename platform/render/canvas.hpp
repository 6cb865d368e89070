// Canvas: an offscreen RGBA picture and the flat drawing everything on screen is made of
// (polygons, lines, circles, rectangles, textures, text), all with alpha. Coordinates are
// pixels from the bottom left, as for touches and cameras.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"

namespace pf {

class Texture;

enum class HAlign { Left, Center, Right };
enum class VAlign { Bottom, Middle, Top };

struct CanvasVertex {
  Vec2 px;
  Color color;
};

// A band of scenery for Canvas::fill_backdrop.
struct BackdropBand {
  const Texture* texture = nullptr;
  float scroll_px = 0;  // screen x where texel column 0 lands (the texture repeats both ways)
  float bottom_px = 0;  // screen y of the texture's bottom row
  float scale = 1;      // screen pixels per texel
};

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

// Read-only view of the canvas memory: rows from the top, 4 bytes a pixel in R, G, B, A order.
struct PixelView {
  const uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes from one row to the next
};

class Canvas {
 public:
  // Where text fonts come from unless set_font_file says otherwise.
  static constexpr const char* k_default_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  Canvas(int width_px, int height_px);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const;
  int height() const;
  // Changes the size; the picture is cleared and cached textures and text are dropped.
  void resize(int width_px, int height_px);
  // Drops cached text not drawn since the previous call and the copies of freed textures; the
  // frame drawer calls it per frame.
  void begin_frame();
  // How many textures the canvas keeps copies of (drawn or used as backdrop bands).
  size_t cached_textures() const;

  // Sets every pixel, ignoring alpha blending.
  void clear(Color color);
  // Limits drawing to a rectangle (pixels from the bottom left) until clear_clip.
  void set_clip(const Rect& px);
  void clear_clip();

  // Every three vertices make a triangle; colours blend across it.
  void fill_triangles(std::span<const CanvasVertex> vertices);
  // Textured: uv are texture coordinates (from the bottom left, 0..1) of each vertex, whose
  // colour multiplies the texture. Without pixels the triangles are filled in their colours.
  void fill_textured_triangles(const Texture& texture, std::span<const CanvasVertex> vertices,
                               std::span<const Vec2> uv);
  // The same with one colour for all; indices pick three points per triangle.
  void fill_triangles(std::span<const Vec2> points, std::span<const uint32_t> indices, Color color);
  // Many convex outlines filled straight into the picture, row by row: outline i is the next
  // counts[i] points (either winding) in colors[i]. A pixel is filled when its centre is inside,
  // so outlines that share an edge neither overlap nor leave a gap there. Much cheaper than
  // triangles for many small shapes; it honours the clip.
  void fill_convex_many(std::span<const Vec2> points, std::span<const uint32_t> counts,
                        std::span<const Color> colors);
  // Any simple outline, convex or not, either winding.
  void fill_polygon(std::span<const Vec2> outline, Color color);
  // A fan from the first point: right for convex outlines only, and cheaper.
  void fill_convex(std::span<const Vec2> outline, Color color);
  void draw_line(Vec2 a, Vec2 b, float width_px, Color color);
  // Segments through the points, the last joined to the first when closed.
  void draw_polyline(std::span<const Vec2> points, float width_px, Color color, bool closed);
  void fill_circle(Vec2 centre, float radius_px, Color color);
  void draw_circle(Vec2 centre, float radius_px, float width_px, Color color);
  void fill_rect(const Rect& px, Color color);
  // Many upright rectangles in one go; SDL fills these much faster than triangles.
  void fill_rects(std::span<const Rect> px, Color color);
  void draw_rect(const Rect& px, float width_px, Color color);
  // Paints every pixel, whatever the clip: a gradient from `top` on the top row to `bottom` on
  // the lowest, and over it each band's texture repeated sideways, later bands in front. Texels
  // of alpha below one half are see-through; the rest cover what is behind them, and a band's
  // bottom row goes on down to the bottom edge. Costs about as much as a clear where no band
  // has see-through texels.
  void fill_backdrop(Color top, Color bottom, std::span<const BackdropBand> bands);

  // A texture (or the part of it in uv, texture coordinates from its bottom left, 1 = full size)
  // stretched over a rectangle and multiplied by tint. Coordinates beyond [0, 1] repeat the
  // texture (an offset one scrolls round). A texture without pixels fills the rectangle with
  // the tint instead, so it still shows where it is.
  void draw_texture(const Texture& texture, const Rect& dst_px, const Rect& uv = {0, 0, 1, 1},
                    Color tint = {});
  // The same over any four corners: bottom left, bottom right, top right, top left of the image.
  void draw_texture_quad(const Texture& texture, const std::array<Vec2, 4>& corners,
                         const Rect& uv = {0, 0, 1, 1}, Color tint = {});

  // Text in the DejaVu font at a height in pixels, placed in a box by the alignments. Without a
  // font (reported once) text draws nothing and measures as zero.
  bool has_font();
  Vec2 measure_text(std::string_view utf8, float size_px);
  void draw_text(std::string_view utf8, const Rect& box_px, float size_px, Color color,
                 HAlign h = HAlign::Left, VAlign v = VAlign::Bottom);
  // The font file used by canvases from now on (tests point it at a missing file).
  static void set_font_file(std::filesystem::path path);

  // The pixel at (x, y) from the bottom left; zero outside the canvas.
  Rgba8 pixel(int x, int y) const;
  // Everything drawn so far is in memory once this returns.
  PixelView pixels() const;

 private:
  void draw_repeated(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& uv,
                     Color tint);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pf
