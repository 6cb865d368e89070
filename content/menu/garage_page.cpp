// The garage page and its showroom: a perspective stage behind a see-through page, with the
// category buttons down the left, the spec bars on the right, the arrows beside the bike, the
// name, price and buy button under it, and the buy and share pop-ups.
#include "content/menu/garage_page.hpp"

#include <array>
#include <memory>
#include <string>

#include "content/bike/bike_catalogue.hpp"
#include "content/bike/bike_tuning.hpp"
#include "content/bike/outfits.hpp"
#include "content/menu/showroom_bike.hpp"
#include "content/ui/ui_kit.hpp"
#include "menus/bike_upgrade_menu.hpp"
#include "menus/capture.hpp"
#include "menus/menupage.hpp"
#include "menus/one_time_share.hpp"
#include "menus/outfit_loaders.hpp"
#include "menus/player_pref_manager.hpp"
#include "menus/showroom_controls.hpp"
#include "menus/upgrade_controller_zk.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/math/quat.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"

namespace content {
namespace {

using pf::Ref;
using pf::SceneObject;
using pf::Vec3;
using namespace content::ui;

constexpr int k_models = UpgradeController_ZK::k_items;

// Opens and closes the garage: the bike page goes down first, the showroom shows while the page
// is up (the menu backdrop, which would cover it, stays hidden meanwhile), and closing brings
// the bike page back.
class GarageView : public pf::Copyable<GarageView> {
 public:
  Ref<pf::Animator> Setanim;
  Ref<SceneObject> Showroom;
  Ref<pf::UiImage> Backdrop;
  Ref<UpgradeController_ZK> Garage;
  pf::Fresh<bool> hid_menu = false;

  Ref<capture> Snapper;
  Ref<showphotos> Photos;

  GarageView() {
    expose("Up", &GarageView::Up);
    expose("Off", &GarageView::Off);
    expose("ShowPhoto", &GarageView::ShowPhoto);
  }
  // A photo of the showroom, shown in the corner once it is taken (it is read at the end of
  // this frame).
  void Snap() {
    if (Snapper) Snapper->TakePhoto();
    call_later("ShowPhoto", 0);
  }
  void ShowPhoto() {
    if (!Photos) return;
    Photos->ShowImage();
    if (Photos->Image[0]) Photos->Image[0]->object().set_active(true);
  }
  void Open() {
    Menupage::Playbuttonsound();
    if (Upgradepage::Obj) Upgradepage::Obj->UpgradeDown();
    call_later("Up", 0.5f);
  }
  void Up() {
    // The main menu page may still be on under the bike page; it would cover the showroom.
    if (Menupage::Obj && Menupage::Obj->object().active_self()) {
      hid_menu = true;
      Menupage::Obj->object().set_active(false);
    }
    object().set_active(true);
    if (Setanim) Setanim->set_trigger("Setin");
    if (Showroom) Showroom->set_active(true);
    // The shown item's name and bars; nothing is chosen until the player steps, so the rider
    // keeps the chosen bike's outfit until then.
    if (Garage) Garage->UpdateSpecs(Garage->currentItem, 1);
    pf::log::event("garage opened");
  }
  void Close() {
    Menupage::Playbuttonsound();
    if (Setanim) Setanim->set_trigger("Setout");
    call_later("Off", 0.5f);
  }
  void Off() {
    if (Showroom) Showroom->set_active(false);
    object().set_active(false);
    if (Backdrop) Backdrop->object().set_active(true);
    if (hid_menu && Menupage::Obj) Menupage::Obj->object().set_active(true);
    hid_menu = false;
    if (Upgradepage::Obj) Upgradepage::Obj->Upgradeup();
  }
  // The bike page puts the backdrop back a second after it goes down; the garage keeps it off.
  void on_late_frame() override {
    if (Backdrop && Backdrop->object().active_self()) Backdrop->object().set_active(false);
  }
};

// A flat texture of one colour, or of `lit` out of five bar segments.
Ref<pf::Sprite> sprite(const std::string& name, int w, int h, auto colour_at) {
  if (!pf::res::exists(name)) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const pf::Color c = colour_at(x, y);
        for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<uint8_t>(v * 255 + 0.5f));
      }
    pf::res::add_asset(name + " texture",
                       std::make_unique<pf::Texture>(name + " texture", w, h, std::move(rgba)));
    pf::res::add_asset(name, std::make_unique<pf::Sprite>(
                                 name, pf::res::load<pf::Texture>(name + " texture"),
                                 pf::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}));
  }
  return pf::res::load<pf::Sprite>(name);
}

Ref<pf::Sprite> bar_sprite(int level) {
  return sprite("Garage/Spec" + std::to_string(level), 50, 8, [level](int x, int) {
    const bool gap = x % 10 == 9;
    const bool lit = x / 10 <= level;
    return gap   ? pf::Color{0, 0, 0, 0}
           : lit ? pf::Color{0.35f, 0.85f, 0.3f, 1}
                 : pf::Color{0.25f, 0.27f, 0.3f, 1};
  });
}

Ref<pf::Sprite> flat_sprite(const std::string& name, pf::Color c) {
  return sprite(name, 4, 4, [c](int, int) { return c; });
}

// ---- The showroom.

SceneObject& box(const std::string& name, SceneObject& parent, Vec3 size, Vec3 at,
                 const std::string& material, pf::Color colour) {
  SceneObject& o = *SceneObject::create(name, &parent.transform());
  o.transform().set_local_position(at);
  // Drawn by its renderer; the collider only gives the shape, so it stays out of the world.
  o.add<pf::BoxCollider3D>(size).set_enabled(false);
  o.add<pf::MeshRenderer>().set_shared_materials({pf::make_material(material, colour)});
  return o;
}

// A part of a showroom model that only carries its material (and the texture the garage puts on
// it): the model's picture draws the bike and the rider.
pf::Renderer& part(const std::string& name, SceneObject& model, const std::string& material,
                   const Ref<pf::Texture>& texture) {
  SceneObject& o = *SceneObject::create(name, &model.transform());
  auto& r = o.add<pf::SketchRenderer>();
  r.set_shared_materials({pf::make_material(material, {1, 1, 1, 1})});
  if (texture) r.material()->main_texture = texture->name();
  return r;
}

// One showroom model: garage bike `number` (1-based), drawn as catalogue bike of the same index
// in the levels, standing on the floor at the model's origin; its painted parts wear their
// bike-part textures and its rider the garage's outfit.
SceneObject& showroom_bike(SceneObject& parent, int number) {
  const int index = number - 1;
  SceneObject& model =
      *SceneObject::create("ShowroomBike" + std::to_string(number), &parent.transform());
  struct Part {
    const char* name;
    const char* material;
    BikePart part;
  };
  static constexpr Part k_parts[] = {
      {"Frame", "fork", BikePart::Fork},
      {"Tail", "seatbottom", BikePart::Seatbottom},
      {"Seat", "seat", BikePart::Seat},
      {"Engine", "engine", BikePart::Engine},
      {"Exhaust", "silencenprote", BikePart::Silencer},
      {"FrontFork", "frontfork", BikePart::Frontfork},
      {"Handlebar", "handl_rod", BikePart::Handle},
  };
  for (const Part& p : k_parts) {
    pf::Renderer& r = part(p.name, model, p.material, bike_part_texture(index, p.part));
    // The first bike's parts dress themselves by their material names.
    if (index == 0) r.object().add<biketexturechange>();
  }
  // The rider wears the bike's own outfit until the garage dresses it.
  const auto own = [index](OutfitSlot slot) {
    return outfit_textures(slot)[static_cast<std::size_t>(index)];
  };
  auto& rider = model.add<RBike_Upgrade>();
  rider.anim_jacket = &part("Body", model, "jersey", own(OutfitSlot::Jacket));
  rider.anim_helmet = &part("Helmet", model, "helmet", own(OutfitSlot::Helmet));
  rider.anim_pant = &part("LeftThigh", model, "pants", own(OutfitSlot::Pants));

  // The picture, its body origin where the levels' bike has it above its wheels on the floor.
  SceneObject& card = *SceneObject::create("BikePicture", &model.transform());
  card.transform().set_local_position(
      {0, tuning::k_wheel_radius + tuning::k_body_origin_height, 0});
  auto& look = model.add<ShowroomBikeLook>();
  look.index = index;
  look.card = &card.add<pf::SpriteRenderer>();
  look.helmet = rider.anim_helmet;
  look.jersey = rider.anim_jacket;
  look.pants = rider.anim_pant;

  // What a press must land on to spin the bike: the whole bike and rider, unseen.
  SceneObject& target = *SceneObject::create("BIKE OBJECT", &model.transform());
  target.transform().set_local_position({0, 1.15f, 0});
  target.add<pf::BoxCollider3D>(Vec3{2.4f, 2.3f, 0.9f});
  target.add<pf::MeshRenderer>().set_enabled(false);
  model.set_active(false);
  return model;
}

SceneObject& build_showroom(BikeUpgrade_Menu*& show) {
  SceneObject& room = *SceneObject::create("Showroom");
  SceneObject& cam = *SceneObject::create("ShowroomCamera", &room.transform());
  cam.transform().set_position({0, 1.65f, -6.7f});
  cam.transform().look_at({0, 0.7f, 0});
  auto& camera = cam.add<pf::Camera>();
  camera.field_of_view_deg = 38;
  camera.depth = 1;
  box("ShowroomFloor", room, {16, 0.2f, 12}, {0, -0.1f, 1}, "floor", {0.3f, 0.32f, 0.36f, 1});
  box("ShowroomWall", room, {40, 14, 0.2f}, {0, 5, 6}, "wall", {0.16f, 0.2f, 0.28f, 1});
  SceneObject& stage = *SceneObject::create("ShowroomStage", &room.transform());
  auto& slide = stage.add<SliderControllerNew>();
  slide.Slider = &stage;
  slide.isReady = true;
  slide.maxRight = 1;
  slide.maxLeft = -1;
  SceneObject& turn = *SceneObject::create("CamPoint", &stage.transform());
  auto& orbit = room.add<ObjectOrbitRotator>();
  orbit.CamPoint = &turn;
  orbit.Cam = &camera;
  show = &room.add<BikeUpgrade_Menu>();
  for (int n = 1; n <= k_models; ++n) show->bikes.emplace_back(&showroom_bike(turn, n));
  show->helmets = outfit_textures(OutfitSlot::Helmet);
  show->jackets = outfit_textures(OutfitSlot::Jacket);
  show->pants = outfit_textures(OutfitSlot::Pants);
  room.set_active(false);
  return room;
}

// ---- The page.

template <class C>
void on_click_with(pf::UiButton& b, C& target, auto call) {
  Ref<C> ref(&target);
  b.clicked.subscribe([ref, call] {
    if (C* t = ref.get()) call(*t);
  });
}

SceneObject& popup(const std::string& name, SceneObject& page, const std::string& text) {
  SceneObject& p =
      image(name, page, k_centre, {620, 300}, {}, {0.06f, 0.08f, 0.12f, 0.96f}).object();
  label(name + "Text", p, {0.5f, 0.72f}, {580, 60}, {}, text, 34);
  p.set_active(false);
  return p;
}

}  // namespace

void build_garage(SceneObject& root, pf::UiImage& background, pf::UiButton& garage_button) {
  BikeUpgrade_Menu* show = nullptr;
  SceneObject& room = build_showroom(show);

  SceneObject& page = ui::page("GaragePage", root, {0, 0, 0, 0}, false);
  page.get<pf::UiImage>()->raycast_target = false;  // presses reach the showroom
  auto& view = page.add<GarageView>();
  view.Setanim = &page_animator(page);
  view.Showroom = &room;
  view.Backdrop = &background;
  auto& garage = page.add<UpgradeController_ZK>();
  view.Garage = &garage;
  garage.bikeUpgradeRef = show;
  on_click(garage_button, view, &GarageView::Open);

  slide_in(label("GarageTitle", page, {0.5f, 0.93f}, {600, 70}, {}, "GARAGE", 56).object(),
           eMOVE_MODE::Up);
  pf::UiText& coins = label("GarageCoins", page, {0.9f, 0.93f}, {260, 50}, {}, "0", 36);
  coins.object().add<CoinsStatus>().txt = &coins;
  label("GarageCoinsCaption", page, {0.9f, 0.87f}, {260, 30}, {}, "GARAGE COINS", 20);

  // Categories down the left.
  SceneObject& side =
      image("GarageCategories", page, {0.09f, 0.5f}, {210, 460}, {}, {0.06f, 0.08f, 0.12f, 0.85f})
          .object();
  static constexpr std::array<const char*, 5> k_captions = {"BIKE", "JERSEY", "HELMET", "PANTS",
                                                            "PACK"};
  for (std::size_t i = 0; i < k_captions.size(); ++i) {
    const std::string name = UpgradeController_ZK::selections[i];
    pf::UiButton& b = button("Garage" + name, side, {0.5f, 0.88f - 0.19f * static_cast<float>(i)},
                             {180, 64}, {}, k_captions[i]);
    on_click_with(b, garage, [name](UpgradeController_ZK& g) { g.SelectCategory(name); });
  }
  pf::UiImage& scroll_track =
      image("GarageScroll", side, {0.5f, 0.02f}, {180, 8}, {}, {0.2f, 0.22f, 0.26f, 1});
  garage.scroll = &scroll_track.object().add<pf::UiScrollBar>();

  // Arrows beside the bike.
  pf::UiButton& prev = button("GaragePrevButton", page, {0.27f, 0.55f}, {80, 80}, {}, "<");
  pf::UiButton& next = button("GarageNextButton", page, {0.77f, 0.55f}, {80, 80}, {}, ">");
  garage.PrevBtn = &prev.object();
  garage.nxtBtn = &next.object();
  on_click(prev, garage, &UpgradeController_ZK::PrevItem);
  on_click(next, garage, &UpgradeController_ZK::NextItem);

  // Spec bars on the right.
  SceneObject& specs =
      image("GarageSpecs", page, {0.9f, 0.55f}, {230, 250}, {}, {0.06f, 0.08f, 0.12f, 0.85f})
          .object();
  garage.bikeDetails = &specs;
  for (int level = 0; level < 5; ++level) garage.specsSkins.push_back(bar_sprite(level));
  static constexpr std::array<const char*, 3> k_specs = {"SPEED", "ACCELERATION", "HANDLING"};
  for (std::size_t i = 0; i < k_specs.size(); ++i) {
    const float y = 0.82f - 0.3f * static_cast<float>(i);
    label(std::string("GarageSpecCaption") + std::to_string(i), specs, {0.5f, y}, {210, 30}, {},
          k_specs[i], 22);
    pf::UiImage& bar = image("GarageSpec" + std::to_string(i), specs, {0.5f, y - 0.12f}, {200, 24},
                             {}, {1, 1, 1, 1});
    bar.sprite = garage.specsSkins[0];
    garage.specsArray.emplace_back(&bar);
  }

  // Name, status and the buy button under the bike.
  garage._NameTxt = &label("GarageItemName", page, {0.52f, 0.26f}, {600, 56}, {}, "", 44);
  garage.itemPriceTxt2 = &label("GarageItemStatus", page, {0.52f, 0.19f}, {400, 40}, {}, "", 30);
  garage.plyButtonsSkins = {flat_sprite("Garage/Free", {0.25f, 0.7f, 0.3f, 1}),
                            flat_sprite("Garage/Locked", k_button_colour)};
  pf::UiButton& buy = button("GarageBuyButton", page, {0.52f, 0.08f}, {300, 72}, {}, "");
  garage.playButton = &buy.object();
  garage.itemPriceTxt =
      &label("GarageBuyPrice", buy.object(), {0.58f, 0.5f}, {200, 60}, {}, "", 36);
  garage.coinImg =
      &image("GarageCoin", buy.object(), {0.18f, 0.5f}, {40, 40}, {}, {1.0f, 0.85f, 0.15f, 1})
           .object();
  garage.coinImg->get<pf::UiImage>()->raycast_target = false;
  on_click(buy, garage, &UpgradeController_ZK::showBuyAlert);
  buy.object().set_active(false);  // item 1, shown first, is always free

  on_click(button("GarageBackButton", page, {0.09f, 0.08f}, {180, 60}, {}, "BACK"), view,
           &GarageView::Close);
  on_click(button("GarageShareButton", page, {0.9f, 0.08f}, {200, 60}, {}, "SHARE"), garage,
           &UpgradeController_ZK::openSharepop);

  // A photo of the showroom, shown beside the share button.
  view.Snapper = &page.add<capture>();
  auto& photos = page.add<showphotos>();
  view.Photos = &photos;
  pf::UiImage& thumb = image("GaragePhoto", page, {0.9f, 0.24f}, {160, 120}, {}, {1, 1, 1, 0.9f});
  thumb.raycast_target = false;
  photos.Image[0] = &thumb;
  thumb.object().set_active(false);
  on_click(button("GaragePhotoButton", page, {0.72f, 0.08f}, {160, 60}, {}, "PHOTO"), view,
           &GarageView::Snap);

  // The buy confirmation.
  SceneObject& alert = popup("GarageBuyAlert", page, "BUY THIS ITEM?");
  garage.BuyAlert = &alert;
  on_click(button("GarageBuyYes", alert, {0.3f, 0.25f}, {200, 70}, {}, "YES"), garage,
           &UpgradeController_ZK::BuyItemYes);
  on_click(button("GarageBuyNo", alert, {0.7f, 0.25f}, {200, 70}, {}, "NO"), garage,
           &UpgradeController_ZK::BuyItemNo);

  // Share to unlock the first nine items.
  SceneObject& share = popup("GarageSharePopup", page, "SHARE TO UNLOCK ITEMS 1 TO 9");
  auto& one = share.add<oneTimeShare>();
  garage.coinshare_pop = &share;
  pf::UiButton& share_now = button("GarageShareNow", share, {0.3f, 0.25f}, {220, 70}, {}, "SHARE");
  pf::UiButton& share_close =
      button("GarageShareClose", share, {0.7f, 0.25f}, {220, 70}, {}, "CLOSE");
  one.objectsType1 = {&share_now.object()};
  one.objectsType2 = {&share_now.object(), &share_close.object()};
  on_click(share_now, one, &oneTimeShare::ShareAndUnlock);
  on_click(share_close, one, &oneTimeShare::Close);
}

}  // namespace content
