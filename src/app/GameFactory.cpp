/*
 * Loads the clip library and makes the root object of a run from one of its symbols.
 * loadGameContent reads the clips folder first, then createGameRoot registers the classes and
 * creates the symbol on the stage, and last the preloader is laid over the root if asked for.
 * Failures come back as a null root, with one line written to the messages.
 */
#include "app/GameFactory.h"

#include "framework/FrameworkClasses.h"
#include "platform/display/ClassInfo.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/timeline/ClipLibrary.h"
#include "promo/PreloaderOverlay.h"
#include "shell/GameClasses.h"
#include "tour/TourClasses.h"

#include <ostream>

namespace tav::app {

std::shared_ptr<DisplayObject> createGameRoot(const ClipLibrary& library, Stage& stage, std::string& error,
                                              std::string_view rootSymbol) {
    // Registration comes before create, so that the classes are known when the root and its
    // children are made.
    game::registerGameClasses();
    if (rootSymbol != game::ROOT_SYMBOL) {
        fw::registerFrameworkClasses();
        tour::registerTourClasses();
    }
    const std::string symbol(rootSymbol);
    // Looked up first so that a missing symbol and one that cannot be made give different
    // messages.
    if (!library.find(symbol)) {
        error = "the clip library has no symbol \"" + symbol + "\"";
        return nullptr;
    }
    std::shared_ptr<Clip> root = library.create(symbol, &stage);
    if (!root) error = "could not make the symbol \"" + symbol + "\"";
    return root;
}

GameContent loadGameContent(const std::string& assetsDir, Stage& stage, std::ostream& messages,
                            Opening opening, std::string_view rootSymbol) {
    GameContent content{ClipLibrary::make(), nullptr};
    // On failure the library is still returned, but the root stays null, which is what callers
    // test.
    if (LibraryLoadResult loaded = content.library->loadDirectory(assetsDir + "/clips"); !loaded.ok()) {
        messages << "tavirelle: " << loaded.error << " (choose the asset folder with --assets DIR)\n";
        return content;
    }
    std::string error;
    content.root = createGameRoot(*content.library, stage, error, rootSymbol);
    if (!content.root) messages << "tavirelle: " << error << "\n";
    // A root that is no Clip gets no preloader and is returned as it is.
    if (Clip* root = content.root ? content.root->asClip() : nullptr; root && opening == Opening::Preloader)
        promo::showPreloader(*root);
    return content;
}

} // namespace tav::app
