/*
 * Registers the promotion clips that can be built from library symbols. PromoClip and ThumbPanel
 * are absent because they are bases with protected constructors; a new concrete button needs its
 * own line here.
 */
#include "promo/PromoClasses.h"

#include "platform/display/ClassInfo.h"
#include "promo/PortalButtons.h"
#include "promo/PreloaderSection.h"
#include "promo/ThumbPanels.h"

namespace tav::promo {

void registerPromoClasses() {
    ClassRegistry& classes = ClassRegistry::global();
    classes.add<Logo1>();
    classes.add<MoreGames>();
    classes.add<FaceBook>();
    classes.add<PortalLogo>();
    classes.add<PartnerLogo>();
    classes.add<ThumbPanel3>();
    classes.add<ThumbPanel6>();
    classes.add<ThumbPanel9>();
    classes.add<ThumbPanel12>();
    classes.add<PreloaderSection>();
}

} // namespace tav::promo
