// TutSprite: the editor tutorial's card pictures; card n shows element n - 1.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/render/texture.hpp"

class TutSprite : public pf::Copyable<TutSprite> {
 public:
  std::vector<pf::Ref<pf::Sprite>> tutImages;
};
