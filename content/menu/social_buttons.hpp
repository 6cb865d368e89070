// The main menu's rate and share buttons and its follow strip.
#pragma once

namespace pf {
class SceneObject;
}

namespace content {

void build_social_buttons(pf::SceneObject& main_menu);

}  // namespace content
