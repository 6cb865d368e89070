// The UI's frame work: pointer presses and releases on UI elements, button clicks, tint fades,
// the draw order the canvas drawer reads, and clicks injected by element name.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/engine_system.hpp"
#include "platform/core/ref.hpp"
#include "platform/input/input.hpp"
#include "platform/math/vec.hpp"

namespace pf {

class Engine;

class SceneObject;
class UiButton;
class UiCanvas;
class UiGraphic;

// Each frame, before frame callbacks: every touch that began this frame presses the topmost UI
// element under it that takes the pointer (an active, enabled graphic with raycast_target whose
// enabled UiRaycastFilter components all accept the point); every touch that ended releases what
// it pressed. Without touches, the primary mouse button does the same at the pointer. A press
// runs on_pointer_down on the element object's enabled components; the release runs
// on_pointer_up on the object pressed, wherever the pointer is, and then clicks the nearest
// UiButton at or above the pressed element if the release is over an element with that same
// button. A cancelled touch releases without a click. Made on first use (a canvas makes it).
class UiSystem : public EngineSystem {
 public:
  explicit UiSystem(Engine& engine);
  int order() const override { return 100; }  // after Input
  void before_frame_callbacks() override;
  void update(float dt) override;

  // The topmost element object that takes the pointer at px (pixels from the bottom left), or
  // nullptr. Anything below a UI element should not react to this point.
  SceneObject* element_at(Vec2 px);
  // Active, enabled graphics of every active, enabled canvas, in draw order (first is bottom).
  std::vector<UiGraphic*> draw_order();
  // Active, enabled canvases in draw order.
  std::vector<UiCanvas*> canvases();

  // Used by graphics when a fade starts.
  void track_fade(UiGraphic& graphic);

 private:
  struct Press {
    int pointer;  // finger, or k_mouse_pointer
    Ref<SceneObject> element;
    Ref<UiButton> button;
  };
  static constexpr int k_mouse_pointer = -1000;
  void press(int pointer, Vec2 px);
  void release(int pointer, Vec2 px, bool cancelled);

  Engine* engine_;
  std::vector<Press> presses_;
  std::vector<Ref<UiGraphic>> fading_;
};

namespace ui {

// Makes the UI system and the immediate-mode GUI run on the current engine and makes scripted
// input resolve UI element names (then other objects through the cameras).
void install();

// The active UI element (an object with a UiRect under a canvas) of that name, or none.
Ref<SceneObject> find_element(std::string_view name);
// Centre of that element's screen rect (or of an active screen texture or text of that name),
// pixels from the bottom left; nullopt when there is none.
std::optional<Vec2> element_center(std::string_view name);

// Presses and releases a new finger at the centre of the named element through the Input, so
// the whole pointer path runs: pointer down in the next frame, release and click in the one
// after. Whatever is topmost at that pixel gets it. False, with a warning, when no active
// element has that name.
bool click(std::string_view object_name);

// A target resolver that answers UI element names first and asks `fallback` for other names.
TargetResolver target_resolver(TargetResolver fallback);
// Installs target_resolver(named_target_pixel) on the current engine's input: UI element names
// first, then touch targets. The game's one resolver (ui::install installs it).
void install_element_target_resolver();

}  // namespace ui
}  // namespace pf
