#pragma once
// The base of the promotion clips placed on the screens. Each arms one control (its child `logo3`, or the
// whole clip) with a click handler, at its frame 1 or 1 ms after it, and on a click plays the click sound
// (or nothing) and follows its link. Nothing a promotion clip does changes the game's screen.
#include "platform/display/Clip.h"

#include <string>

namespace tav {
class MouseEvent;
}

namespace tav::promo {

class PromoClip : public Clip {
    TAV_CLASS(PromoClip, tav::Clip, "promo")

  public:
    /// The child that takes the clicks, where the control is not the whole clip.
    static constexpr const char* CONTROL_NAME = "logo3";
    /// The deferral of the thumbnail panels' arming, in ms.
    static constexpr std::int64_t DEFERRED_ARMING_MS = 1;

    /// True once the control answers clicks.
    bool armed() const { return _armed; }

  protected:
    enum class Control { Logo3, WholeClip };
    enum class Arming { AtFirstFrame, AfterFirstFrame };
    enum class ClickSound { Clk, None };

    PromoClip(Control control, Arming arming, ClickSound sound);

    /// The link a click builds (at the moment of the click). Followed through the link gateway unless
    /// follow() is overridden.
    virtual std::string link() const { return {}; }
    /// Hands link() to the gateway in a new window.
    virtual void follow();

    void construct() override;

  private:
    void arm();
    void onClick(MouseEvent& e);
    Container* control();

    Control _control;
    Arming _arming;
    ClickSound _sound;
    bool _armed = false;
};

} // namespace tav::promo
