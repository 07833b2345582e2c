/*
 * Collects the clip classes of the whole game in one registry, so that library symbols can be
 * built as their own types. Shell classes, the brush and the flash are added directly, while
 * makeup layers, doll layers and promotion clips come through their own functions; a new class
 * belongs in the matching list.
 */
#include "shell/GameClasses.h"

#include "dressup/DollLayers.h"
#include "makeover/MakeupBrush.h"
#include "makeover/MakeupLayers.h"
#include "photo/FlashLight.h"
#include "platform/display/ClassInfo.h"
#include "promo/PromoClasses.h"
#include "shell/GameRoot.h"
#include "shell/Lock.h"
#include "shell/StoryLine3.h"
#include "shell/Title2Animation.h"
#include "shell/TitleScreen.h"

namespace tav::game {

void registerGameClasses() {
    ClassRegistry& classes = ClassRegistry::global();
    classes.add<GameRoot>();
    classes.add<TaggedClip>();
    classes.add<TitleScreen>();
    classes.add<StoryLine3>();
    classes.add<Title2Animation>();
    classes.add<Lock>();
    classes.add<MakeupBrush>();
    classes.add<FlashLight>();
    registerMakeupLayerClasses();
    registerDollLayerClasses();
    promo::registerPromoClasses();
}

} // namespace tav::game
