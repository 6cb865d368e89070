// The in-level pages.
#include "menus/level_pages.hpp"

#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"

template <class Derived>
void LevelPage<Derived>::Open() {
  ++opened;
  this->object().set_active(true);
  pf::log::event(Derived::k_event);
}

template class LevelPage<LevelComplte_Zorvak>;
template class LevelPage<LevelFail_Zorvak>;
template class LevelPage<ResumePage>;
template class LevelPage<Pause_Zorvak>;
