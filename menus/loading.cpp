// Scene loaders and the screens before the menu: the level and menu loading screen, the overlay
// kept across loads, the maker splash and the title screen.
#include "menus/loading.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"
#include "platform/math/quat.hpp"
#include "platform/render/screen_mode.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/ui_layout.hpp"

namespace {

// Whole percent of a 0..1 amount, rounded down.
int whole_percent(float amount) {
  return static_cast<int>(std::floor(amount * 100.0f));
}

}  // namespace

// ---- LoadingPage

void LoadingPage::on_enable() {
  Onlyonce = false;
  unsubscribe();
  // The screen usually dies with the scene it loads away from, before the new scene reports
  // in; the handler only reaches a page that still exists.
  pf::Ref<LoadingPage> self(this);
  loaded_sub_ = pf::scene::loaded().subscribe([self](const pf::SceneInfo& scene) {
    if (LoadingPage* page = self.get()) page->OnSceneLoaded(scene);
  });
}

void LoadingPage::on_disable() {
  unsubscribe();
}

void LoadingPage::unsubscribe() {
  if (loaded_sub_ == 0) return;
  pf::scene::loaded().unsubscribe(loaded_sub_);
  loaded_sub_ = 0;
}

void LoadingPage::on_frame() {
  if (!_async) return;
  const float fill = std::clamp(_async->progress() + 0.1f, 0.0f, 1.0f);
  if (_ProgressBarSlider) _ProgressBarSlider->set_fill_amount(fill);
  if (_Loadingnumbertext)
    _Loadingnumbertext->text = "LOADING " + std::to_string(whole_percent(fill)) + " %";
}

void LoadingPage::Gotolevel() {
  if (Onlyonce || Levelname.empty()) return;
  Onlyonce = true;
  if (_ProgressBarSlider) _ProgressBarSlider->set_fill_amount(0);
  start_routine(load_level(Levelname));
}

pf::Routine LoadingPage::load_level(std::string name) {
  pf::log::event("loading scene " + name);
  _async = pf::scene::load_async(name);
  // Polled rather than awaited with a capturing condition: g++ 12 destroys temporaries of a
  // co_await operand twice, which would release the load's handle twice.
  const pf::Ref<pf::SceneLoad> load = _async;
  while (load && !load->done()) co_await pf::next_frame();
}

void LoadingPage::OnSceneLoaded(const pf::SceneInfo& /*scene*/) {
  Close();
}

void LoadingPage::Open() {
  object().set_active(true);
}

void LoadingPage::Close() {
  object().set_active(false);
  unsubscribe();  // also when the page was already off and still listening
}

// ---- loading

void loading::on_create() {
  pf::SceneObject::keep_across_loads(object());
  Instance = this;
  if (!img) img = &object();
  if (bikeImg) ImgOrgPos = bike_position();
  pf::Ref<loading> self(this);
  loaded_sub_ = pf::scene::loaded().subscribe([self](const pf::SceneInfo& scene) {
    if (loading* overlay = self.get()) overlay->on_scene_loaded(scene);
  });
}

void loading::on_destroy() {
  if (loaded_sub_ != 0) pf::scene::loaded().unsubscribe(loaded_sub_);
  loaded_sub_ = 0;
}

void loading::LoadTheLevel(const std::string& str) {
  Int_val = 0;
  pf::log::event("loading scene " + str);
  asyncObject = pf::scene::load_async(str);
  // The overlay may be this component's own object, whose frame step does not run while it is
  // hidden, so it is shown here rather than left to the next frame.
  if (asyncObject && Instance) Instance->show_overlay();
}

void loading::show_overlay() {
  if (!img || img->active_self()) return;
  img->set_active(true);
  if (bikeImg) set_bike_position(ImgOrgPos);
  pf::tween::fade_to(*img, {{"a", 0}, {"time", 0.5}});
}

// A UI image is drawn where its rect says (canvas units), whatever its transform reads.
pf::Vec3 loading::bike_position() const {
  if (const auto* rect = bikeImg->get<pf::UiRect>()) return {rect->position.x, rect->position.y, 0};
  return bikeImg->transform().position();
}

void loading::set_bike_position(pf::Vec3 p) {
  if (auto* rect = bikeImg->get<pf::UiRect>())
    rect->position = {p.x, p.y};
  else
    bikeImg->transform().set_position(p);
}

void loading::on_frame() {
  if (!asyncObject) return;
  show_overlay();
  if (bikeImg) set_bike_position(bike_position() + bikeImg->transform().right() * 2.0f);
  if (progressTxt) {
    const int percent = std::min(95, whole_percent(asyncObject->progress()));
    progressTxt->text = "Loading..  " + std::to_string(percent) + " %";
  }
}

void loading::on_scene_loaded(const pf::SceneInfo& scene) {
  if (!asyncObject) return;  // a load someone else started: not the overlay's business
  if (progressTxt) progressTxt->text = "90%";
  if (scene.name.find("Game") == std::string::npos && img) img->set_active(false);
  asyncObject = {};
}

void loading::HandleActive(bool On) {
  if (img) img->set_active(On);
  if (On && progressTxt) progressTxt->text = "90%";
}

// ---- KovraLoading

void KovraLoading::on_create() {
  if (loadingTxt) loadingTxt->text = "Loading.";
  if (plystore) pf::tween::fade_to(*plystore, {{"a", 0}, {"time", 1.5}, {"delay", 0}});
  if (kovralogo) pf::tween::fade_from(*kovralogo, {{"a", 0}, {"time", 2}, {"delay", 2}});
  call_repeating("loadingprogress", 1, 0.5f);
}

void KovraLoading::on_frame() {
  // A fixed step per frame: the spinner turns with the frame rate, as it always has.
  pf::Transform& t = transform();
  t.set_local_rotation(t.local_rotation() * pf::angle_axis(3, {0, 0, -1}));
}

void KovraLoading::loadingprogress() {
  if (!loadingTxt) return;
  std::string& text = loadingTxt->text;
  text += ".";
  if (text.size() > 10) text = "Loading.";
}

// ---- Premenu

void Premenu::on_start() {
  if (pf::AudioSource* music = object().get<pf::AudioSource>()) music->play();
  pf::Engine::current().system<pf::ScreenMode>().set_never_sleep(true);
  if (pf::Ref<pf::SceneObject> title = pf::SceneObject::find("Title"))
    pf::tween::fade_to(*title,
                       {{"alpha", 1}, {"time", 0.5}, {"delay", 1.5}, {"easetype", "easeInExpo"}});
  call_later("Menu", 4);
}

void Premenu::Menu() {
  if (!runWithOutStop) return;
  pf::log::event("loading scene Menu");
  pf::scene::load("Menu");
}
