#include "app/GameFactory.h"

#include "app/demo/DemoRoot.h"
#include "platform/display/ClassInfo.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/timeline/ClipLibrary.h"

namespace tav::app {

void registerGameClasses() {
    ClassRegistry::global().add<DemoRoot>();
}

std::shared_ptr<DisplayObject> createGameRoot(const ClipLibrary& library, Stage& stage, std::string& error) {
    registerGameClasses();
    if (!library.find(ROOT_SYMBOL)) {
        error = std::string("the clip library has no symbol \"") + ROOT_SYMBOL + "\"";
        return nullptr;
    }
    std::shared_ptr<Clip> root = library.create(ROOT_SYMBOL, &stage);
    if (!root) error = std::string("could not make the symbol \"") + ROOT_SYMBOL + "\"";
    return root;
}

} // namespace tav::app
