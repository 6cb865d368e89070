// The chapter page: layout and locks at the first frame, then drags with a per-frame decay.
#include "legacy/chapterselection.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/input/input.hpp"
#include "platform/storage/store.hpp"

// Reads how many chapters are open, hangs the icons and their locks on the strip, then moves the
// strip every frame. The lock table is static, so it outlives a page and must be brought up to
// date before the layout, which switches the lock pictures by it. While the button is held,
// pointer movement sets `outspeed`; after release the same value decays and keeps feeding the
// strip, which gives the inertia.
std::array<bool, Chapterselection::k_chapters> Chapterselection::locks =
    Chapterselection::k_initial_locks;

namespace {

// Where each icon's left edge sits, in screen widths (icons 2 and 3 are 0.19 apart).
constexpr std::array<float, Chapterselection::k_chapters> k_icon_x{
    0.1f,  0.3f,  0.49f, 0.69f, 0.89f, 1.09f, 1.29f, 1.49f,
    1.69f, 1.89f, 2.09f, 2.29f, 2.49f, 2.69f, 2.89f, 3.09f};

// Gives an empty reference and a warning when the object or its texture is absent; the layout then
// skips that element.
pf::Ref<pf::ScreenTexture> find_texture(const std::string& name) {
  pf::Ref<pf::SceneObject> o = pf::SceneObject::find(name);
  pf::ScreenTexture* t = o ? o->get<pf::ScreenTexture>() : nullptr;
  if (!t) pf::log::warn("chapter page: no screen texture \"" + name + "\"");
  return pf::Ref<pf::ScreenTexture>(t);
}

}  // namespace

void Chapterselection::read_unlocks() {
  const int n = pf::store::get_int("archerylocks", 0);
  // A count outside 1 to 16, including the default 0, leaves the table as it stands, which may be
  // an earlier page's state.
  if (n < 1 || n > k_chapters) return;
  // With n = 3, entries 0 to 2 are open and 3 to 15 locked.
  for (int i = 0; i < k_chapters; ++i) locks[static_cast<size_t>(i)] = i >= n;
}

void Chapterselection::lay_out() {
  const float w = static_cast<float>(pf::input::screen_width());
  for (int i = 0; i < k_chapters; ++i) {
    const size_t k = static_cast<size_t>(i);
    icon[k] = find_texture("icon" + std::to_string(i + 1));
    // Skips the lock too, since it would have no icon to hang on.
    if (!icon[k]) continue;
    icon[k]->inset = {0, 0, 0.2f * w, 0.2f * w};
    icon[k]->transform().set_position({k_icon_x[k], 0.29f, 0.1f});
    if (sliderpage) icon[k]->transform().set_parent(&sliderpage->transform());
    if (i == 0) continue;
    lock[k] = find_texture("lock" + std::to_string(i + 1));
    if (!lock[k]) continue;
    lock[k]->inset = {0, 0, 0.08f * w, 0.12f * w};
    lock[k]->transform().set_position({0.1f, 0, 0.2f});
    lock[k]->transform().set_parent(&icon[k]->transform());
    lock[k]->object().set_active(locks[k]);
  }
}

void Chapterselection::on_start() {
  read_unlocks();
  lay_out();
}

void Chapterselection::hideUnnecessary() {
  for (int i = 0; i < 12; ++i) {
    const pf::Ref<pf::ScreenTexture>& t = icon[static_cast<size_t>(i)];
    if (!t) continue;
    const float x = t->transform().position().x;
    // x is the icon's left edge and an icon is 0.2 wide, so at -0.2 it has just left the screen.
    const float lo = i < 8 ? -0.2f : 0.0f;
    t->object().set_active(x >= lo && x <= 1);
  }
}

void Chapterselection::move_strip(float by) {
  if (!sliderpage) return;
  pf::Vec3 p = sliderpage->transform().position();
  // Clamping the position leaves `outspeed` alone: at an end the strip stands still while the
  // speed decays.
  p.x = std::clamp(p.x + by, k_min_x, k_max_x);
  sliderpos = p;
  sliderpage->transform().set_position(p);
}

void Chapterselection::on_frame() {
  pf::Input& in = pf::input::system();
  const pf::Vec2 mouse = in.pointer();
  if (mousedown) {
    // Since `inix` moves along with the pointer, this is the movement since the last frame, not
    // since the press; the 5-pixel test below is per frame too.
    diff = mouse.x - inix;
    inix = finx = mouse.x;
    outspeed = diff * 0.001f;  // 1000 pixels of drag move the strip one screen width
    move_strip(outspeed);
    if (diff > 5 || diff < -5) directclick = false;
  } else {
    // Released at 0.01, the strip moves 0.009, then 0.0081, and coasts about 0.09 in all. The
    // decay is per frame, so the coasting time depends on the frame rate.
    outspeed *= 0.9f;
    move_strip(outspeed);
  }
  // Handled after the move, so the last stretch of the drag still counts and sets the coasting
  // speed.
  if (in.button_released(0)) {
    mousedown = false;
    directclick = false;
    clickedon = "none";
  }
  if (in.button_pressed(0)) {
    const float fy = mouse.y / static_cast<float>(in.screen_height());
    // Only a press in this band of the screen's height starts a drag; the icon test below applies
    // at any height.
    if (fy > 0.2f && fy < 0.75f) {
      mousedown = true;
      inix = mouse.x;
    }
    for (int i = 0; i < k_chapters; ++i) {
      const pf::Ref<pf::ScreenTexture>& t = icon[static_cast<size_t>(i)];
      if (t && t->screen_rect().contains(mouse)) {
        directclick = true;
        clickedon = "icon" + std::to_string(i + 1);
      }
    }
  }
}
