#include "app/GameFactory.h"

#include "platform/display/ClassInfo.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/timeline/ClipLibrary.h"
#include "promo/PreloaderOverlay.h"
#include "shell/GameClasses.h"

#include <ostream>

namespace tav::app {

std::shared_ptr<DisplayObject> createGameRoot(const ClipLibrary& library, Stage& stage, std::string& error) {
    using game::ROOT_SYMBOL;
    game::registerGameClasses();
    if (!library.find(ROOT_SYMBOL)) {
        error = std::string("the clip library has no symbol \"") + ROOT_SYMBOL + "\"";
        return nullptr;
    }
    std::shared_ptr<Clip> root = library.create(ROOT_SYMBOL, &stage);
    if (!root) error = std::string("could not make the symbol \"") + ROOT_SYMBOL + "\"";
    return root;
}

GameContent loadGameContent(const std::string& assetsDir, Stage& stage, std::ostream& messages,
                            Opening opening) {
    GameContent content{ClipLibrary::make(), nullptr};
    if (LibraryLoadResult loaded = content.library->loadDirectory(assetsDir + "/clips"); !loaded.ok()) {
        messages << "tavirelle: " << loaded.error << " (choose the asset folder with --assets DIR)\n";
        return content;
    }
    std::string error;
    content.root = createGameRoot(*content.library, stage, error);
    if (!content.root) messages << "tavirelle: " << error << "\n";
    if (Clip* root = content.root ? content.root->asClip() : nullptr; root && opening == Opening::Preloader)
        promo::showPreloader(*root);
    return content;
}

} // namespace tav::app
