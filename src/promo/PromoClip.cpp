/*
 * Gives the promotion clips their shared behaviour: the frame 1 script arms the control, at once
 * or through a timer, and a click then plays the optional sound and calls the virtual follow().
 */
#include "promo/PromoClip.h"

#include "platform/Runtime.h"
#include "platform/events/MouseEvent.h"
#include "platform/io/DebugLog.h"
#include "platform/net/WebRequest.h"
#include "promo/Network.h"
#include "shell/GameRoot.h"

namespace tav::promo {

PromoClip::PromoClip(Control control, Arming arming, ClickSound sound)
    : _control(control), _arming(arming), _sound(sound) {}

void PromoClip::construct() {
    addFrameScript(1, [this] {
        // Frame 1 can run again, and a second arming would add to the wiring; arm() repeats the
        // check because several timers may be pending.
        if (_armed) return;
        if (_arming == Arming::AtFirstFrame) {
            arm();
            return;
        }
        // The timer may fire after the clip is gone, so it holds only a weak pointer.
        std::weak_ptr<DisplayObject> self = weak_from_this();
        setTimeout(DEFERRED_ARMING_MS, [self] {
            if (auto me = self.lock()) static_cast<PromoClip&>(*me).arm();
        });
    });
}

Container* PromoClip::control() {
    if (_control == Control::WholeClip) return this;
    return getChildAs<Container>(CONTROL_NAME);
}

void PromoClip::arm() {
    if (_armed) return;
    Container* target = control();
    if (!target) {
        trace(std::string(classInfo().name) + " \"" + name() + "\": no child \"" + CONTROL_NAME +
              "\" to take the clicks; the clip stays dead");
        return;
    }
    target->setButtonMode(true);
    target->addEventListener(MouseEvent::CLICK, Listener::of(this, &PromoClip::onClick));
    // Set only after a control was found, so a failed attempt can be repeated when frame 1 runs
    // again.
    _armed = true;
}

void PromoClip::onClick(MouseEvent&) {
    if (_sound == ClickSound::Clk)
        if (game::GameRoot* root = game::gameRootOf(*this)) root->clpSound("clk");
    follow();
}

void PromoClip::follow() {
    (void)Network::singleton().gotoURL(WebRequest(link()), Network::DEFAULT_WINDOW);
}

} // namespace tav::promo
