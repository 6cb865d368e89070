// How the service layer's pop-ups come on: the panel springs in from 1000 units above its rest
// place in 0.4 s, and its buttons grow in after staggered delays (game seconds).
#pragma once

#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"

namespace services {

// Whether an entry's tweens count game time (held while the game is paused) or real time.
enum class EntryClock { Game, Real };

// Puts the panel at its rest place (its UI rect's position, else its local position) and slides
// it in from local y 1000.
void slide_in_popup(pf::SceneObject& panel, pf::Vec2 rest = {},
                    EntryClock clock = EntryClock::Game);
// Stops the button's tweens, shrinks it to nothing and grows it to full size in 0.5 s after
// delay_s.
void grow_button(pf::SceneObject& button, float delay_s);
// Grows the button from zero width and height back to its scale in 0.5 s after delay_s; with
// reset, its scale is first put back to 1 and its running tweens stopped.
void pop_button(pf::SceneObject& button, float delay_s, bool reset);
// The same, the tween in local space or not and on the clock given.
void pop_button(pf::SceneObject& button, float delay_s, bool reset, bool local, EntryClock clock);
// The text of the button's first child, or none.
pf::SceneObject* button_label(pf::SceneObject& button);

}  // namespace services
