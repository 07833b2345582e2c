#pragma once
// The root clip of the game. Its eight frames are the screens; every piece of game state for the whole run
// is a field of this one object, and every screen's logic is an operation of it. The operations are
// defined next to the subsystem they belong to (shell/, makeover/, ...); this header is the one place that
// lists them all.
#include "BuildSettings.h"
#include "makeover/DollRecords.h"
#include "platform/display/Clip.h"
#include "platform/display/Filters.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/time/TimerQueue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tav {
class AdColonyEvent;
class AdColonyExtension;
class AdMobEvent;
class AdMobExtension;
class Event;
class IOErrorEvent;
class KeyEvent;
class MouseEvent;
class SaveRequest;
class WebLoader;
} // namespace tav

namespace tav::game {

/// A clip carrying a numeric tag (the brush the player carries on the makeup screen).
class TaggedClip : public Clip {
    TAV_CLASS(TaggedClip, tav::Clip, "shell")

  public:
    int id = 0;
};

class GameRoot : public Clip {
    TAV_CLASS(GameRoot, tav::Clip, "shell")

  public:
    /// The loop count that makes the music loop for ever (the largest 32-bit signed integer).
    static constexpr int MUSIC_LOOPS = 2147483647;
    static constexpr double MUSIC_VOLUME = 0.3;
    /// The deferrals of the start page and the level select, in ms.
    static constexpr std::int64_t AFTER_HANDLER_MS = 1;
    static constexpr std::int64_t ARM_MUTE_MS = 10;
    static constexpr std::int64_t LEVEL_PRESS_DELAY_MS = 250;
    static constexpr std::int64_t SLIDESHOW_INTERVAL_MS = 2000;

    GameRoot();
    ~GameRoot() override;

    // --- Start-up, screen machine and per-screen wiring (shell/ScreenMachine.cpp, shell/StartPage.cpp) ---
    /// The one way a screen moves on.
    void Levelupfun();
    void Levelupfun1();
    /// The transition animation reached its last frame: the new screen goes live.
    void tweedsfun();
    void addlistFun();
    /// Starts the title animation and shows the mute button's sound-on look.
    void ddfun1();

    // --- Music, sound effects and mute (shell/Music.cpp) ---
    /// Starts the music from its beginning, looping, at the music volume.
    void hgihjkgh();
    /// Arms the mute button.
    void stnfun();
    void muteSound(MouseEvent& e);
    void muteFunction();
    /// Plays the library sound `name` once at full volume, unless muted.
    void clpSound(const std::string& name);

    // --- Title, story and level select (shell/TitleScreen.cpp, shell/LevelSelect.cpp) ---
    void dressChangeFun();
    void playFun();
    void stnbtnfun1(MouseEvent& e);
    void unlockFun();
    void levelAccessFun();
    void levelselectedFun(MouseEvent& e);
    void levelselectedoverFun(MouseEvent& e);
    void levelselectedoutFun(MouseEvent& e);

    // --- Makeup screen: tools and colour panel, brush painting, finishing (makeover/Makeup*.cpp) ---
    void enterMakeupScreen();
    void addmakeUpFun();
    void lisitmfun();
    void faccdwnfun(MouseEvent& e);
    void faccovrfun(MouseEvent& e);
    void faccoutfun(MouseEvent& e);
    void objovrffun(MouseEvent& e);
    void objoutffun(MouseEvent& e);
    void rstbtnfuny(MouseEvent& e);
    /// Colour choice, tools 1 to 6 (eye shadow, eyelashes, rouge, lips, eyeliner, eyebrows).
    void eshadsfunyt(MouseEvent& e);
    void elashsfunyt(MouseEvent& e);
    void rougefunyt(MouseEvent& e);
    void slipsfunyt(MouseEvent& e);
    void elinfunyt(MouseEvent& e);
    void ebrofunyt(MouseEvent& e);
    /// Hides the carried brush over the controls, shows it elsewhere.
    void mvnsdfunyt(MouseEvent& e);
    void brush1dwnfun(MouseEvent& e);
    void brush2dwnfun(MouseEvent& e);
    void brush3dwnfun(MouseEvent& e);
    void brush4dwnfun(MouseEvent& e);
    void brush5dwnfun(MouseEvent& e);
    void brush6dwnfun(MouseEvent& e);
    /// Painting, tools 1 to 6, on every pointer move while the brush is held down.
    void hfjklfjfjjfkjfkofkflk(MouseEvent& e);
    void ghhfhfhfgfgfgfgfgfg(MouseEvent& e);
    void dgfgrgfgfgfgfgfgfgf(MouseEvent& e);
    void kjshdjhsjdhskjrgr(MouseEvent& e);
    void djfdhkjhfdjdjjdkkdkdld(MouseEvent& e);
    void ffjftujvkfvffjfjj(MouseEvent& e);
    /// The pointer went up while painting.
    void fjhdehfdhfhdjdd(MouseEvent& e);
    void finishMakeUpFun(MouseEvent& e);
    /// Replays the current doll's makeup onto the wardrobe's face.
    void makeupShowFun();

    // --- Wardrobe screen (dressup/) ---
    void enterWardrobeScreen();
    /// Wires the items of the page the panel shows, then the selection glows.
    void addDressUpFun();
    void panelNavFun1(MouseEvent& e);
    void panelNavFun2(MouseEvent& e);
    /// Chooses or un-chooses the pressed item.
    void changeFun1(MouseEvent& e);
    void overFun1(MouseEvent& e);
    void outFun1(MouseEvent& e);
    /// The selection glows of the page the panel shows.
    void normalGlowFun();
    void defaultPositionFun();
    void dressUpFinishFun(MouseEvent& e);

    // --- Camera screen, show page and saving the picture (photo/) ---
    void enterCameraScreen();
    void cameraTakenFun(MouseEvent& e);
    /// The flash reached its last frame: the next button is offered.
    void calFlashFinFun();
    void finishFun2(MouseEvent& e);
    void enterShowPage();
    /// Dresses and makes up the show page's doll as doll number initialCount + 1.
    void showIndollFun();
    void changeFunInDoll1(MouseEvent& e);
    void changeFunInDoll2(MouseEvent& e);
    void fun19(MouseEvent& e);
    void saveImage(MouseEvent& e);

    // --- Ads (ads/AdSettings.cpp, ads/BannerControl.cpp, ads/AdOperations.cpp, ads/VideoAds.cpp) ---
    /// Fetches the ad settings once; the reply, or the failure, runs adStartSequence().
    void phpcall();
    void onLoaderComplete(Event& e);
    /// The reply handling itself, for any bytes.
    void onLoaderComplete(std::string_view replyText);
    void onERR(IOErrorEvent& e);
    /// Initialises the banner network, registers its events, starts the rotation and asks for the banner.
    void adStartSequence();
    void showSmartBanner();
    /// One turn of the rotation: an interstitial or a video, alternating while videos are available.
    void helloFun();
    void onFailedReceiveAd(AdMobEvent& e);
    void onReceiveAd(AdMobEvent& e);
    void onScreenPresented(AdMobEvent& e);
    void onScreenDismissed(AdMobEvent& e);
    void onLeaveApplication(AdMobEvent& e);
    /// Writes "[AdMobExample] " + text to the debug log.
    void log(const std::string& text);
    // Offered, and not called by the game's course.
    void showAdTopLeft();
    void showAdTopRight();
    void showAdBottomCenter();
    void refreshAd();
    void toggleAdVisibility();
    void showInterstitialAd(const std::string& id);
    void preloadInterstitialAd();
    void showPendingInterstitial();
    void destroyAd();
    /// Makes and configures the video network, before the ad settings are requested.
    void setUpVideoAds();
    void handleAdStart(AdColonyEvent& e);
    void handleAdFinish(AdColonyEvent& e);
    void handleAdAvailabilityChange(AdColonyEvent& e);

    // --- Shell state ---
    std::int32_t thumbCount = 0; ///< the show page's thumbnail alternation; lasts for the run
    double level = 1;            ///< 1: the level select leads to the makeup; 2: to the wardrobe
    bool pauseSound = false;     ///< sound effects muted
    std::int32_t i = 0;          ///< loop counters shared by the handlers
    std::int32_t j = 0;
    std::int32_t sno = 0;              ///< number taken from the name of the control last picked
    std::int32_t innerLevel = 1;       ///< the doll being made over, 1 to 5; 6 after the fifth photo
    GlowFilter glow1;                  ///< highlight shared by the makeup and wardrobe screens
    std::int32_t dollChangeCount = 0;  ///< the title slideshow's next step, 0 to 10
    TimerId changeId = 0;              ///< the title slideshow's timer
    std::shared_ptr<TaggedClip> dummc; ///< the brush the player carries on the makeup screen

    // --- Doll records and working selections ---
    MakeUpFrames dummyArray;   ///< the makeup screen's face, frame by frame
    DollRecords dollRecords;   ///< indexed by innerLevel
    DressRecord dressupArray1; ///< the wardrobe's working outfit

    // --- Makeup screen ---
    bool g1 = false;            ///< the carried brush is held down
    std::int32_t numcount = 0;  ///< lip pieces revealed
    std::int32_t numcount1 = 0; ///< rouge cheeks filled
    std::int32_t numcount2 = 0; ///< eyelash pieces revealed
    std::int32_t numcount4 = 0; ///< eye-shadow pieces revealed
    std::int32_t numcount5 = 0; ///< eyeliner pieces revealed
    std::int32_t numcount7 = 0; ///< eyebrow pieces revealed

    // --- Wardrobe screen ---
    std::int32_t tempNo1 = 0;     ///< the page the panel is sent to while paging
    std::shared_ptr<Clip> Glitr1; ///< the sparkle made last

    // --- Show page and saving ---
    std::int32_t initialCount = 0;     ///< the doll on show, 0 to 4
    std::shared_ptr<SaveRequest> file; ///< the save of the picture last asked for

    // --- Music ---
    std::shared_ptr<SoundChannel> subSoundChannel; ///< the effect started last
    SoundTransform bgTransform{MUSIC_VOLUME};
    std::optional<Sound> bgSndObj;
    std::shared_ptr<SoundChannel> bgChannel;

    // --- Ads ---
    /// The network the next rotation turn tries first: "admob" (an interstitial) or "adcol" (a video).
    std::string interflg = "admob";
    TimerId myInterval = 0;   ///< the rotation's repeating timer; never cancelled
    bool adIsVisible = false; ///< the banner visibility toggleAdVisibility last asked for
    /// The video network, made once at start-up. (One per root rather than class-wide, so that runs in one
    /// process stay apart.)
    std::shared_ptr<AdColonyExtension> AdColony;
    std::shared_ptr<AdMobExtension> admob; ///< the banner network, from the ad start sequence on
    std::string cur_app_id, cur_video_zone, cur_v4vc_zone; ///< the video identifiers in force

    // --- Children the screens place, found by instance name (null when the frame does not place them) ---
    Clip* transitionClip() const; ///< the `txt` of `leveluppans`
    Clip* muteButton() const;
    Clip* childClip(std::string_view name) const;

    /// Runs `fn` on this root `ms` later (a one-shot timer that does nothing once the root is gone).
    TimerId callLater(std::int64_t ms, void (GameRoot::*fn)());
    TimerId callEvery(std::int64_t ms, void (GameRoot::*fn)());

  protected:
    void construct() override;

  private:
    // --- Ad settings and video identifiers ---
    std::string glob_ban_id, glob_int_id, glob_time_val; ///< fetched at start-up, or the built-in fallbacks
    // The two platforms share the app and the video zone; their rewarded-video zones differ.
    std::string ios_app_id = settings::ADCOLONY_APP_ID;
    std::string android_app_id = settings::ADCOLONY_APP_ID;
    std::string ios_video_zone = settings::ADCOLONY_VIDEO_ZONE;
    std::string android_video_zone = settings::ADCOLONY_VIDEO_ZONE;
    std::string ios_v4vc_zone = settings::ADCOLONY_IOS_V4VC_ZONE;
    std::string android_v4vc_zone = settings::ADCOLONY_ANDROID_V4VC_ZONE;
    std::shared_ptr<WebLoader> adSettingsLoader;

    void registerFrameScripts();
    void enterStartPage();
    void onKeyDown(KeyEvent& e);
};

/// The game root that `object` is shown under, or null (for clips that call back into the root).
GameRoot* gameRootOf(const DisplayObject& object);

} // namespace tav::game
