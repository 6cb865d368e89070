// The more-games tile: each time it is switched on it shows the next downloaded promoted game
// (the position kept across runs in "LastShownMGIndex"); a tap opens that game's link.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/ui_graphics.hpp"

class OtherGameController : public pf::Copyable<OtherGameController> {
 public:
  pf::Ref<pf::UiImage> OtherGameImage;
  int OtherGameIndex = 0;  // the position in AdManager.MgImgList on show

  void on_enable() override;

  // Opens the shown game's link, then closes the tile.
  void MGBtnClick();
  void Close();

 private:
  // The shown game's link, or empty when it has none (the tile is then not tappable).
  const std::string* shown_link() const;
};
