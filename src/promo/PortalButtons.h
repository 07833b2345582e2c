#pragma once
// The promotion buttons that lead to the portal's home page or the social page: each arms its button
// `logo3` at its frame 1 and plays the click sound on a click.
#include "promo/PromoClip.h"

namespace tav::promo {

/// The portal's logo on the screens (the makeup screen's `logo_mc`): placement "logo".
class Logo1 : public PromoClip {
    TAV_CLASS(Logo1, tav::promo::PromoClip, "promo")

  public:
    Logo1() : PromoClip(Control::Logo3, Arming::AtFirstFrame, ClickSound::Clk) {}

  protected:
    std::string link() const override;
};

/// The more-games button on every screen: its placement names the root's current screen.
class MoreGames : public PromoClip {
    TAV_CLASS(MoreGames, tav::promo::PromoClip, "promo")

  public:
    MoreGames() : PromoClip(Control::Logo3, Arming::AtFirstFrame, ClickSound::Clk) {}

  protected:
    std::string link() const override;
};

/// The publisher's social page (the show page's `facbtn`): the page's address, no tracking query.
class FaceBook : public PromoClip {
    TAV_CLASS(FaceBook, tav::promo::PromoClip, "promo")

  public:
    FaceBook() : PromoClip(Control::Logo3, Arming::AtFirstFrame, ClickSound::Clk) {}

  protected:
    std::string link() const override;
};

/// The portal's logo in the preloader section: the whole clip, silent, placement "preloader_logo", the
/// query right after the host.
class PortalLogo : public PromoClip {
    TAV_CLASS(PortalLogo, tav::promo::PromoClip, "promo")

  public:
    PortalLogo() : PromoClip(Control::WholeClip, Arming::AtFirstFrame, ClickSound::None) {}

  protected:
    std::string link() const override;
};

/// The partner's logo: the whole clip, silent; it opens the partner site's home page through the
/// platform's opener, not the gateway.
class PartnerLogo : public PromoClip {
    TAV_CLASS(PartnerLogo, tav::promo::PromoClip, "promo")

  public:
    PartnerLogo() : PromoClip(Control::WholeClip, Arming::AtFirstFrame, ClickSound::None) {}

  protected:
    std::string link() const override;
    void follow() override;
};

} // namespace tav::promo
