/*
 * Puts the preloader section on top of a root clip and takes it off again when the section reports
 * completion.
 */
#include "promo/PreloaderOverlay.h"

#include "platform/display/Clip.h"
#include "platform/events/Event.h"
#include "platform/io/DebugLog.h"
#include "platform/timeline/ClipLibrary.h"
#include "promo/PreloaderSection.h"

namespace tav::promo {

PreloaderSection* showPreloader(Clip& root) {
    const char* symbol = PreloaderSection::staticClass().name.c_str();
    if (!root.library() || !root.library()->find(symbol)) {
        trace(std::string("preloader: the clip library has no symbol \"") + symbol +
              "\"; the game starts without it");
        return nullptr;
    }
    // The root is passed as parent, so a clip that turns out to have the wrong class has to be
    // removed from it below.
    std::shared_ptr<Clip> made = root.library()->create(symbol, &root);
    auto* section = dynamic_cast<PreloaderSection*>(made.get());
    if (!section) {
        trace(std::string("preloader: the symbol \"") + symbol + "\" is not of class PreloaderSection");
        if (made && made->parent()) made->parent()->removeChild(made.get());
        return nullptr;
    }
    section->setName(PRELOADER_NAME);
    // The section holds this listener, so a shared pointer captured here would keep the section
    // alive through itself. Locking it during the event keeps the section alive while it is being
    // removed.
    std::weak_ptr<DisplayObject> weak = made;
    section->addEventListener(Event::COMPLETE, Listener::make([weak](Event&) {
                                  auto shown = weak.lock();
                                  if (shown && shown->parent()) shown->parent()->removeChild(shown.get());
                              }));
    return section;
}

} // namespace tav::promo
