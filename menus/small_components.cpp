// The small menu components that do something.
#include "menus/small_components.hpp"

#include <algorithm>

#include "platform/core/log.hpp"

void WuxelCustomEvent::tellIamMoving(pf::SceneObject& gmm) {
  if (!onSomeBodyMoving.empty()) onSomeBodyMoving.raise(gmm);
}

void trimspace::on_start() {
  chartrim[0] = ' ';
  std::erase(Str1, chartrim[0]);
  pf::log::info(Str1);
}
