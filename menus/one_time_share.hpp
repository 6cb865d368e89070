// The garage's share-to-unlock pop-up: its share button frees items 1 to 9 of every garage
// category.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"

class oneTimeShare : public pf::Copyable<oneTimeShare> {
 public:
  static constexpr int k_freed_items = 9;

  std::vector<pf::Ref<pf::SceneObject>> objectsType1;  // slide in along x when enabled
  std::vector<pf::Ref<pf::SceneObject>> objectsType2;  // grow in, one after another
  float val = 100;                                     // the slide distance

  // Time scale 1 and the skip-level panel's entry.
  void on_enable() override;
  void Open();
  void Close();
  // Frees items 1 to 9 in every category, stores each category's flags, then closes.
  void ShareAndUnlock();
};
