// The ad kit's manager on the kept service object: the once-per-run menu load with its loading
// panel, the page-entry ad policy, rewarded videos and their rewards, and the toast.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/ui_graphics.hpp"

// The page being entered, as the pages report it.
enum class PageType {
  Menu = 0,
  LvlSelection = 1,
  Upgrade = 2,
  InGame = 3,
  LC = 4,  // level complete
  LF = 5,  // level fail
  PreLF = 6
};

// The kind of the default video reward.
enum class RewardType {
  WelcomeGift = 0,
  Coins = 1,
  DoubleCoins = 2,
  Resume = 3,
  WatchVideoAgain = 4,
  Gift = 5
};

// Why coins are given.
enum class RewardDescType {
  WelcomeGift = 0,
  WatchVideo = 1,
  Sharing = 2,
  Rating = 3,
  Notification = 4,
  Gift = 5,
  Other = 6
};

// Called once with true when the rewarded video was watched to its reward.
using RewardVideoCallback = std::function<void(bool)>;

class AdManager : public pf::Copyable<AdManager> {
 public:
  // Selects the cross-promotion document.
  enum class GameCategory {
    Driving = 0,
    Simulation,
    Action,
    Racing,
    Casual,
    Tapping,
    Match3,
    Other
  };

  // None when a scene was started without the start-up scene's service object.
  inline static pf::Ref<AdManager> instance;

  // ---- Start-up and menu load.
  pf::Ref<pf::SceneObject> Loading;  // the loading panel
  pf::Ref<pf::UiText> LoadingTxt;
  pf::Ref<pf::UiImage> LoadingBar;  // fill 0..1
  pf::Ref<pf::SceneObject> ParticlesCamera;
  pf::Ref<pf::SceneObject> Upgrades_N_Camera;  // the watch-to-unlock pop-up's showroom
  pf::Ref<pf::SceneObject> ToastObj;
  GameCategory Game_Category = GameCategory::Driving;
  std::string MenuAdUrl;  // set at creation from Game_Category
  // Where the cross-promotion documents live (settings.ini gives it).
  std::string cross_promotion_folder;
  pf::Ref<pf::Sprite> menuAdImg;  // the menu house-ad image, once downloaded
  bool IsMenuLoaded = false;      // the menu load has been started (once per run)
  bool IsMenuAdOpened = false;
  int SessionCount = 0;  // the stored launch count as read at the first frame

  // ---- Page-entry ad policy. Page tables: entry i switches page i on when it equals i + 1.
  std::array<int, 6> AdInPages{1, 0, 0, 4, 0, 6};
  std::array<int, 6> BannerAdInPages{1, 0, 0, 4, 0, 6};
  // Network codes, tried first in turn: 1 ironSource, 2 AdMob, 3 the vendor network.
  std::vector<int> RotationAdsList{1, 2, 3};
  std::vector<int> RotationVideoAdsList{1, 2, 3};
  std::vector<int> RotationBannerAdsList{1, 2, 3};
  int AdIndexAtRAdsList = 0;
  int AdIndexAtVideoRAdsList = 0;
  int AdIndexAtRBannerAdsList = 0;
  int AdDelay = 90;           // least game seconds between two interstitial attempts
  float LastAdShownTime = 0;  // game seconds; -AdDelay at creation
  float LsAdDelay = 0;        // seconds from the page entry to its interstitial
  float UpgradeAdDelay = 0;
  float InGameAdDelay = 0;
  float LcAdDelay = 0;
  float LfAdDelay = 0;
  int IsAdsOn = 0;           // 0 switches interstitials and banners off
  float PopUpDelayTime = 1;  // seconds from a level complete to its rate prompt
  std::vector<int> RatingPopInLevels;
  std::vector<int> GiftPopInLevels;  // cleared at creation
  std::vector<int> WatchToUnlockPopList_LC;
  std::vector<int> WatchToUnlockPopList_LF;
  PageType CurrentPageType = PageType::Menu;
  int CurrentLvlNo = 0;
  // Every page entry of the run, oldest first (what the pages reported; nothing reads it back).
  struct PageEntry {
    PageType page;
    int level;
    int score;
  };
  pf::Fresh<std::vector<PageEntry>> page_entries;
  // Holds interstitials and banners off like a stored "NoAds" "true" (the command line's
  // --no-ads), without writing anything.
  bool no_ads = false;

  // ---- Rewards and toast.
  pf::Fresh<RewardVideoCallback> RewardSuccessEvent;  // the pending callback request
  int VideoRewardCoins = 0;
  RewardType VideoRewardType = RewardType::WelcomeGift;
  pf::Ref<pf::UiText> ToastMsg;
  int WelcomeGiftReward = 0;
  int RewardToWatchAnotherVideo = 0;

  // ---- Remote configuration, cross-promotion and sharing (read by their own services).
  std::string AllCommonUrl;  // the remote configuration document (settings.ini gives it)
  std::vector<int> SharingPopInLevels;
  std::vector<int> GiftBoxCoinsList;  // candidate gift amounts, filled with the gift levels
  int RateCoins = 0;
  int ShareCoins = 0;
  std::string RateDesc;
  std::string ShareDesc;
  std::string ShareUrl;  // settings.ini gives the default; the remote configuration may replace it
  std::vector<std::string> MgImgLinkList;
  std::vector<std::string> MgLinkToList;
  std::vector<pf::Ref<pf::Sprite>> MgImgList;
  std::string MenuAdImgLink;
  std::string MenuAdLinkTo;
  std::string ExitAdImgLink;
  std::string ExitAdLinkTo;
  pf::Ref<pf::Sprite> ExitAdImg;
  float menuAdDelay = 1;  // seconds the menu house-ad page waits before its image

  AdManager();

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_start() override;

  // ---- Start-up.
  void LoadFirstScene();
  // Waits waitTime game seconds, then starts the menu load unless it has been started. Run it on
  // the ad manager. IsFromXml has no effect.
  pf::Routine OpenMenuScene(float waitTime, bool IsFromXml);
  pf::Routine LoadScene();
  void OnSceneLoaded(const pf::SceneInfo& scene);
  void DisableParticlesCamera();
  void EnableParticlesCamera();
  // "Loading " and the whole percentage of a 0..1 progress, truncated ("Loading 45%" at 0.457).
  static std::string LoadingText(float progress);

  // ---- Page-entry policy.
  void RunActions(PageType page, int level, int score);
  void RequestAd();
  void RequestAdWithDelay();
  void ShowAd();
  void ShowBannerAd();
  void hideBannerAd();
  void RequestRewardVideo();
  // An interstitial is over (or none was shown): the page's after-ad pop-up checks.
  void AfterAdClose();
  void SetInitialAdIndex();
  void setNextInterstitialAdIndex();
  void setNextVideoAdIndex();
  void setNextBannerAdIndex();
  bool isWifi_OR_Data_Availble() const;
  void ShowRatePopUp();
  void ShowSharePopUp();
  void CheckNDisplayReopenPopups() {}
  // "UpgradeUnlockedA" in the store.
  static int UpgradeUnlocked();
  static void UpgradeUnlocked(int value);

  // ---- Rewards.
  void ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback);
  void ShowRewardVideo(int coins, RewardType type);
  void VideoWatchedSuccessfully(bool isRewarded);
  // Pays coins after waitTime game seconds, also when the asking page has gone. Run it on the
  // ad manager.
  pf::Routine AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc);
  void ShowToast(const std::string& msg);
  // What a toast says when a payment, purchase or unlock was not saved: another copy of the
  // game holds the save.
  static constexpr const char* k_not_saved_toast = "Not saved: the game is open elsewhere";
  // A gift box's coins: an entry of GiftBoxCoinsList drawn at random; 0 when it is empty.
  int DrawGiftBoxCoins() const;

  // ---- Sharing, follow links and the store page (services/ad_manager_social.cpp). The
  // addresses and the application id are the deployment's (settings.ini gives them); only https
  // pages (and the store's market: link) open.
  std::string ApplicationId;
  std::string YoutubeUrl;
  std::string TwitterUrl;
  std::string FacebookUrl;
  std::string InstagramUrl;
  std::string MoreGamesUrl;
  std::string PrivacyUrl;

  // "market://details?id=" and the application id.
  std::string StorePageUrl() const;
  // Shares ShareUrl through the bridge; false when the bridge failed (reported; nothing paid).
  // A reward of 1 or more is paid 2 s later.
  bool FacebookShare(int rewardCoins);
  bool ShareIT();
  // Each opens its page, stores its "...Used" flag and pays a reward of 1 or more 2 s later.
  void YoutubeSubscribe(int rewardCoins);
  void TwitterFollow(int rewardCoins);
  void FBLike(int rewardCoins);
  void InstagramFollow(int rewardCoins);
  void ShowMoreGames();
  void PrivayPolicyClick();
  void ShowSocialBtns();
  void HideSocialBtns();
  // Game-service entry points: this build has no game service.
  void ShowLeaderBoards() {}
  void ShowAchievements() {}
  void UnlockAchievements(int /*level*/) {}
  void SubmitScore(int /*score*/) {}

 private:
  bool ads_blocked() const;
  void InitValues();
  void banner_for(bool page_on);
  void CheckAndDisplayPopUp(int level);
  void CheckAndDisplayLCpopUp();
  void CheckAndDisplayLFpopUp();
  void open_watch_to_unlock();
  // A video is still showing: a new request would take over its answer.
  bool refuse_video_request() const;
  void show_reward_video();

  pf::Fresh<int> loaded_sub_;  // 0 when not subscribed
};
