// Screen textures and texts: anchor pixels, rects, hit tests and depth order.
#include "platform/ui/screen_elements.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"

namespace pf {
namespace {

// Characters, not bytes: UTF-8 continuation bytes do not count.
int glyph_count(std::string_view s) {
  // Continuation bytes have the top bits 10, so the two-byte "é" (0xC3 0xA9) counts once.
  int n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

// Not clamped: x = 0.5 on a 1920 wide screen gives 960, and fractions outside 0..1 put the anchor
// off screen.
Vec2 ScreenElement::anchor_pixel() const {
  const Input& in = Engine::current().system<Input>();
  const Vec3 p = transform().position();
  return {p.x * static_cast<float>(in.screen_width()),
          p.y * static_cast<float>(in.screen_height())};
}

float ScreenElement::depth() const {
  return transform().position().z;
}

bool ScreenElement::hit_test(Vec2 px) const {
  return active_and_enabled() && screen_rect().contains(px);
}

Rect ScreenTexture::screen_rect() const {
  const Vec2 a = anchor_pixel();
  // The inset's x and y shift the lower left corner, so an inset of (-32, -32, 64, 64) centres the
  // texture on its anchor.
  return Rect{a.x + inset.x, a.y + inset.y, inset.w, inset.h};
}

Rect ScreenText::screen_rect() const {
  // Counting starts at one line, so empty text still has a height of one font_size, with zero
  // width. A trailing newline adds an empty line.
  int lines = 1;
  int widest = 0;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    const std::string_view line =
        std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
    widest = std::max(widest, glyph_count(line));
    if (end == std::string::npos) break;
    ++lines;
    start = end + 1;
  }
  const float size = static_cast<float>(font_size);
  const float w = size * static_cast<float>(widest) * 3 / 5;  // 0.6 per character, exact
  const float h = size * static_cast<float>(lines);
  // "Hi\nthere" at size 20 is 5 * 20 * 3 / 5 = 60 wide and 40 tall; with MiddleCenter and the
  // anchor at (100, 100), its rect starts at (70, 80).
  const Vec2 at = anchor_pixel() + offset;
  // The alignment's point of the text box lands on the anchor.
  return Rect{at.x - align_x(align) * w, at.y - align_y(align) * h, w, h};
}

namespace ui {

std::vector<ScreenElement*> screen_elements_in_draw_order() {
  std::vector<ScreenElement*> out;
  for (SceneObject* o : Engine::current().live_objects()) {
    if (!o->active_in_hierarchy() || o->destroy_pending()) continue;
    for (ScreenElement* e : o->get_all<ScreenElement>())
      if (e->enabled()) out.push_back(e);
  }
  // The sort has to be stable to keep the gathering order among equal depths. The result holds
  // plain pointers, valid only while those components exist.
  std::stable_sort(out.begin(), out.end(), [](const ScreenElement* a, const ScreenElement* b) {
    return a->depth() < b->depth();
  });
  return out;
}

}  // namespace ui
}  // namespace pf
