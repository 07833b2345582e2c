#pragma once
// The functionality that turns an item into a button: press, release, roll-over and roll-out; normal,
// roll and click looks by frame or by scaling; click and hover sounds; one-click buttons; the zone it sits
// in.
#include "framework/items/ItemFunctionality.h"
#include "platform/events/MouseEvent.h"

#include <string>

namespace tav::fw {

/// Callbacks (CB_TYPE_CLICK, CB_TYPE_ROLL_OVER, CB_TYPE_ROLL_OUT) receive the item and the mouse event
/// that caused them (a copy, EventValue). The click sound and the hover sound are the first callbacks of
/// their types, so click functions run after the click sound has started.
///
/// A release clicks when a press is pending and either the button still shows its click state or the
/// pointer left it exactly once since the press (and came back). On a mobile platform hovering does
/// nothing. Looks: the roll state shows frame 2 (scaling by roll_scale_factor for items of fewer than 2
/// frames) when roll_over_state_active; the click state frame 3 (or click_scale_factor below 3 frames)
/// when click_state_active; scaling always starts from the item's own recorded scale, which the normal
/// state puts back.
class IFButton : public ItemFunctionality {
    TAV_OBJECT_CLASS(IFButton, tav::fw::ItemFunctionality, "framework.items.functionalities")

  public:
    static constexpr const char* CB_TYPE_CLICK = "CB_TYPE_CLICK";
    static constexpr const char* CB_TYPE_ROLL_OVER = "CB_TYPE_ROLL_OVER";
    static constexpr const char* CB_TYPE_ROLL_OUT = "CB_TYPE_ROLL_OUT";
    static constexpr const char* TYPE = "click";
    static constexpr int NORMAL_FRAME = 1;
    static constexpr int ROLL_FRAME = 2;
    static constexpr int CLICK_FRAME = 3;
    static constexpr double ROLL_SCALE_FACTOR = 1.1;
    static constexpr double CLICK_SCALE_FACTOR = 0.9;
    static constexpr const char* STATE_NORMAL = "STATE_NORMAL";
    static constexpr const char* STATE_ROLL = "STATE_ROLL";
    static constexpr const char* STATE_CLICK = "STATE_CLICK";

    IFButton();

    void activate() override;
    void deActivate() override;

    bool enabled() const { return _enabled; }
    /// The item's hand cursor and mouse input follow; disabling returns to the normal state.
    void set_enabled(bool value);
    bool one_time() const { return _one_time; }
    void set_one_time(bool value) { _one_time = value; }
    const std::string& click_sound() const { return _click_sound; }
    /// Only a name the sound manager has registered; otherwise a warning and the name stays.
    void set_click_sound(const std::string& name);
    const std::string& hover_sound() const { return _hover_sound; }
    void set_hover_sound(const std::string& name);
    bool set_hover() const { return _set_hover; }
    void set_set_hover(bool value) { _set_hover = value; }
    const std::string& zone() const { return _zone; }
    bool roll_over_state_active() const { return _roll_over_state_active; }
    void set_roll_over_state_active(bool value) { _roll_over_state_active = value; }
    bool click_state_active() const { return _click_state_active; }
    void set_click_state_active(bool value) { _click_state_active = value; }
    double roll_scale_factor() const { return _roll_scale_factor; }
    void set_roll_scale_factor(double value) { _roll_scale_factor = value; }
    double click_scale_factor() const { return _click_scale_factor; }
    void set_click_scale_factor(double value) { _click_scale_factor = value; }

    const std::string& state() const { return _state; }
    bool inside() const { return _inside; }
    bool hasPendingPress() const { return !_mouse_down_event.isNullish(); }

  private:
    void onMouse(MouseEvent& e);
    void click(const Value& event);
    void changeState(const std::string& state);
    void scaleBy(double factor);
    void testPointer();
    void askZone();
    Value queryZone(Args);
    Value playClickSound(Args);
    Value playHoverSound(Args);
    bool handlesHover() const;

    std::string _state;
    bool _enabled = true;
    bool _one_time = false;
    bool _set_hover = true;
    bool _roll_over_state_active = false;
    bool _click_state_active = false;
    double _roll_scale_factor = ROLL_SCALE_FACTOR;
    double _click_scale_factor = CLICK_SCALE_FACTOR;
    std::string _click_sound;
    std::string _hover_sound;
    std::string _zone;
    bool _inside = false;
    Value _mouse_down_event; ///< a copy of the pending press
    unsigned _roll_out_counter = 0;
    double _scaleX_orig = 0;
    double _scaleY_orig = 0;
    bool _scaled = false;
};

} // namespace tav::fw
