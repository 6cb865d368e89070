// The level's bike spawner and start countdown: creates the bike chosen on the bike page at the
// spawn marker, dresses its rider, and counts "1", "2", "3", "Go" before releasing the ride.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/ui_graphics.hpp"

class BikeUpgrade : public pf::Copyable<BikeUpgrade> {
 public:
  inline static pf::Ref<BikeUpgrade> Instance;
  inline static pf::Vec3 Bikeinstantiationposititon{};  // where the bike is created
  // Holds the player's drive step while set.
  inline static bool IsGamePaused = false;
  // Outfit numbers. Without a garage choice they are the bike index (0-based) of the chosen
  // bike; once the garage has chosen an outfit (OutfitFromGarage) they hold its 1-based item
  // numbers, which dress the rider instead.
  inline static int current_bike = 1, current_jacket = 1, current_pant = 1, current_helmet = 1;
  inline static bool OutfitFromGarage = false;
  inline static pf::Vec3 SafePoint{};

  pf::Ref<pf::SceneObject> Bike;                              // the bike created last
  std::vector<pf::Ref<pf::Texture>> helmets, jackets, pants;  // outfit textures by bike index
  pf::Ref<pf::UiText> StartText;
  int count = 0;     // step of the waiting text
  int startVal = 0;  // step of the countdown

  int opponentBikeIndex = -1;
  bool IsOpponentWin = false, Pause = false;
  pf::Vec3 StartPosition{}, FinalPosition{};
  float distance = 0, PointerInitialPosition = 0, PointerToTravel = 1000;
  std::vector<pf::Ref<pf::Transform>> Bikepositions;

  BikeUpgrade();
  void on_create() override { Instance = this; }

  void ShowBike();
  void ShowChar();
  void Createbikenow();
  // Hides the loading overlay and counts down, one step a second from 1 s on.
  void StartGame();
  void ShowStart();
  void waitingAnim();
  void SendPlayerInfo() {}
};

// The spawn point of the level's bike: spawns it at creation.
class Bikeinstantiationpos : public pf::Copyable<Bikeinstantiationpos> {
 public:
  void on_create() override;
};
