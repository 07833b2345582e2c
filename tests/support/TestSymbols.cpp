/*
 * Assembles symbols in memory for timeline tests. A SymbolBuilder owns one symbol, whose frame
 * list is sized up front; the placement calls copy elements into those frames, and build() hands
 * the symbol over. The free function add() moves it into a library and looks it up again by name.
 */
#include "support/TestSymbols.h"

#include <algorithm>

namespace tav::test {

std::shared_ptr<const ShapeContent> squareArt(double size) {
    auto content = std::make_shared<ShapeContent>();
    content->graphics.push_back(
        ShapeGraphic{VectorPath::rect(0, 0, size, size), Color{0xff0000, 1}, FillRule::NonZero, {}});
    content->computeBounds();
    return content;
}

SymbolBuilder::SymbolBuilder(std::string name, int frames) : _symbol(std::make_unique<Symbol>()) {
    _symbol->name = std::move(name);
    _symbol->totalFrames = frames;
    _symbol->frames.resize(static_cast<std::size_t>(frames));
}

SymbolBuilder& SymbolBuilder::className(std::string cls) {
    _symbol->className = std::move(cls);
    return *this;
}

SymbolBuilder& SymbolBuilder::label(std::string name, int frame) {
    _symbol->labels.push_back(FrameLabel{std::move(name), frame});
    std::sort(_symbol->labels.begin(), _symbol->labels.end(),
              [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
    return *this;
}

namespace {
// Frames are 1-based and inclusive: first 2, last 4 fills indexes 1 to 3. The range must lie
// within the symbol's frame count, as it is not checked. Each frame gets a copy with the same
// placementId, which marks them as one placement.
void place(Symbol& s, FrameElement e, int first, int last) {
    for (int f = first; f <= last; ++f) {
        auto& list = s.frames[static_cast<std::size_t>(f - 1)];
        list.push_back(e);
        // Keeps the list in depth order; the stable sort leaves elements of equal depth in the
        // order they were added.
        std::stable_sort(list.begin(), list.end(),
                         [](const FrameElement& a, const FrameElement& b) { return a.depth < b.depth; });
    }
}
} // namespace

SymbolBuilder& SymbolBuilder::clip(int placementId, const Symbol* symbol, std::string instance, int first,
                                   int last, ElementTransform t, int depth) {
    FrameElement e;
    e.placementId = placementId;
    e.kind = ElementKind::Clip;
    e.symbol = symbol;
    e.name = std::move(instance);
    e.transform = t;
    e.depth = depth;
    place(*_symbol, std::move(e), first, last);
    return *this;
}

SymbolBuilder& SymbolBuilder::square(int placementId, std::string instance, int first, int last,
                                     ElementTransform t, int depth) {
    FrameElement e;
    e.placementId = placementId;
    e.kind = ElementKind::Shape;
    e.shape = squareArt();
    e.name = std::move(instance);
    e.transform = t;
    e.depth = depth;
    place(*_symbol, std::move(e), first, last);
    return *this;
}

std::unique_ptr<Symbol> SymbolBuilder::build() {
    // Leaves the builder empty, so no builder call that touches the symbol may follow.
    return std::move(_symbol);
}

const Symbol* add(ClipLibrary& library, SymbolBuilder& builder) {
    auto symbol = builder.build();
    // Copied first, because the symbol is given away before the lookup needs its name.
    std::string name = symbol->name;
    library.addSymbol(std::move(symbol));
    return library.find(name);
}

} // namespace tav::test
