// Builds the menu house ad.
#include "content/start/house_ads.hpp"

#include "content/ui/ui_kit.hpp"
#include "platform/core/scene_object.hpp"
#include "services/dont_destroy.hpp"
#include "services/menu_ad_page.hpp"

namespace content {

using pf::SceneObject;
using namespace content::ui;

void build_house_ads() {
  SceneObject& canvas = ui::canvas("HouseAdCanvas", 145);
  canvas.add<DontDestroyOnLoad>();
  SceneObject& root = page("MenuAdPage", canvas, {0, 0, 0, 0.85f}, true);
  auto& ad = root.add<MenuAdPage>();
  // The downloaded picture is the button; it fades in from clear when the page shows.
  pf::UiImage& picture = image("MenuAdImg", root, k_centre, {1000, 560}, {}, {1, 1, 1, 1});
  picture.preserve_aspect = true;
  picture.set_tint({1, 1, 1, 0});
  on_click(picture.object().add<pf::UiButton>(), ad, &MenuAdPage::MenuAdClick);
  ad.MenuAdImg = &picture;
  pf::UiButton& close =
      button("MenuAdCloseBtn", root, {1, 1}, {90, 90}, {-80, -80}, "X", {0.45f, 0.45f, 0.5f, 1});
  on_click(close, ad, &MenuAdPage::Close);
  ad.CloseBtn = &close.object();
}

}  // namespace content
