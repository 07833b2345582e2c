#pragma once
// The clip library: every symbol loaded from assets/, and making display objects of them.
#include "platform/timeline/Symbol.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tav {

class Clip;
class Container;
class DisplayObject;
class ScriptBatch;

/// The outcome of loading library files: empty `error` on success, otherwise one message naming the
/// file and the symbol.
struct LibraryLoadResult {
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Holds the symbols. Always owned by a shared_ptr (use ClipLibrary::make()), because clips made from it
/// keep it alive.
class ClipLibrary : public std::enable_shared_from_this<ClipLibrary> {
  public:
    static std::shared_ptr<ClipLibrary> make();

    /// Loads one library file; on error nothing of that file is added.
    [[nodiscard]] LibraryLoadResult loadFile(const std::string& path);
    /// Loads every "*.json" file of a folder, in name order. References between files are allowed.
    [[nodiscard]] LibraryLoadResult loadDirectory(const std::string& dir);
    /// Loads library text (as if it were a file called `sourceName`).
    [[nodiscard]] LibraryLoadResult loadText(const std::string& text, const std::string& sourceName);

    const Symbol* find(std::string_view name) const;
    std::vector<std::string> symbolNames() const;

    /// Makes an instance of a symbol: an object of its registered class (a plain clip when it names none),
    /// with frame 1 built and frame 1's script run. Null (and one log line) for an unknown symbol.
    /// With a parent, the clip is added to it (on top) before its construction code runs, as a document root
    /// is: the construction code then already sees its parent and the stage.
    std::shared_ptr<Clip> create(std::string_view symbolName, Container* parent = nullptr) const;
    /// Makes the object for one placed element; the frame scripts of the clips it builds go to the caller's
    /// batch.
    std::shared_ptr<DisplayObject> instantiate(const FrameElement& element, ScriptBatch& batch) const;

    /// Adds a symbol built in code (used by tests and generators). Replaces one of the same name.
    void addSymbol(std::unique_ptr<Symbol> symbol);

  private:
    ClipLibrary() = default;
    std::shared_ptr<Clip> makeClip(const Symbol& symbol, ScriptBatch& batch,
                                   Container* parent = nullptr) const;
    std::map<std::string, std::unique_ptr<Symbol>, std::less<>> _symbols;
};

} // namespace tav
