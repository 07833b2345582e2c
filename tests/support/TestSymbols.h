#pragma once
// Builds clip-library symbols in code, so timeline tests need no library files.
#include "platform/display/Shape.h"
#include "platform/timeline/ClipLibrary.h"

#include <memory>
#include <string>

namespace tav::test {

/// A square drawing of `size` with its top-left at the origin.
std::shared_ptr<const ShapeContent> squareArt(double size = 10);

/// Fluent builder for one symbol: frames, labels and placements.
class SymbolBuilder {
  public:
    SymbolBuilder(std::string name, int frames);
    SymbolBuilder& className(std::string cls);
    SymbolBuilder& label(std::string name, int frame);
    /// Places a child clip of `symbol` named `instance` on frames first..last (one placement).
    SymbolBuilder& clip(int placementId, const Symbol* symbol, std::string instance, int first, int last,
                        ElementTransform t = {}, int depth = 0);
    /// Places a square shape on frames first..last.
    SymbolBuilder& square(int placementId, std::string instance, int first, int last, ElementTransform t = {},
                          int depth = 0);
    std::unique_ptr<Symbol> build();

  private:
    std::unique_ptr<Symbol> _symbol;
};

/// Adds the built symbol to the library and returns a stable pointer to it.
const Symbol* add(ClipLibrary& library, SymbolBuilder& builder);

} // namespace tav::test
