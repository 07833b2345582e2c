#pragma once
// A small doll built in code with the wardrobe doll's layers: the three layer classes on `dress`, `hair`
// (with an inner `hair` on its frame 10) and `acc1`, and plain clips for the other layers, `facc1`,
// `hand1` and `bhand`. Every layer clip stops on all its frames, as the art's do.
#include "dressup/DollLayers.h"
#include "platform/timeline/ClipLibrary.h"
#include "support/TestSymbols.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace tav::test {

/// Adds a symbol of `frames` frames showing a square, stopping on every frame.
inline const Symbol* addLayerSymbol(ClipLibrary& library, std::string name, int frames, std::string cls = "",
                                    const Symbol* inner = nullptr, int innerFrame = 0) {
    SymbolBuilder builder(std::move(name), frames);
    if (!cls.empty()) builder.className(std::move(cls));
    builder.square(1, "", 1, frames);
    if (inner) builder.clip(2, inner, "hair", innerFrame, innerFrame, {}, 1);
    auto symbol = builder.build();
    symbol->stopFrames.resize(static_cast<std::size_t>(frames));
    std::iota(symbol->stopFrames.begin(), symbol->stopFrames.end(), 1);
    const std::string symbolName = symbol->name;
    library.addSymbol(std::move(symbol));
    return library.find(symbolName);
}

/// Adds the layer symbols and a "Doll" placing all of them; `layers` picks which (all by default).
inline void addSmallDoll(ClipLibrary& library, const std::vector<std::string>& layers = {}) {
    game::registerDollLayerClasses();
    const Symbol* part12 = addLayerSymbol(library, "Part12", 12);
    const Symbol* part23 = addLayerSymbol(library, "Part23", 23);
    const Symbol* dress = addLayerSymbol(library, "DressFront", 12, "dress");
    const Symbol* innerHair = addLayerSymbol(library, "HairTen", 12);
    const Symbol* hair = addLayerSymbol(library, "HairFront", 12, "hairf", innerHair, 10);
    const Symbol* bag = addLayerSymbol(library, "Bag", 23, "AccessoriesBag");
    const Symbol* hand = addLayerSymbol(library, "Hand", 2);
    const Symbol* bagHand = addLayerSymbol(library, "BagHand", 1);
    const std::vector<std::pair<std::string, const Symbol*>> all{
        {"bhair", part12}, {"dress1", part12}, {"dress", dress},   {"hair", hair},
        {"acc", part23},   {"acc1", bag},      {"acc2", part23},   {"acc3", part23},
        {"facc1", part23}, {"hand1", hand},    {"bhand", bagHand},
    };
    SymbolBuilder doll("Doll", 1);
    int id = 1;
    for (const auto& [name, symbol] : all)
        if (layers.empty() || std::find(layers.begin(), layers.end(), name) != layers.end()) {
            doll.clip(id, symbol, name, 1, 1, {}, id);
            ++id;
        }
    add(library, doll);
}

} // namespace tav::test
