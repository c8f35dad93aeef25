#pragma once

// The persistent game manager: the one object that lives for the whole run.
// Its statics are the game-wide shared state every subsystem reads.
//
// Sections of this header:
//   scenes and clock constants
//   shared state (save record, clock, queue, screen)
//   game clock, darkness, fatigue, level progress, aspect   (GameClock.cpp, Fatigue.cpp)
//   message queue, pictures, name labels, screen changes    (MessageQueue.cpp, Sprites.cpp,
//                                                            NameLabels.cpp)
//   scenes and music                                        (GameManager.cpp, BackgroundMusic.cpp)
//   text lookup and label writer                            (text/GameManagerText.cpp)
//   the instance: scene settings, state machine, releases   (GameManager.cpp)
//
// Pictures and music clips are named assets: a picture is the name the
// renderer draws, "" for none.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Async.h"
#include "engine/Geometry.h"
#include "engine/InstanceSlot.h"
#include "engine/Media.h"
#include "engine/Object.h"
#include "engine/Sequence.h"
#include "engine/Ui.h"
#include "model/ConfigData.h"
#include "model/GameMessage.h"
#include "model/Quest.h"

class GameManager : public engine::Behaviour {
 public:
  // ---- scenes and clock constants
  static constexpr std::string_view SCENE_MENU = "1_Menu";
  static constexpr std::string_view SCENE_FISHING_BASE = "2_FishingBase";
  static constexpr std::string_view SCENE_FISHING_PLACE = "3_FishingPlace";
  static constexpr std::string_view SCENE_HOME = "3_Home";
  static constexpr std::string_view SCENE_MARKET = "3_Market";
  static constexpr std::string_view SCENE_SHOP = "3_Shop";
  static constexpr std::string_view SCENE_MAP = "3_Map";

  // Stays and soup effects count a game day as 6172 real seconds and show the
  // time left in game hours of 1800/7 s (single precision); the game clock
  // itself steps by 6171 and 257.
  static constexpr int SECONDS_ONE_GAME_DAY = 6172;
  static constexpr float SECONDS_ONE_GAME_HOUR = 257.142853f;
  static constexpr int CLOCK_SECONDS_GAME_DAY = 6171;
  static constexpr int CLOCK_SECONDS_GAME_HOUR = 257;

  enum class SceneState : int { Reset = 0, Preload, Load, Unload, Postload, Ready, Run, Count };
  enum class ScreenAspect : int { Wide = 0, Normal, Tall, ExtraTall };

  // ---- shared state
  static ConfigData gUserData;
  // Unscaled real seconds since start at the last save.
  static float lastSaveTime;
  // Set whenever a save record has been read, so owned gear names are refilled.
  static bool bNeedToUpdateLabels;

  // The game clock: hour 0 to 23, weekday 1 (Monday) to 7 (0 before the first
  // tick), the ten-minute part of the minutes ("" before the first tick).
  inline static int iGameHours = 0;
  inline static int iGameDayOfWeek = 0;
  inline static std::string sGameMinutes;
  inline static bool bIsNightNow = false;

  // Screen height divided by width, in pixels.
  static inline float fScreenRatio = 0;
  static inline ScreenAspect screenAspect = ScreenAspect::Wide;
  // The quest offers, one per location in id order; memory only.
  static inline std::vector<Quest> QuestList;
  // Which screen asked for the last rewarded video (the advert layer's flag).
  static inline bool bLastRewardVideoFromShop = false;
  // The player's log of short messages, newest first; memory only.
  static inline std::vector<GameMessage> glMessage;
  // Real seconds since start at the last completed scene load.
  static inline float SceneLoadedTime = 0;

  // ---- game clock, darkness, fatigue and level progress
  // The clock tick: reads the device's local time of day.
  static void SetGameDateTime();
  // The clock tick for a local time of day of `secondsOfDay` (0 to 86399).
  static void SetGameDateTimeAt(int secondsOfDay);
  static std::string GetGameTime(bool bWithDay, bool bShort);
  // Opacity of the night shade, 0 to 0.75.
  static float GetDarkness();
  // The fatigue tick: only at the fishing place with a rod out, outside the tutorial.
  static void UpdateUserTiredness();
  // Percent of the current level already earned.
  static int GetExpLineWidth();
  // The aspect class of a rectangle's longer side over its shorter one.
  static ScreenAspect AspectOf(float width, float height);
  static std::string_view AspectName(ScreenAspect aspect);

  // ---- message queue, pictures and name labels
  // Queues an already translated text, stamped with the game time; in the
  // fishing place and the shop also shows it on the player panel.
  static void CreateMessage(const std::string& text);

  // Pictures of catalog items by 1-based catalog id; an id outside the table
  // throws std::out_of_range.
  static const std::string& GetFishSprite(int id);
  static const std::string& GetBaitSprite(int id);
  static const std::string& GetPrikormSprite(int id);
  static const std::string& GetLureSprite(int id);
  static const std::string& GetRodSprite(int id);
  static const std::string& GetReelSprite(int id);
  static const std::string& GetChairSprite(int id);
  static const std::string& GetBusketSprite(int id);
  static const std::string& GetTransportSprite(int id);
  // A single picture by the name of the member that holds it; "" for any other name.
  static std::string GetSpriteByName(std::string_view name);
  // Destroys the first active scene object of exactly that name, if any.
  static void FindAndRemove(std::string_view objectName);

  // Timer: starts the name-label refresh once a save record has been read.
  void CheckNameLabelsUpdate();
  void UpdateNameLabels();
  // Refills the display names of the owned gear from the catalogs.
  static void RefreshNameLabels();
  void HandleScreenOrSafeAreaChanged();

  // ---- scenes
  static void SwitchScene(const std::string& nextSceneName);
  // The target scene: the name asked for last, which may still be loading.
  static std::string GetCurrentSceneName();
  // Chooses and plays the background music for the target scene.
  static void UpdateBackgroundMusic();
  // The quest-offer timer's body ("UpdateQuestList"): rebuilds the offers.
  static void UpdateQuestList();

  // ---- text lookup
  // The text of a translation key in the current language.
  // Takes a view, so a key written as a literal is looked up without a copy.
  static const std::string& GetTranslate(std::string_view key);

  // ---- Label writer (defined in text/GameManagerText.cpp) ----
  // Writes a finished text into a label pair (plain label, right-to-left
  // label; either may be missing), showing the one the current language needs
  // in its regular or bold font and hiding the other.
  static void LocalizeUniversal(engine::Label* text, engine::Label* rtlText,
                                const std::string& localizedText, bool is_bold);
  // Gives back `text` and changes nothing.
  static engine::Label* Localize(engine::Label* text, const std::string& key, bool is_bold,
                                 const std::map<std::string, std::string>& replacements,
                                 const std::string& string_only);
  // The label writer's fonts, by name; never changed by the game.
  inline static std::string fontDefault = "Default";
  inline static std::string fontDefaultBold = "DefaultBold";
  inline static std::string fontHindi = "Hindi";
  inline static std::string fontHindiBold = "HindiBold";
  inline static std::string fontThai = "Thai";
  inline static std::string fontThaiBold = "ThaiBold";
  inline static std::string fontArab = "Arab";
  inline static std::string fontArabBold = "ArabBold";
  inline static std::string fontIvrit = "Ivrit";
  inline static std::string fontIvritBold = "IvritBold";
  // ---- end of label writer ----

  // ---- the instance
  using UpdateDelegate = void (GameManager::*)();

  static inline engine::InstanceSlot<GameManager> Instance;

  // Fills the picture tables with one picture name per catalog row.
  GameManager();

  // Scene settings: element id - 1 is the picture of catalog id `id`.
  std::vector<std::string> aImgFish, aImgNazhivka, aImgPrikorm, aImgRod, aImgReel, aImgLure, aImgChair,
      aImgBusket, aImgTransport;
  std::string sMoney = "sMoney";
  std::string sFeeder = "sFeeder";
  std::string sDepthmeter = "sDepthmeter";
  std::string sKlima = "sKlima";
  std::string sSPower = "sSPower";
  std::string sSExp = "sSExp";
  std::string sSLuck = "sSLuck";
  std::string sSBodrost = "sSBodrost";
  std::string sSAccuracy = "sSAccuracy";
  std::string sRepairKit = "sRepairKit";
  std::string sTickets = "sTickets";
  // Music by slot: 0 menu and fishing place by day, 1 base, 2 market, 3 home,
  // 4 shop, 5 map, 6 menu and fishing place at night.
  std::array<std::string, 7> aBackgroundsMusics = {"MusicDay",  "MusicBase", "MusicMarket", "MusicHome",
                                                   "MusicShop", "MusicMap",  "MusicNight"};
  static constexpr float kMusicVolume = 1.0f;
  static constexpr float kQuietMusicVolume = 0.3f;

  // The scene loaded last ("" before the first load completes) and the target.
  std::string currentSceneName;
  std::string nextSceneName;
  engine::AsyncOperation sceneLoadTask;
  SceneState sceneState = SceneState::Reset;
  std::vector<UpdateDelegate> updateDelegates;
  engine::SequenceHandle _delayedUnloadCo;
  bool isCleaningMemory = false;
  engine::Rect _lastSafeAreaCached{};
  ScreenAspect _lastAspectCached = ScreenAspect::Wide;
  bool _isRefreshingUi = false;

  // The music source on this object.
  engine::AudioSource& MusicSource() const { return *music_; }
  // How often the screen-change refresh rebuilt the canvases' layout.
  int LayoutRebuildCount() const { return layoutRebuilds_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnLowMemory() override;

 private:
  void UpdateSceneReset();
  void UpdateScenePreload();
  void UpdateSceneLoad();
  void UpdateSceneUnload();
  void UpdateScenePostload();
  void UpdateSceneReady();
  void UpdateSceneRun();
  void UpdateAds();
  void HandleBackKey();
  void PlayMusicForTarget();

  engine::Sequence InitAsync();
  engine::Sequence StampFirstSceneLoaded();
  engine::Sequence DelayedUnload();
  engine::Sequence ReleaseUnusedAssets(bool logged);
  engine::Sequence NameLabelsAfterDelay();
  engine::Sequence RefreshScreenLayout();

  engine::AudioSource* music_ = nullptr;
  // The scene Preload started to load; Postload makes it current, so a switch
  // asked for during the load is seen by Run and loaded next.
  std::string loadingSceneName_;
  bool registered_ = false;
  int layoutRebuilds_ = 0;
};
