// ImageDisplayXYHorizontal and ImageDisplayXYVertical: a strip of pictures on the immediate-mode
// GUI that a SwipeControlXY on the same object moves, with a row (column) of page dots; in
// all-pictures mode every picture is a button that reports its clicks in a screen text.
//
// The two differ only in their axis, their default picture rect and how the strip mode lays the
// pictures out, so they share one body here.
#pragma once

#include <string>
#include <vector>

#include "legacy/swipe_control_xy.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/mat4.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/rect.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/screen_elements.hpp"

// The placeholder picture both carousels fill their strip with.
inline constexpr const char* k_carousel_picture = "Inventory/BoxBiglThin";

class ImageDisplayXY : public pf::Component {
 public:
  pf::Ref<SwipeControlXY> swipeCtrl;
  std::vector<pf::Ref<pf::Texture>> img;
  pf::Rect imgRect;  // one picture, in the carousel's transform space (GUI pixels)
  bool centerMatrixOnScreen = true;
  pf::Vec3 matrixPosition;
  pf::Vec3 prevMatrixPosition;
  float matrixAngle = 0;  // degrees about the screen normal
  float previousAngle = 0;
  pf::Quat quat;
  pf::Mat4 matrix = pf::Mat4::identity();
  bool displayAll = false;
  std::vector<pf::Ref<pf::Texture>> dot{2};  // 0: other pages, 1: the current page
  pf::Vec2 dotRelativeCenterPos;
  bool debug = false;
  int totalTextures;
  pf::Ref<pf::SceneObject> tweenObject;
  pf::Rect rect;
  std::string str;
  pf::Ref<pf::ScreenText> tex;

  // Reports the last clicked picture when the last mouse release did not move.
  void checkClick();

  void on_create() override;
  void on_gui(pf::Gui& gui) override;

 protected:
  enum class Axis { X, Y };
  ImageDisplayXY(Axis axis, int total_textures);

  virtual bool expand_input_area() const = 0;

 private:
  int picture_count() const { return static_cast<int>(img.size()); }
  void draw_picture(pf::Gui& gui, int i, pf::Rect r) const;
  void fill_pictures();
  void configure_control();
  void rebuild_matrix();
  void draw_all(pf::Gui& gui, float s);
  void draw_strip(pf::Gui& gui, float s) const;
  void draw_dots(pf::Gui& gui, float s) const;
  void draw_debug(pf::Gui& gui) const;

  Axis axis_;
};

class ImageDisplayXYHorizontal : public pf::Copyable<ImageDisplayXYHorizontal, ImageDisplayXY> {
 public:
  bool expandInputAreaToFullWidth = false;
  ImageDisplayXYHorizontal() : Copyable(Axis::X, 30) {}

 protected:
  bool expand_input_area() const override { return expandInputAreaToFullWidth; }
};

class ImageDisplayXYVertical : public pf::Copyable<ImageDisplayXYVertical, ImageDisplayXY> {
 public:
  bool expandInputAreaToFullHeight = false;
  ImageDisplayXYVertical() : Copyable(Axis::Y, 10) { img.resize(20); }

 protected:
  bool expand_input_area() const override { return expandInputAreaToFullHeight; }
};
