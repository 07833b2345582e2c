/*
 * Turns loaded symbols into live display objects. create looks a symbol up by name, makes its clip
 * with a ScriptBatch of its own and flushes that once the clip is built, while instantiate makes
 * the object for one placed element and leaves the batch to its caller. Clips from both go through
 * makeClip, which picks the class, binds the symbol, attaches the parent and then runs the
 * construction code, in that order. Binding also hands the clip a shared pointer to the library
 * that owns its symbol.
 */
#include "platform/timeline/ClipLibrary.h"

#include "platform/display/ClassInfo.h"
#include "platform/display/Clip.h"
#include "platform/display/ScriptBatch.h"
#include "platform/io/DebugLog.h"

namespace tav {

std::shared_ptr<ClipLibrary> ClipLibrary::make() {
    return std::shared_ptr<ClipLibrary>(new ClipLibrary());
}

const Symbol* ClipLibrary::find(std::string_view name) const {
    auto it = _symbols.find(name);
    return it == _symbols.end() ? nullptr : it->second.get();
}

std::vector<std::string> ClipLibrary::symbolNames() const {
    std::vector<std::string> out;
    for (const auto& [name, symbol] : _symbols)
        out.push_back(name);
    return out;
}

void ClipLibrary::addSymbol(std::unique_ptr<Symbol> symbol) {
    std::string key = symbol->name;
    // Replacing a name destroys the symbol held before, so pointers that find gave out for it no
    // longer hold.
    _symbols[key] = std::move(symbol);
}

std::shared_ptr<Clip> ClipLibrary::makeClip(const Symbol& symbol, ScriptBatch& batch,
                                            Container* parent) const {
    std::shared_ptr<Clip> clip;
    if (!symbol.className.empty()) {
        const ClassInfo* cls = ClassRegistry::global().find(symbol.className);
        if (!cls || !cls->factory || !cls->isSubclassOf(Clip::staticClass())) {
            reportFailure(Severity::Warning, "library",
                          "symbol " + inQuotes(symbol.name) + " names the class " +
                              inQuotes(symbol.className) +
                              ", which is not a registered clip class; using a plain clip");
        } else {
            clip = std::dynamic_pointer_cast<Clip>(cls->factory());
        }
    }
    // This also covers a factory whose object is not a Clip: the cast above then gives null, and a
    // plain clip takes its place without a log line.
    if (!clip) clip = std::make_shared<Clip>();
    clip->bindSymbol(symbol, shared_from_this(), batch, {});
    if (parent) parent->addChild(clip);
    clip->runConstruction();
    return clip;
}

std::shared_ptr<DisplayObject> ClipLibrary::instantiate(const FrameElement& element,
                                                        ScriptBatch& batch) const {
    switch (element.kind) {
    case ElementKind::Clip:
        if (!element.symbol) return nullptr;
        return makeClip(*element.symbol, batch);
    case ElementKind::Shape:
        return std::make_shared<Shape>(element.shape);
    case ElementKind::Text:
        if (!element.text) return nullptr;
        return std::make_shared<Text>(element.text->text, element.text->style);
    }
    return nullptr;
}

std::shared_ptr<Clip> ClipLibrary::create(std::string_view symbolName, Container* parent) const {
    const Symbol* symbol = find(symbolName);
    if (!symbol) {
        reportFailure(Severity::Warning, "library", "no symbol " + inQuotes(symbolName));
        return nullptr;
    }
    ScriptBatch batch;
    auto clip = makeClip(*symbol, batch, parent);
    batch.add(clip);
    batch.flush();
    return clip;
}

} // namespace tav
