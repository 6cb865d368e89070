// The sample scenes' coin count and scene loads.
#include "services/sample_coins.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/storage/store.hpp"
#include "services/log_system.hpp"

namespace services::sample {

namespace {
// Keeps the sample pages' coin count in the store, with no copy in memory, so each label refresh
// reads the stored value. Adding coins writes first and then refreshes the label.
constexpr const char* k_my_coins = "MyCoins";
constexpr int k_first_coins = 100;
constexpr int k_video_coins = 1000;
}  // namespace

int my_coins() {
  return pf::store::get_int(k_my_coins, k_first_coins);
}

void show_coins(pf::UiText* label) {
  if (label) label->text = "Coins:" + std::to_string(my_coins());
}

void add_my_coins(int value, pf::UiText* label) {
  // The sum is worked out inside the change, from the count it replaces. A first add of 50 stores
  // 150, because an unset count reads as 100.
  pf::store::change([&] { pf::store::set_int(k_my_coins, my_coins() + value); });
  pf::log::event("sample coins: " + std::to_string(my_coins()));
  show_coins(label);
}

void enter_page(PageType page, pf::UiText* label) {
  show_coins(label);
  // Without an ad manager the page still shows its coins and just reports no entry.
  if (AdManager::instance) AdManager::instance->RunActions(page, 1, 0);
}

void add_coins_after_video(int value, pf::UiText* label) {
  add_my_coins(value, label);
  LogSystem::Log("------ Menu Watched video successfully");
}

void watch_coins_video() {
  if (AdManager::instance) AdManager::instance->ShowRewardVideo(k_video_coins, RewardType::Coins);
}

void load(std::string_view scene) {
  pf::scene::load(scene);
}

void reload() {
  pf::scene::load(pf::scene::active().name);
}

}  // namespace services::sample
