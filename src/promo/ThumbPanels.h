#pragma once
// The four thumbnail panels that advertise other games of the portal (the show page's `t1` to `t4`). Each
// arms its clip `logo3` 1 ms after its frame 1 and plays the click sound on a click; its link is the
// promoted game's page with placement "simple|thumbN".
#include "promo/PromoClip.h"

namespace tav::promo {

class ThumbPanel : public PromoClip {
    TAV_CLASS(ThumbPanel, tav::promo::PromoClip, "promo")

  public:
    /// Which promoted game the panel shows, 1 to 4.
    int gameNumber() const { return _game; }

  protected:
    explicit ThumbPanel(int game)
        : PromoClip(Control::Logo3, Arming::AfterFirstFrame, ClickSound::Clk), _game(game) {}
    std::string link() const override;

  private:
    int _game;
};

class ThumbPanel3 : public ThumbPanel {
    TAV_CLASS(ThumbPanel3, tav::promo::ThumbPanel, "promo")

  public:
    ThumbPanel3() : ThumbPanel(1) {}
};

class ThumbPanel6 : public ThumbPanel {
    TAV_CLASS(ThumbPanel6, tav::promo::ThumbPanel, "promo")

  public:
    ThumbPanel6() : ThumbPanel(2) {}
};

class ThumbPanel9 : public ThumbPanel {
    TAV_CLASS(ThumbPanel9, tav::promo::ThumbPanel, "promo")

  public:
    ThumbPanel9() : ThumbPanel(3) {}
};

class ThumbPanel12 : public ThumbPanel {
    TAV_CLASS(ThumbPanel12, tav::promo::ThumbPanel, "promo")

  public:
    ThumbPanel12() : ThumbPanel(4) {}
};

} // namespace tav::promo
