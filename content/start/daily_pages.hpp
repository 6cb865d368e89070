// The daily gift and the offline-earnings pages on the pop-up canvas, and what opens them: at the
// first menu entry of a run, the gift when a day has passed since it was last shown, the offline
// earnings (after the gift, when both are due) when the player has been away an hour or more.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"

namespace pf {
class SceneObject;
struct SceneInfo;
}  // namespace pf

namespace content {

class DailyPagesOpener : public pf::Copyable<DailyPagesOpener> {
 public:
  // How long the player must have been gone for each page, in hours.
  static constexpr double k_gift_hours = 24;
  static constexpr double k_offline_hours = 1;
  // While the game runs, the offline stamp follows it at this period (real seconds), so the
  // hours away count from when the game was last running, not from the last page shown.
  static constexpr double k_seen_period_s = 60;

  void on_enable() override;
  void on_disable() override;
  void on_frame() override;

 private:
  void menu_entered();

  pf::Fresh<int> loaded_sub_;  // 0 when not subscribed
  pf::Fresh<bool> checked_;    // the first menu entry of this run has been seen
  pf::Fresh<bool> offline_after_gift_;
  pf::Fresh<double> last_seen_s_;
};

void build_daily_pages(pf::SceneObject& canvas);

}  // namespace content
