// The more-games tile.
#include "services/other_game_controller.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/os/links.hpp"
#include "platform/storage/store.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/ui_controls.hpp"
#include "services/ad_manager.hpp"

// On each enable, takes the picture after the last one shown, wraps at the end of the list and
// springs the tile in; with nothing to show it switches itself off. Pictures and links are read
// with the same index, so the two lists must keep the same order. shown_link decides both whether
// the button reacts and what a tap opens.
void OtherGameController::on_enable() {
  const AdManager* ads = AdManager::instance.get();
  if (!ads || ads->MgImgLinkList.empty() || ads->MgImgList.empty()) {
    object().set_active(false);
    return;
  }
  // With nothing stored, -1 + 1 gives 0, the first picture.
  OtherGameIndex = pf::store::get_int("LastShownMGIndex", -1) + 1;
  // With three pictures a stored 2 becomes 3 and wraps to 0; this also catches a list shorter than
  // in an earlier run.
  if (OtherGameIndex < 0 || OtherGameIndex >= static_cast<int>(ads->MgImgList.size()))
    OtherGameIndex = 0;
  // Saved before the picture is checked, so an empty slot is passed over at the next enable.
  pf::store::set_int("LastShownMGIndex", OtherGameIndex);
  const pf::Ref<pf::Sprite>& picture = ads->MgImgList[static_cast<size_t>(OtherGameIndex)];
  if (!picture) {
    object().set_active(false);
    return;
  }
  if (OtherGameImage) OtherGameImage->sprite = picture;
  // A game without a link shows, but a tap on it does nothing.
  if (auto* button = object().get<pf::UiButton>()) button->interactable = shown_link() != nullptr;
  // Keeps the tile invisible through the 0.3 s delay before it grows.
  object().transform().set_local_scale({0, 0, 0});
  pf::tween::scale_to(object(), {{"scale", pf::Vec3{1, 1, 1}},
                                 {"time", 1},
                                 {"delay", 0.3},
                                 {"islocal", true},
                                 {"easetype", "spring"}});
}

const std::string* OtherGameController::shown_link() const {
  const AdManager* ads = AdManager::instance.get();
  // The link list may be shorter than the picture list, so the index is checked against it
  // separately.
  if (!ads || OtherGameIndex < 0 || OtherGameIndex >= static_cast<int>(ads->MgLinkToList.size()))
    return nullptr;
  const std::string& link = ads->MgLinkToList[static_cast<size_t>(OtherGameIndex)];
  // Points into AdManager's own list, so use it at once and do not keep it.
  return link.empty() ? nullptr : &link;
}

void OtherGameController::MGBtnClick() {
  if (const std::string* link = shown_link())
    pf::Engine::current().system<pf::Links>().open_url(*link);
  Close();
}

void OtherGameController::Close() {
  object().set_active(false);
}
