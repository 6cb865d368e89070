// Screen-space textures and texts placed by fractions of the screen: the object's position gives
// the anchor (x from the left, y from the bottom, as fractions of the screen) and its z the depth
// order (higher z draws on top). Sizes are in pixels and do not follow the screen.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/text_align.hpp"

namespace pf {

// Shared part of screen textures and texts.
class ScreenElement : public Component {
 public:
  Color color;

  // The anchor in pixels from the bottom left (from the object's x and y).
  Vec2 anchor_pixel() const;
  // The object's z: elements draw in ascending depth.
  float depth() const;
  // Where the element shows, pixels from the bottom left.
  virtual Rect screen_rect() const = 0;
  // True when the element is active and enabled and px (pixels from the bottom left) is in it.
  bool hit_test(Vec2 px) const;
};

class ScreenTexture : public Copyable<ScreenTexture, ScreenElement> {
 public:
  Ref<Texture> texture;
  Rect inset;  // pixels, relative to the anchor pixel

  Rect screen_rect() const override;
};

// The rect is an estimate for placing and hit-testing: each character is font_size * 0.6 wide
// and each line font_size tall; the text's alignment says which corner or edge sits on the
// anchor.
class ScreenText : public Copyable<ScreenText, ScreenElement> {
 public:
  std::string text;
  std::string font;    // a font asset path; empty is the default font
  Vec2 offset;         // pixels from the anchor
  int font_size = 16;  // pixels
  TextAlign align = TextAlign::UpperLeft;

  Rect screen_rect() const override;
};

namespace ui {
// Active, enabled screen textures and texts in draw order: ascending depth, creation order
// among equal depths.
std::vector<ScreenElement*> screen_elements_in_draw_order();
}  // namespace ui

}  // namespace pf
