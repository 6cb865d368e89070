// The sign-in page's entry: titles drop in from above, buttons grow in one after another and
// texts fade in, each time the page is switched on.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"

class logInPage_ZK : public pf::Copyable<logInPage_ZK> {
 public:
  std::vector<pf::Ref<pf::SceneObject>> objectsType1;  // drop in from val above in 1.5 s
  std::vector<pf::Ref<pf::SceneObject>> objectsType2;  // grow in after 0.5 + 0.2 i s, in 1 s
  std::vector<pf::Ref<pf::SceneObject>> objectsType3;  // fade in over 1 s
  float val = 1000;                                    // the drop, world units

  void on_enable() override;
  void Open();
  void Close();
};
