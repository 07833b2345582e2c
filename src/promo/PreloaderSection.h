#pragma once
// The promotion page shown before the game: a background and six category buttons that link to pages of
// the portal, armed one after another as the page's animation shows them (the background at frame 1, the
// buttons at frames 25, 40, 55, 63, 73 and 83), and a play button that goes live when the page stops at
// frame 310. It plays no sounds.
#include "platform/display/Clip.h"

#include <string_view>

namespace tav {
class MouseEvent;
}

namespace tav::promo {

class PreloaderSection : public Clip {
    TAV_CLASS(PreloaderSection, tav::Clip, "promo")

  public:
    static constexpr int PLAY_FRAME = 310;
    static constexpr const char* PLAY_BUTTON = "playButton";

    /// One clickable control of the page and the portal page it leads to.
    struct CategoryLink {
        const char* control;
        int armedAt;
        std::string_view path;
        std::string_view placement;
        void (PreloaderSection::*handler)(MouseEvent&);
    };
    /// `bg` and `button1` to `button6`, in that order.
    static const CategoryLink LINKS[7];

    // Clicks on the background and the six buttons: each builds its link at the moment of the click and
    // hands it to the gateway.
    void bgClick1(MouseEvent& e);
    void handleClick1(MouseEvent& e);
    void handleClick2(MouseEvent& e);
    void handleClick3(MouseEvent& e);
    void handleClick4(MouseEvent& e);
    void handleClick5(MouseEvent& e);
    void handleClick6(MouseEvent& e);
    /// A click on the play button: removes itself and sends the completion event from the section.
    void handlePlayClick(MouseEvent& e);
    /// A press on the play button: the game's root goes to its start page (frame 2) and stops.
    void ADFASDFSD(MouseEvent& e);

  protected:
    void construct() override;

  private:
    void arm(const CategoryLink& link);
    void armPlayButton();
    void follow(int index);
};

} // namespace tav::promo
