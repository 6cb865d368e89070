// The sample scenes' own coin count "MyCoins" (apart from the game's coin total), its label and
// the scene loads between the sample pages.
#pragma once

#include <string_view>

#include "platform/ui/ui_graphics.hpp"
#include "services/ad_manager.hpp"

namespace services::sample {

// "MyCoins", 100 until something is stored.
int my_coins();
// "Coins:" and the count, on the label when there is one.
void show_coins(pf::UiText* label);
// Adds value to "MyCoins", stores it and refreshes the label.
void add_my_coins(int value, pf::UiText* label);
// A sample page's first frame: its coin label, then its entry reported to the ad policy with
// level 1 and score 0.
void enter_page(PageType page, pf::UiText* label);
// A sample page's AddCoins: adds to "MyCoins" and refreshes the label.
void add_coins_after_video(int value, pf::UiText* label);
// A rewarded video for 1000 coins of the default reward (the game's total).
void watch_coins_video();
// Loads a sample scene by name (at the end of the frame).
void load(std::string_view scene);
// Loads the active scene again.
void reload();

}  // namespace services::sample
