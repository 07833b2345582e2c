#pragma once
// One screen of a framework game: it wires its standard buttons, keeps them disabled until the transition
// into it is reported done, raises game events for the game's screen driver and sends the player to
// outside pages.
#include "framework/buttons/IButtonHandler.h"
#include "framework/entity/ZonedEntity.h"
#include "framework/events/game_event/GameEvent.h"
#include "framework/util/CacheAsBitmap.h"

#include <memory>
#include <optional>
#include <string>

namespace tav::fw {

class GameData;

/// Placed on a frame of its parent's timeline. At construction it wires its direct children named
/// back_button, facebook_button, more_games_button, logo_button, orvo_logo_button, next_button and
/// replay_button (back, next and replay click once only), listens for TRANSITION game events on its
/// parent and takes the game data from Globals.
///
/// It raises at most one EVENT_GAME_UNIT_DONE in its life: goNext, goBack and goReplay set
/// `outgoing_lock` and disable the buttons for good. Outside pages go through the link gateway; when it
/// answers false the click is logged with the unit's `game_zone`.
class Unit : public ZonedEntity, public IButtonHandler {
    TAV_CLASS(Unit, tav::fw::ZonedEntity, "framework.units")

  public:
    static constexpr const char* FACEBOOK_BUTTON = "facebook_button";
    static constexpr const char* MORE_GAMES_BUTTON = "more_games_button";
    static constexpr const char* LOGO_NAME = "logo_button";
    static constexpr const char* ORVO_LOGO_NAME = "orvo_logo_button";
    static constexpr const char* BACK_BUTTON = "back_button";
    static constexpr const char* NEXT_BUTTON = "next_button";
    static constexpr const char* REPLAY_BUTTON = "replay_button";
    static constexpr bool DEFAULT_DISABLE_BUTTONS_BEFORE_TRANS_DONE = true;
    static constexpr bool DEFAULT_STOP_EXISTING_SOUNDS_ON_INIT = false;

    Unit() = default;

    /// The transition to use when leaving, unless a call names another.
    std::string transition;
    /// The label of the parent's timeline to go to next, unless a call names another.
    std::string next_frame;

    /// clickBack for a BackButton, clickNext for a NextButton, clickReplay for a ReplayButton, none else.
    Function getHandler(BaseButton& button) override;
    /// The game data taken from Globals at construction; null when none was registered.
    const std::shared_ptr<GameData>& game_data() const { return _game_data; }
    bool outgoingLocked() const { return outgoing_lock; }
    bool transitionIsDone() const { return transition_done; }
    const std::string& zone() const { return game_zone; }

  protected:
    void setDefaults() override;
    void construct() override;
    void create() override;
    void childrenCreated() override;
    void destroy() override;
    /// Called at each creation.
    virtual void init() {}
    /// Called when the transition into the unit is done.
    virtual void transitionDone() {}

    /// Asks to move on to the frame (default: next_frame) with the transition (default: transition).
    void goNext(std::string nextFrame = {}, std::string transitionName = {});
    /// Asks to go back `count` units (0 counts as 1).
    void goBack(unsigned count = 1, std::string transitionName = {});
    /// goNext with the label of the parent's current frame.
    void goReplay(std::string transitionName = {});
    void save(const std::shared_ptr<DisplayObject>& clip, std::optional<Rect> rect = std::nullopt);
    void print(const std::shared_ptr<DisplayObject>& clip);
    /// Dispatches a bubbling GameEvent of the type on the unit.
    void throwEvent(const std::string& type, std::shared_ptr<GameEventParameter> params = nullptr);
    /// Listens on the unit's parent (through listenWhileVisible); no parent, no listening.
    void listenEvent(const std::string& type, const Listener& listener);
    std::shared_ptr<GameEventUnitDoneParameter> buildUnitDoneEventParam(const std::string& type,
                                                                        const std::string& transitionName);

    void navigateFacebook();
    void navigateMoreGames();
    void navigateLogo();
    void navigateOrvoLogo();
    // Click functions: any arguments.
    void clickFacebook(Args) { navigateFacebook(); }
    void clickMoreGames(Args) { navigateMoreGames(); }
    void clickLogo(Args) { navigateLogo(); }
    void clickOrvoLogo(Args) { navigateOrvoLogo(); }
    void clickNext(Args) { goNext(); }
    void clickReplay(Args) { goReplay(); }
    void clickBack(Args) { goBack(); }

    void disableButtons() { setButtonsEnabled(false); }
    void enableButtons() { setButtonsEnabled(true); }

    std::optional<CacheAsBitmap> cache_as_bitmap;
    bool disable_buttons_before_trans_done = DEFAULT_DISABLE_BUTTONS_BEFORE_TRANS_DONE;
    bool stop_existing_sounds_on_init = DEFAULT_STOP_EXISTING_SOUNDS_ON_INIT;
    std::shared_ptr<GameData> _game_data;
    bool outgoing_lock = false;
    bool transition_done = false;

  private:
    void setButtonsEnabled(bool value);
    void onTransition(GameEvent& e);
    void onAddedFirst(Event& e);
    Value afterTransitionDone(Args);
    Function handler(void (Unit::*method)(Args), const char* name);
};

} // namespace tav::fw
