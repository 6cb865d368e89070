// The garage showroom's bike: the motorbike and rider drawn as in the levels, on a card that
// stands in the model's plane so that it turns and slides with the model.
#pragma once

#include <memory>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/texture.hpp"

namespace content {

// Draws catalogue bike `index` with its rider in the outfit that the three renderers wear (the
// garage dresses them) onto `card`, and draws it again when the outfit changes.
class ShowroomBikeLook : public pf::Copyable<ShowroomBikeLook> {
 public:
  static constexpr float k_px_per_m = 170;  // about the screen's at 1280x720
  int index = 0;
  pf::Ref<pf::SpriteRenderer> card;
  pf::Ref<pf::Renderer> helmet, jersey, pants;

  void on_enable() override { refresh(); }
  void on_late_frame() override { refresh(); }

 private:
  struct Picture {
    std::string worn;  // the outfit it shows
    std::shared_ptr<pf::Texture> texture;
    std::shared_ptr<pf::Sprite> sprite;
  };
  void refresh();
  pf::Fresh<Picture> picture_;
};

}  // namespace content
