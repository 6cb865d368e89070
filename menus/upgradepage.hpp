// The bike page of the menu scene, and the progress side every scene uses: coin total, owned
// bikes and unlocked levels, kept in the store with no cache so every scene sees the same values.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/ui_graphics.hpp"

class Upgradepage : public pf::Copyable<Upgradepage> {
 public:
  // ---- Store keys.
  inline static const std::string Totalcash = "TotalcashavailableNew";
  inline static const std::string Bikesunlocked = "BikesunlockedNew";
  inline static const std::string Totallevelsunlocked = "TotallevelsunlockedNew";

  // A fresh install owns bike 0 only: one character per bike slot, '1' owned.
  inline static const std::string Defaultbikesunlocked = "1" + std::string(22, '0');

  // ---- Run-only state (survives scene loads, not restarts).
  inline static const int TotalLevels = 20;  // upper bound of the unlocked count
  inline static int Bikeindexvalue = 0;      // the bike chosen on the page, 0-based
  inline static pf::Ref<Upgradepage> Obj;    // the bike page of the loaded menu scene
  inline static bool IsMute = false;         // the page's own sound switch
  // How many bikes the game offers (bike indexes 0 to this - 1): the bike catalogue sets it
  // when it is made. Rewards never name a bike past it, however long the owned-bikes string.
  inline static int OfferedBikes = 1;

  // Writes each missing default (bikes, coins, levels); existing values are kept.
  static void Initializedata();
  // The stored unlocked level count; `missing` when it is absent, not a number or negative.
  static int StoredLevelsunlocked(int missing);
  // The stored coin total in coins; 0 before anything was stored.
  static int CheckCash();
  // Adds Cashvalue coins to the total, whatever its sign; the bike page's label follows.
  // False when the store refused the change (another process holds it): nothing was paid.
  static bool Addcash(int Cashvalue);
  // Takes Cashvalue coins off the total; callers check the balance first, there is no floor.
  // The bike page's label follows. False when the store refused the change.
  static bool Deductcash(int Cashvalue);
  // Marks bike `indexvalue` (0-based) as owned; an index outside the stored string is refused.
  static void Unlockbikenow(int indexvalue);
  // After level `playedLevel` (1-based) was completed or skipped: raises the unlocked count by
  // one when that level was the newest, never past TotalLevels. False when the store refused
  // the change.
  static bool UnlockNextLevel(int playedLevel);

  // The three stat numbers of one bike.
  struct Weapons {
    int Powervalue = 0;
    int Damage = 0;
    int Bullets = 0;
  };

  // ---- The page, set in the scene.
  pf::Ref<pf::Animator> Setanim;         // triggers "Setin" and "Setout"
  pf::Ref<pf::SceneObject> Upgradecam;   // the camera filming the bike models
  pf::Ref<pf::SceneObject> Bikeanim;     // the bike model stand
  pf::Ref<pf::SceneObject> Allweapons;   // parent of the bike models, on while the page is up
  pf::Ref<pf::UiText> Availablecahtext;  // the coin total
  pf::Ref<pf::SceneObject> Soundon;      // face shown while sound is off
  pf::Ref<pf::SceneObject> Soundoff;     // face shown while sound is on
  pf::Color Colorvalue;                  // handed to the menu background

  // The bikes, by bike index; Bikescosts' length sets how far next goes, and every other list
  // needs an entry for each of its indexes.
  std::vector<pf::Ref<pf::SceneObject>> Allguns;  // one model per bike; only the shown one on
  std::vector<int> Bikescosts;                    // coins
  std::vector<Weapons> UpgradeWeapons;
  std::vector<std::string> Allbikenames;
  std::vector<pf::Ref<pf::Texture>> AllHelmets, AllTops, AllBottoms;     // the rider's outfit
  pf::Ref<pf::Renderer> Allhelmetrender, Alltoprender, Allbottomrender;  // the parts wearing it
  pf::Ref<pf::UiText> Bikenametext, _Pricetext, Assignpower, Assigndamage, Assignbullets;
  pf::Ref<pf::SceneObject> Playbutton, Buytbutton, WatchToUnlockBtn;
  pf::Ref<pf::SceneObject> Notenoughcoinstxt;  // shown when the coins do not suffice
  pf::Ref<pf::UiImage> Previousbutton, Nextbutton;
  pf::Ref<pf::ParticleSystem> Upgradeparticle;  // played on every previous or next
  pf::Color col;                                // the colour last given to the arrows

  Upgradepage();

  void on_create() override;
  // Comes up, or hides and hands over to the level selection when the menu was asked for it.
  void on_start() override;

  // Up and down operations of the page.
  void Upgradeup();
  void UpgradeDown();
  void Closepopup();
  void Disablenow();

  // Button handlers.
  void ShowMenunow();
  // Leaves for the level selection at once, without the closing animation.
  void Playbuttonclicked();
  // Back to where the bike page was opened from; before any level was started it only clicks.
  void Backbuttonclicked();
  void Showsettingspage();

  // Shows the bike at Bikeindexvalue: its model, stats, price or "AVAILABLE" and buttons; the
  // rider's outfit and the name follow at the next timed-call pass, once however many refreshes
  // come before it.
  void CheckGuns();
  void Changebikeandcharacterstextures();
  // The arrows: one bike on or back, never past either end; they click and play the particles
  // even there.
  void Nextbuttonclicked();
  void Prevbuttonclicked();
  // Buy: with enough coins the shown bike is owned and its price taken once; short of them only
  // the notice shows.
  void Purchasegunnow();
  // Asks for a rewarded video; watched to its reward, the shown bike is owned without coins.
  void WatchToUnlockNow();
  // Whether bike `index` is owned; a bike past the end of the stored string is not.
  static bool Owned(int index);
  // Writes the coin total into Availablecahtext.
  void CheckCashfunc();

  // The page's own sound switch on IsMute: master volume 1 or 0, and the matching face.
  void CheckSoundStatus();
  void Soundonfunc();
  void Soundofffunc();
};
