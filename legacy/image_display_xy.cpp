// The swipe carousels: configure their control once, then draw from its smoothed value.
#include "legacy/image_display_xy.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/input/input.hpp"
#include "platform/math/scalar.hpp"
#include "platform/ui/gui.hpp"

namespace {

// Draws a carousel on every GUI pass from a single number, the swipe control's smoothed value
// along the carousel's axis. Creation loads the pictures first, because the first one's size
// determines the layout and the control's drag distance. Each pass then brings the matrix up to
// date, shares it with the control so that drawing and input use the same space, and draws the
// pictures, the dots over them and, last, the debug boxes. Pictures appear either all at once as
// buttons, or as the nearest one cross-fading with a neighbour.
constexpr pf::Color k_white{1, 1, 1, 1};

// Snaps to whole pixels; ties go to the even number, so 2.5 gives 2 and 3.5 gives 4.
float round_even(float v) {
  return static_cast<float>(pf::round_half_even(v));
}

pf::Color white_with_alpha(float a) {
  return {1, 1, 1, a};
}

}  // namespace

ImageDisplayXY::ImageDisplayXY(Axis axis, int total_textures)
    : totalTextures(total_textures), axis_(axis) {}

// Reports whatever `str` holds, so the caller sets it first. The switch is static and so applies
// to all carousels together.
void ImageDisplayXY::checkClick() {
  if (!SwipeControlXY::canClickable) return;
  pf::log::info("Clicked On " + str);
  if (tex) tex->text = "Clicked On " + str;
}

void ImageDisplayXY::fill_pictures() {
  // The horizontal strip is made anew; the vertical one keeps its length and fills its start.
  if (axis_ == Axis::X) img.assign(static_cast<size_t>(std::max(0, totalTextures)), {});
  // Never writes past the list: a vertical strip of 4 entries with totalTextures 10 gets 4
  // pictures.
  const size_t filled = std::min(img.size(), static_cast<size_t>(std::max(0, totalTextures)));
  const pf::Ref<pf::Texture> picture = pf::res::load<pf::Texture>(k_carousel_picture);
  if (!picture) pf::log::warn(std::string("carousel: no texture \"") + k_carousel_picture + "\"");
  for (size_t i = 0; i < filled; ++i) img[i] = picture;
}

void ImageDisplayXY::configure_control() {
  // With no picture to measure, the sizes stay 0 and so does a rectangle derived from them.
  const pf::Texture* first = img.empty() ? nullptr : img[0].get();
  const float w = first ? static_cast<float>(first->width()) : 0;
  const float h = first ? static_cast<float>(first->height()) : 0;
  const int screen_w = pf::input::screen_width();
  const float sw = static_cast<float>(screen_w);
  const float sh = static_cast<float>(pf::input::screen_height());
  // A rectangle set beforehand is kept. The horizontal default is centred on the origin; the
  // vertical one takes its size from the screen with integer division, 426 by 256 at a width of
  // 1280.
  if (imgRect == pf::Rect{}) {
    imgRect = axis_ == Axis::X ? pf::Rect{-w * 0.5f, -h * 0.5f, w, h}
                               : pf::Rect{-w * 0.25f, -h * 0.5f, static_cast<float>(screen_w / 3),
                                          static_cast<float>(screen_w / 5)};
  }
  if (swipeCtrl) {
    SwipeControlXY& c = *swipeCtrl;
    const float n = static_cast<float>(picture_count());
    if (axis_ == Axis::X) {
      // Dragging by one picture width changes the value by 1, and the last value is the last
      // picture's index.
      c.pxDistBetweenValues = {w, 0};
      c.maxValue = {n - 1, 0};
      c.activeArea = expand_input_area() ? pf::Rect{-sw * 0.5f, imgRect.y, sw, imgRect.h} : imgRect;
    } else {
      c.pxDistBetweenValues = {w, h};
      c.maxValue = {0, n - 4};
      c.activeArea =
          expand_input_area() ? pf::Rect{imgRect.x, -sh * 0.5f, imgRect.w * 0.5f, sh} : imgRect;
    }
    c.CalculateEdgeRectsFromActiveArea(imgRect);
    c.Setup();
  }
  // An offset of practically zero counts as not set: the dots then go 14 units past the
  // rectangle's edge, so 114 below the centre for a height of 200.
  if (pf::length_sq(dotRelativeCenterPos) < 1e-10f) {
    if (axis_ == Axis::X) {
      dotRelativeCenterPos.y = imgRect.h * 0.5f + 14;
    } else {
      dotRelativeCenterPos.x = imgRect.w * 0.5f + 14;
    }
  }
  // From here on the offset is an absolute position. This step and the matrix shift below add to
  // their fields, so running the method again would move everything a second time.
  dotRelativeCenterPos += imgRect.center();
  // Puts the origin, around which the default rectangle is laid out, at the middle of the screen,
  // on whole pixels.
  if (centerMatrixOnScreen)
    matrixPosition += pf::Vec3{round_even(sw * 0.5f), round_even(sh * 0.5f), 0};
}

void ImageDisplayXY::on_create() {
  tweenObject = pf::SceneObject::create(object().name() + " tween");
  fill_pictures();
  // A control assigned beforehand wins over one on the same object; with neither, the carousel
  // still draws, resting at value 0.
  if (!swipeCtrl) swipeCtrl = object().get<SwipeControlXY>();
  configure_control();
}

void ImageDisplayXY::rebuild_matrix() {
  // The control receives the matrix only when the angle or position changes, so one assigned later
  // waits for the next change.
  if (matrixAngle == previousAngle && pf::length_sq(matrixPosition - prevMatrixPosition) < 1e-10f)
    return;
  quat = pf::angle_axis(matrixAngle, {0, 0, 1});
  previousAngle = matrixAngle;
  matrix = pf::Mat4::trs(matrixPosition, quat, {1, 1, 1});
  prevMatrixPosition = matrixPosition;
  if (swipeCtrl) swipeCtrl->matrix = matrix;
}

void ImageDisplayXY::draw_picture(pf::Gui& gui, int i, pf::Rect r) const {
  // Lets the strip ask for the neighbours of the first and last picture without checking the index
  // itself.
  if (i < 0 || i >= picture_count()) return;
  // An entry without a picture shows nothing rather than an empty frame.
  if (const pf::Ref<pf::Texture>& t = img[static_cast<size_t>(i)]) gui.draw_texture(r, t);
}

void ImageDisplayXY::draw_all(pf::Gui& gui, float s) {
  // Moving the helper object shifts the whole set of pictures at once.
  const pf::Vec3 o = tweenObject ? tweenObject->transform().local_position() : pf::Vec3{};
  for (int i = 0; i < picture_count(); ++i) {
    const float fi = static_cast<float>(i);
    // For a width of 300 the pictures are 150 wide and start every 200, which leaves gaps of 50.
    // One step of s shifts them by the full 300.
    rect = axis_ == Axis::X ? pf::Rect{o.x + (imgRect.w / 1.5f) * fi - s * imgRect.w, o.y,
                                       imgRect.w * 0.5f, imgRect.h * 0.5f}
                            : pf::Rect{o.x, o.y + (imgRect.h / 1.5f) * fi - s * imgRect.h,
                                       imgRect.w * 0.5f, imgRect.h * 0.5f};
    draw_picture(gui, i, rect);
    if (gui.button(rect, "sdad")) {
      // Set before the call, which builds its message from it.
      str = "Button" + std::to_string(i);
      checkClick();
    }
  }
}

void ImageDisplayXY::draw_strip(pf::Gui& gui, float s) const {
  // For s = 2.3, r is 2 and f is 0.3: on the horizontal strip picture 2 sits 0.3 widths to the
  // left at alpha 0.7, and picture 3 comes in from the right at 0.3. At s = 2.5 the tie still goes
  // to 2.
  const int r = pf::round_half_even_int(s);
  const float f = s - static_cast<float>(r);  // -0.5 .. 0.5
  const int n = picture_count();
  const bool current = r >= 0 && r < n;
  pf::Rect at, before, after;
  if (axis_ == Axis::X) {
    const float x0 = imgRect.x - f * imgRect.w;
    at = {x0, imgRect.y, imgRect.w, imgRect.h};
    before = {x0 - imgRect.w, imgRect.y, imgRect.w, imgRect.h};
    after = {x0 + imgRect.w, imgRect.y, imgRect.w, imgRect.h};
    if (current) {
      gui.set_color(white_with_alpha(1 - std::fabs(f)));
      draw_picture(gui, r, at);
    }
  } else {
    const float y0 = imgRect.y - f * imgRect.h;
    at = {imgRect.x, y0, imgRect.w * 0.5f, imgRect.h * 0.5f};
    before = {imgRect.x, y0 - imgRect.h, imgRect.w * 0.5f, imgRect.h * 0.5f};
    after = {imgRect.x, y0 + imgRect.h, imgRect.w * 0.5f, imgRect.h * 0.5f};
    if (current)
      for (int i = 0; i < n; ++i) draw_picture(gui, i, at);
  }
  // The neighbour the strip moves towards fades in.
  gui.set_color(white_with_alpha(-f));
  // At most one neighbour is drawn, as f has one sign; when it is 0 the strip is at rest and
  // neither shows.
  if (-f > 0) draw_picture(gui, r - 1, before);
  gui.set_color(white_with_alpha(f));
  if (f > 0) draw_picture(gui, r + 1, after);
  // Without this the dots, drawn next, would take on the neighbour's alpha.
  gui.set_color(k_white);
}

void ImageDisplayXY::draw_dots(pf::Gui& gui, float s) const {
  if (dot.empty() || !dot[0]) return;
  const float dw = static_cast<float>(dot[0]->width());
  const float dh = static_cast<float>(dot[0]->height());
  // Drawn at the first texture's size. Without a second texture the current picture's place in the
  // row stays empty.
  const pf::Ref<pf::Texture> on = dot.size() > 1 ? dot[1] : pf::Ref<pf::Texture>{};
  const int n = picture_count();
  const float half = static_cast<float>(n) * 0.5f;
  const int r = pf::round_half_even_int(s);
  const pf::Vec2 c = dotRelativeCenterPos;
  for (int i = 0; i < n; ++i) {
    const float fi = static_cast<float>(i);
    float x, y;
    if (axis_ == Axis::X) {
      // Centres the row on c: five dots 20 wide start at -50, -30, -10, 10 and 30 from it.
      x = c.x - half * dw + dw * fi;
      y = round_even(c.y - dh * 0.5f);
      // Along the row only the current dot is snapped to a whole pixel; the others keep the even
      // spacing.
      if (i == r) x = round_even(x);
    } else {
      x = round_even(c.x - dw * 0.5f);
      y = c.y - half * dh + dh * fi;
      if (i == r) y = round_even(y);
    }
    if (i != r) {
      gui.draw_texture({x, y, dw, dh}, dot[0]);
    } else if (on) {
      gui.draw_texture({x, y, dw, dh}, on);
    }
  }
}

void ImageDisplayXY::draw_debug(pf::Gui& gui) const {
  gui.box({-2, -2, 4, 4}, "");
  gui.box(imgRect, "imgRect with matrix");
  if (swipeCtrl) {
    if (axis_ == Axis::X) {
      gui.box(swipeCtrl->leftEdgeRectForClickSwitch, "<<");
      gui.box(swipeCtrl->rightEdgeRectForClickSwitch, ">>");
    }
    gui.box(swipeCtrl->activeArea, "activeArea");
  }
  // The boxes above belong in the carousel's space, the labels below follow the pointer in screen
  // space. The matrix is not put back, so this method has to be the last to draw.
  gui.set_matrix(pf::Mat4::identity());
  const pf::Vec2 m = pf::input::pointer();
  const float sh = static_cast<float>(pf::input::screen_height());
  const pf::Vec2 g = gui.pointer();
  auto pair = [](pf::Vec2 v) {
    return std::to_string(pf::round_half_even_int(v.x)) + ", " +
           std::to_string(pf::round_half_even_int(v.y));
  };
  // The pointer's y runs upwards and the GUI's downwards, hence the subtraction from the screen
  // height.
  gui.label({m.x + 15, sh - m.y - 15, 200, 100},
            "screen-mouse: " + pair(m) + "\nscreen-touch + gui: " + pair(g));
  // Takes the GUI pointer back into the carousel's own coordinates; a matrix that cannot be
  // inverted shows 0, 0.
  const std::optional<pf::Mat4> inv = pf::try_inverse(matrix);
  const pf::Vec2 local = inv ? pf::to_vec2(pf::transform_point(*inv, {g.x, g.y, 0})) : pf::Vec2{};
  gui.label({m.x + 15, sh - m.y + 15, 200, 100},
            "matrix-mouse: " + pair(local) + "\nmatrix-touch + gui: " + pair(local));
}

void ImageDisplayXY::on_gui(pf::Gui& gui) {
  rebuild_matrix();
  gui.set_matrix(matrix);
  const float s = !swipeCtrl         ? 0
                  : axis_ == Axis::X ? swipeCtrl->smoothValue.x
                                     : swipeCtrl->smoothValue.y;
  if (displayAll) {
    draw_all(gui, s);
  } else {
    draw_strip(gui, s);
  }
  draw_dots(gui, s);
  if (debug) draw_debug(gui);
}
