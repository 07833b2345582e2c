// Reads clip library files (JSON, described in assets/clips/README.md) into symbols: the symbols' layers,
// keys, placements and tweens. The JSON fields and the art are read by JsonFields and ArtParser.
#include "platform/timeline/ArtParser.h"
#include "platform/timeline/ClipLibrary.h"
#include "platform/timeline/JsonFields.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <utility>

namespace tav {

namespace {

using namespace libraryjson;

constexpr int kFormatVersion = 1;
// Limits each frame number and the length of a symbol, because buildFrames first allocates one
// list per frame and shares the repeated ones only afterwards.
constexpr int kMaxFrames = 100000;
// Depth of an element is layer * kDepthPerLayer + its index in the key, so a key holds fewer elements.
constexpr int kDepthPerLayer = 1000;
// Making a clip builds its frame 1 in one go, recursively: these bound how deep that goes and how many
// objects entering one frame of a symbol may build, so hostile art fails to load instead of exhausting
// the stack or the memory.
constexpr int kMaxNesting = 100;
constexpr std::uint64_t kMaxObjectsPerFrame = 200000;
// Every frame holds its own copy of what it places, so a long symbol whose key places many elements
// takes memory for each frame; this bounds the copies of one load (the game's art holds a few thousand).
constexpr std::uint64_t kMaxPlacedElements = 1000000;

// ---- one load --------------------------------------------------------------------------------------------

struct Source {
    std::string name; ///< as given, for messages
    std::string text;
};

enum class Easing { Linear, EaseIn, EaseOut, EaseInOut };

// Bends the progress t of a tween, from 0 to 1. Each curve gives 0 at 0 and 1 at 1, so a tween
// starts exactly on its key. At t = 0.25 the four give 0.25, 0.0625, 0.4375 and 0.125, in the
// order of the enum.
double ease(Easing e, double t) {
    switch (e) {
    case Easing::Linear:
        return t;
    case Easing::EaseIn:
        return t * t;
    case Easing::EaseOut:
        return t * (2 - t);
    case Easing::EaseInOut:
        // The two halves meet in the middle: at t = 0.5 both formulas give 0.5, so the motion does
        // not jump.
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

ElementTransform mix(const ElementTransform& a, const ElementTransform& b, double t) {
    // Rotation is blended as a plain number like the rest, not the short way round: halfway
    // between 350 and 10 is 180, and from 0 to 720 makes two full turns.
    auto m = [t](double p, double q) { return p + (q - p) * t; };
    // The values are given by position, so their order has to follow that of ElementTransform.
    return {m(a.x, b.x),
            m(a.y, b.y),
            m(a.scaleX, b.scaleX),
            m(a.scaleY, b.scaleY),
            m(a.rotation, b.rotation),
            m(a.alpha, b.alpha)};
}

// Compares the text and the style field by field. A field added to TextStyle has to be added here
// too: otherwise two keys that differ only in it count as the same object, and buildFrames gives
// the later key the earlier key's text.
bool sameText(const TextElement& a, const TextElement& b) {
    const TextStyle& s = a.style;
    const TextStyle& t = b.style;
    return a.text == b.text && s.font == t.font && s.size == t.size && s.color == t.color &&
           s.align == t.align && s.bold == t.bold && s.italic == t.italic && s.width == t.width &&
           s.height == t.height && s.lineSpacing == t.lineSpacing;
}

/// Whether two elements of consecutive keys are the same object at run time. Drawings compare by pointer:
/// a named shape has one, and identical inline drawings share one (see libraryart::InlineDrawings).
bool samePlacement(const FrameElement& a, const FrameElement& b) {
    // The transform and visibility are left out on purpose, since one object may change them from
    // key to key. A different name makes it another object.
    if (a.kind != b.kind || a.name != b.name) return false;
    switch (a.kind) {
    case ElementKind::Clip:
        return a.symbol == b.symbol;
    case ElementKind::Shape:
        return a.shape == b.shape;
    case ElementKind::Text:
        return sameText(*a.text, *b.text);
    }
    return false;
}

// One key of a layer. Its elements stand from `frame` until the layer's next key, or to the end of
// the symbol after the last one. Without a tween they hold still for that time.
struct Key {
    int frame = 1;
    std::optional<Easing> tween;
    std::vector<FrameElement> elements;
};

// Loads in three steps: readFile parses each file and declares its symbols as empty entries in
// _pending, parseSymbol fills them in, and checkNesting measures the result. Declaring all names
// first lets an element refer to a symbol that comes later or lies in another file. The library is
// only looked up here and not changed, so an error at any step leaves it as it was. A Loader
// serves one load, because load moves the symbols out of _pending.
class Loader {
  public:
    explicit Loader(const ClipLibrary& library) : _library(library) {}

    /// Parses and checks everything; throws LoadError with the file name in front.
    std::vector<std::unique_ptr<Symbol>> load(const std::vector<Source>& sources) {
        // The files are the loader's own, so that they outlive an exception on its way to the caller.
        _files.resize(sources.size());
        // The vector keeps its size from here on, because _file points into it.
        for (std::size_t i = 0; i < sources.size(); ++i)
            readFile(_files[i], sources[i]);
        for (File& file : _files) {
            for (auto& [name, body] : file.symbols) {
                // Kept up to date so that an exception other than LoadError, which carries no file
                // name, can still be reported with one.
                _file = &file;
                parseSymbol(*_pending.at(name), *body, file);
            }
        }
        // The remaining checks cover all files together and take the file name from each symbol's
        // sourceFile.
        _file = nullptr;
        checkNesting();
        std::vector<std::unique_ptr<Symbol>> out;
        // Moving the unique_ptr leaves the Symbol where it is in memory, so the raw pointers that
        // elements hold to each other's symbols stay valid once the library owns them.
        for (auto& [name, symbol] : _pending)
            out.push_back(std::move(symbol));
        return out;
    }

    /// The file being read when something unexpected was thrown.
    std::string currentFile() const { return _file ? _file->name : std::string(); }

  private:
    // What one file holds during the load. Shape names count within their own file, unlike symbol
    // names, which all files share. The entries of `symbols` point into `doc`, so the document
    // must stay unchanged until parseSymbol has read them.
    struct File {
        std::string name;
        Json doc;
        std::map<std::string, std::shared_ptr<const ShapeContent>, std::less<>> shapes;
        std::vector<std::pair<std::string, const Json*>> symbols;
    };

    [[noreturn]] void failIn(const File& file, const std::string& message) const {
        fail(file.name + ": ", message);
    }

    void readFile(File& file, const Source& source) {
        file.name = source.name;
        _file = &file;
        // The messages raised inside leave the file name out; the handler at the end puts it in
        // front once.
        try {
            // The document has to be in its final place before the loop over the symbols stores
            // pointers into it.
            file.doc = parseJsonText(source.text);
            const Json& doc = file.doc;
            requireObject(doc, "", "the file");
            checkFields(doc, {"library", "shapes", "symbols"}, "");
            const Json* version = field(doc, "library");
            if (!version) fail("", "missing \"library\": " + std::to_string(kFormatVersion) + " at the top");
            // Compared as a double, so 1.0 is accepted like 1.
            if (!version->is_number() || version->get<double>() != kFormatVersion)
                fail("", "unsupported \"library\" version " + version->dump() +
                             " (this build reads version " + std::to_string(kFormatVersion) + ")");
            if (const Json* shapes = field(doc, "shapes")) {
                requireObject(*shapes, "", "\"shapes\"");
                for (const auto& [name, drawing] : shapes->items())
                    file.shapes[name] = libraryart::drawingValue(drawing, "shape " + inQuotes(name) + ": ");
            }
            if (const Json* symbols = field(doc, "symbols")) {
                requireObject(*symbols, "", "\"symbols\"");
                for (const auto& [name, body] : symbols->items()) {
                    declareSymbol(file, name);
                    file.symbols.emplace_back(name, &body);
                }
            }
        } catch (const LoadError& e) {
            failIn(file, e.message);
        }
    }

    // Reserves a name for this load. A name may be used once over all files of the load and the
    // library; a repeat inside one file has already been refused by parseJsonText. The clash must
    // be caught here, because addSymbol would replace the old symbol without a word.
    void declareSymbol(const File& file, const std::string& name) {
        if (name.empty()) fail("", "a symbol name must not be empty");
        if (auto it = _pending.find(name); it != _pending.end())
            fail("",
                 "symbol " + inQuotes(name) + " is defined in " + it->second->sourceFile + " and again here");
        if (const Symbol* old = _library.find(name)) {
            std::string where = old->sourceFile.empty() ? "the library (made in code)" : old->sourceFile;
            fail("", "symbol " + inQuotes(name) + " is already defined in " + where);
        }
        auto symbol = std::make_unique<Symbol>();
        symbol->name = name;
        symbol->sourceFile = file.name;
        _pending[name] = std::move(symbol);
    }

    // Finds a symbol of this load or, failing that, of the library. A pending one may still be
    // empty, since its body can come later, so until parsing is over only its address may be
    // relied on.
    const Symbol* resolve(std::string_view name) const {
        if (auto it = _pending.find(name); it != _pending.end()) return it->second.get();
        return _library.find(name);
    }

    // Reads one placement. The kind is settled first, as it decides which fields are allowed:
    // "style", for example, passes only beside "text". The depth and placementId stay unset here,
    // because they depend on the layer and the key before, and buildFrames fills them in.
    FrameElement parseElement(const Json& e, const File& file, const std::string& ctx) {
        requireObject(e, ctx, "each element");
        const Json* sym = field(e, "symbol");
        const Json* shape = field(e, "shape");
        const Json* text = field(e, "text");
        int kinds = (sym ? 1 : 0) + (shape ? 1 : 0) + (text ? 1 : 0);
        if (kinds != 1) fail(ctx, "an element needs exactly one of \"symbol\", \"shape\" or \"text\"");

        FrameElement out;
        if (sym) {
            checkFields(e, {"symbol", "name", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible"},
                        ctx);
            auto name = stringValue(*sym, ctx, "symbol");
            out.kind = ElementKind::Clip;
            out.symbol = resolve(name);
            if (!out.symbol) fail(ctx, "unknown symbol " + inQuotes(name));
        } else if (shape) {
            checkFields(e, {"shape", "name", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible"},
                        ctx);
            out.kind = ElementKind::Shape;
            if (shape->is_string()) {
                auto name = shape->get<std::string>();
                auto it = file.shapes.find(name);
                if (it == file.shapes.end()) fail(ctx, "unknown shape " + inQuotes(name));
                out.shape = it->second;
            } else if (shape->is_array()) {
                out.shape = _inline.get(*shape, ctx);
            } else {
                fail(ctx, "\"shape\" must be a shape name or a drawing (an array)");
            }
        } else {
            checkFields(
                e, {"text", "style", "name", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible"},
                ctx);
            auto element = std::make_shared<TextElement>();
            element->text = stringValue(*text, ctx, "text");
            if (const Json* style = field(e, "style"))
                element->style = libraryart::textStyleValue(*style, ctx);
            out.kind = ElementKind::Text;
            out.text = std::move(element);
        }
        if (const Json* name = field(e, "name")) out.name = stringValue(*name, ctx, "name");
        ElementTransform& t = out.transform;
        // The fallbacks are the values a new ElementTransform starts with, so a field left out
        // keeps its default. Apart from alpha, which must lie between 0 and 1, any finite number
        // is accepted, negative scales included.
        t.x = optNumber(e, "x", t.x, ctx);
        t.y = optNumber(e, "y", t.y, ctx);
        t.scaleX = optNumber(e, "scaleX", t.scaleX, ctx);
        t.scaleY = optNumber(e, "scaleY", t.scaleY, ctx);
        t.rotation = optNumber(e, "rotation", t.rotation, ctx);
        if (const Json* a = field(e, "alpha")) t.alpha = unitValue(*a, ctx, "alpha");
        if (const Json* v = field(e, "visible")) out.visible = boolValue(*v, ctx, "visible");
        return out;
    }

    // Reads the keys of one layer in strictly ascending frame order, which the later steps build
    // on: a key ends where the next one starts, and the last key has the highest frame. A layer
    // without "keys" is allowed and gives an empty list.
    std::vector<Key> parseKeys(const Json& layer, const File& file, const std::string& layerName) {
        std::vector<Key> keys;
        const Json* list = field(layer, "keys");
        if (!list) return keys;
        if (!list->is_array()) fail(layerName + ": ", "\"keys\" must be an array");
        for (const Json& k : *list) {
            // Until its frame is known, a key is named in messages by its position, counted from
            // 1; afterwards by its frame.
            std::string ctx = layerName + " key " + std::to_string(keys.size() + 1) + ": ";
            requireObject(k, ctx, "each key");
            const Json* frame = field(k, "frame");
            if (!frame) fail(ctx, "missing \"frame\"");
            Key key;
            key.frame = wholeNumber(*frame, ctx, "frame", 1, kMaxFrames);
            ctx = layerName + " key at frame " + std::to_string(key.frame) + ": ";
            // Equal frames are refused as well. The distance between neighbouring keys is
            // therefore at least 1, and buildFrames divides by it.
            if (!keys.empty() && key.frame <= keys.back().frame)
                fail(ctx, "comes after the key at frame " + std::to_string(keys.back().frame) +
                              "; keys must be in ascending frame order");
            checkFields(k, {"frame", "tween", "elements"}, ctx);
            if (const Json* tween = field(k, "tween"))
                key.tween = choiceValue<Easing>(*tween, ctx, "tween",
                                                {{"linear", Easing::Linear},
                                                 {"easeIn", Easing::EaseIn},
                                                 {"easeOut", Easing::EaseOut},
                                                 {"easeInOut", Easing::EaseInOut}});
            if (const Json* elements = field(k, "elements")) {
                if (!elements->is_array()) fail(ctx, "\"elements\" must be an array");
                // With at most 999 elements the indexes end at 998, so the depths of the first
                // layer stay below 1000, where those of the second begin.
                if (elements->size() >= static_cast<std::size_t>(kDepthPerLayer))
                    fail(ctx, "a key holds at most " + std::to_string(kDepthPerLayer - 1) + " elements");
                for (const Json& e : *elements)
                    key.elements.push_back(parseElement(e, file, ctx));
            }
            keys.push_back(std::move(key));
        }
        return keys;
    }

    void parseSymbol(Symbol& symbol, const Json& body, const File& file) {
        std::string ctx = "symbol " + inQuotes(symbol.name) + ": ";
        try {
            parseSymbolBody(symbol, body, file, ctx);
        } catch (const LoadError& e) {
            failIn(file, e.message);
        }
    }

    // Fills in a declared symbol. Layers, labels and stops are read before "frames", because
    // without that field the symbol's length follows from the highest frame they mention. The
    // length has to be settled before the elements are counted and the frames built, as the last
    // key of each layer runs to the end of the symbol.
    void parseSymbolBody(Symbol& symbol, const Json& body, const File& file, const std::string& ctx) {
        requireObject(body, ctx, "the symbol");
        checkFields(body, {"class", "frames", "labels", "stops", "layers"}, ctx);
        if (const Json* c = field(body, "class")) symbol.className = stringValue(*c, ctx, "class");

        std::vector<std::pair<std::string, std::vector<Key>>>
            layers; // context ("symbol ..: layer ..") and keys
        if (const Json* list = field(body, "layers")) {
            if (!list->is_array()) fail(ctx, "\"layers\" must be an array");
            for (const Json& layer : *list) {
                // The layer goes by its number until its name has been read, so that an error in
                // the name itself can still be placed.
                std::string lctx = ctx + "layer " + std::to_string(layers.size() + 1);
                requireObject(layer, lctx + ": ", "each layer");
                if (const Json* n = field(layer, "name"))
                    lctx = ctx + "layer " + inQuotes(stringValue(*n, lctx + ": ", "name"));
                checkFields(layer, {"name", "keys"}, lctx + ": ");
                layers.emplace_back(lctx, parseKeys(layer, file, lctx));
            }
        }

        if (const Json* labels = field(body, "labels")) {
            requireObject(*labels, ctx, "\"labels\"");
            for (const auto& [name, frame] : labels->items()) {
                if (name.empty()) fail(ctx, "a label name must not be empty");
                std::string lctx = ctx + "label " + inQuotes(name) + ": ";
                symbol.labels.push_back({name, wholeNumber(frame, lctx, "frame", 1, kMaxFrames)});
            }
            // Sorting by frame brings labels on the same frame next to each other, so comparing
            // neighbours is enough to find a clash.
            std::stable_sort(symbol.labels.begin(), symbol.labels.end(),
                             [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
            for (std::size_t i = 1; i < symbol.labels.size(); ++i)
                if (symbol.labels[i].frame == symbol.labels[i - 1].frame)
                    fail(ctx, "labels " + inQuotes(symbol.labels[i - 1].name) + " and " +
                                  inQuotes(symbol.labels[i].name) + " are both on frame " +
                                  std::to_string(symbol.labels[i].frame));
        }

        if (const Json* stops = field(body, "stops")) {
            if (!stops->is_array()) fail(ctx, "\"stops\" must be an array of frame numbers");
            for (const Json& f : *stops)
                symbol.stopFrames.push_back(wholeNumber(f, ctx, "stop frame", 1, kMaxFrames));
            // Ends up ascending and without repeats: [5, 1, 5] becomes [1, 5]. The code below
            // takes back() as the last stop.
            std::sort(symbol.stopFrames.begin(), symbol.stopFrames.end());
            symbol.stopFrames.erase(std::unique(symbol.stopFrames.begin(), symbol.stopFrames.end()),
                                    symbol.stopFrames.end());
        }

        // An empty symbol still has one frame. With keys at 1 and 10, a label on 12 and a stop on
        // 8, the length becomes 12.
        int lastUsed = 1;
        for (const auto& [lctx, keys] : layers)
            if (!keys.empty()) lastUsed = std::max(lastUsed, keys.back().frame);
        for (const auto& label : symbol.labels)
            lastUsed = std::max(lastUsed, label.frame);
        if (!symbol.stopFrames.empty()) lastUsed = std::max(lastUsed, symbol.stopFrames.back());
        if (const Json* frames = field(body, "frames")) {
            // A given length may go beyond the last frame in use, and the last keys then hold
            // until the end. It may not cut off a key, label or stop, so each of these is checked
            // against it.
            symbol.totalFrames = wholeNumber(*frames, ctx, "frames", 1, kMaxFrames);
            std::string has = " but the symbol has " + std::to_string(symbol.totalFrames) + " frames";
            for (const auto& [lctx, keys] : layers)
                if (!keys.empty() && keys.back().frame > symbol.totalFrames)
                    fail(lctx, " has a key at frame " + std::to_string(keys.back().frame) + has);
            for (const auto& label : symbol.labels)
                if (label.frame > symbol.totalFrames)
                    fail(ctx, "label " + inQuotes(label.name) + " is on frame " +
                                  std::to_string(label.frame) + has);
            if (!symbol.stopFrames.empty() && symbol.stopFrames.back() > symbol.totalFrames)
                fail(ctx, "it stops on frame " + std::to_string(symbol.stopFrames.back()) + has);
        } else {
            symbol.totalFrames = lastUsed;
        }
        countPlacedElements(symbol, layers, ctx);
        buildFrames(symbol, layers);
    }

    /// Adds the element copies the symbol's frames will hold to the load's count, before they are made.
    void countPlacedElements(const Symbol& symbol,
                             const std::vector<std::pair<std::string, std::vector<Key>>>& layers,
                             const std::string& ctx) {
        for (const auto& [lctx, keys] : layers) {
            for (std::size_t ki = 0; ki < keys.size(); ++ki) {
                // The end is exclusive, hence the + 1 for the last key. In a symbol of 10 frames,
                // a key at 1 with 3 elements and one at 5 with 2 count 4 * 3 + 6 * 2 = 24.
                int end = ki + 1 < keys.size() ? keys[ki + 1].frame : symbol.totalFrames + 1;
                // The total runs on over all symbols of the load. It counts a held key once per
                // frame, because buildFrames makes those copies before shareRepeatedFrames drops
                // the repeats.
                _placedElements +=
                    static_cast<std::uint64_t>(end - keys[ki].frame) * keys[ki].elements.size();
                if (_placedElements > kMaxPlacedElements)
                    fail(ctx, "its frames place more than " + std::to_string(kMaxPlacedElements) +
                                  " elements in all (counting each frame's own)");
            }
        }
    }

    // Expands the keys into an element list per frame, layer by layer. The first pass over a
    // layer's keys gives each element its depth and placementId, the second copies the elements
    // into the frames. They cannot be merged, because a tween compares its element's id with that
    // of the next key, which must be known by then.
    static void buildFrames(Symbol& symbol, std::vector<std::pair<std::string, std::vector<Key>>>& layers) {
        // Ids run on across the layers, so within one symbol two different placements never share
        // one. The next symbol starts again at 1.
        int nextId = 1;
        symbol.frames.assign(static_cast<std::size_t>(symbol.totalFrames), {});
        for (std::size_t li = 0; li < layers.size(); ++li) {
            auto& keys = layers[li].second;
            // Element k continues element k of the previous key when it is the same object.
            for (std::size_t ki = 0; ki < keys.size(); ++ki) {
                for (std::size_t k = 0; k < keys[ki].elements.size(); ++k) {
                    FrameElement& e = keys[ki].elements[k];
                    // Later layers lie at higher depths: element index 3 of layer index 2 gets 2 *
                    // 1000 + 3 = 2003.
                    e.depth = static_cast<int>(li) * kDepthPerLayer + static_cast<int>(k);
                    // Elements are matched by their index in the key alone. Putting a new element
                    // at the front shifts the others, and each is then compared with whatever
                    // stood at its new index before.
                    const auto* before =
                        ki > 0 && k < keys[ki - 1].elements.size() ? &keys[ki - 1].elements[k] : nullptr;
                    if (before && samePlacement(*before, e)) {
                        // The previous key already has its ids, so one id carries on through a
                        // whole run of matching keys.
                        e.placementId = before->placementId;
                        // parseElement makes a new TextElement for each key. Taking over the
                        // earlier pointer lets all keys of one placement share a single one.
                        if (e.kind == ElementKind::Text) e.text = before->text;
                    } else {
                        e.placementId = nextId++;
                    }
                }
            }
            for (std::size_t ki = 0; ki < keys.size(); ++ki) {
                const Key& key = keys[ki];
                const Key* next = ki + 1 < keys.size() ? &keys[ki + 1] : nullptr;
                int end = next ? next->frame : symbol.totalFrames + 1;
                // Frames before the layer's first key get nothing from it: with a first key at 5,
                // the layer is empty on frames 1 to 4.
                for (int f = key.frame; f < end; ++f) {
                    auto& frame = symbol.frames[static_cast<std::size_t>(f - 1)];
                    for (std::size_t k = 0; k < key.elements.size(); ++k) {
                        FrameElement e = key.elements[k];
                        // Only an element that goes on as the same object in the next key moves.
                        // Others under the same tween hold their transform until that key, as do
                        // those of the last key.
                        if (key.tween && next && k < next->elements.size() &&
                            next->elements[k].placementId == e.placementId) {
                            // t is 0 on the key's own frame and stays below 1, since the next key
                            // supplies its own frame. From a key at 1 to one at 5, frames 1 to 4
                            // get 0, 0.25, 0.5 and 0.75. With easeIn, x going from 0 to 100 is
                            // then 25 on frame 3.
                            double t = static_cast<double>(f - key.frame) / (next->frame - key.frame);
                            e.transform = mix(e.transform, next->elements[k].transform, ease(*key.tween, t));
                        }
                        // Layers and elements are visited in ascending order, so each frame's list
                        // is sorted by depth.
                        frame.push_back(std::move(e));
                    }
                }
            }
        }
        // Has to come last: the loops above index symbol.frames by frame number, which no longer
        // works once the lists are shared.
        shareRepeatedFrames(symbol);
    }

    /// Keeps one element list for each run of frames that place exactly the same (a key held over many
    /// frames, a symbol whose frames differ only in their scripts), each list without spare room.
    static void shareRepeatedFrames(Symbol& symbol) {
        std::vector<std::vector<FrameElement>> lists;
        std::vector<std::uint32_t> listOfFrame;
        listOfFrame.reserve(symbol.frames.size());
        for (auto& frame : symbol.frames) {
            // A frame is compared with the latest kept list only, so a list that returns after
            // another one is stored again: frames A A B A keep the lists A, B, A with the indexes
            // 0, 0, 1, 2.
            if (lists.empty() || frame != lists.back()) {
                frame.shrink_to_fit();
                lists.push_back(std::move(frame));
            }
            listOfFrame.push_back(static_cast<std::uint32_t>(lists.size() - 1));
        }
        lists.shrink_to_fit();
        // From here on symbol.frames holds distinct lists and its size is not the symbol's length.
        // totalFrames gives the length, and elementsOf finds the elements of a frame.
        symbol.frames = std::move(lists);
        // When no frame repeats its neighbour, list i simply belongs to frame i + 1 and no index
        // needs storing.
        if (symbol.frames.size() < listOfFrame.size()) symbol.frameLists = std::move(listOfFrame);
    }

    /// What building one symbol's frame 1 does: how many clip levels deep it goes (the symbol included)
    /// and how many objects it makes (the clip included).
    struct Build {
        int depth = 1;
        std::uint64_t objects = 1;
    };
    using Builds = std::unordered_map<const Symbol*, Build>;
    // One symbol on the way down and how far its frame 1 has been looked through. It stands in for
    // a call frame of a recursive walk.
    struct Step {
        const Symbol* symbol;
        std::size_t next = 0; ///< the next element of frame 1 to look at
    };

    /// Making a clip builds its frame 1 and with it every clip frame 1 places, so a symbol that reaches
    /// itself that way would never finish, a long chain would exhaust the stack and a few placements
    /// repeated on every level would build millions of objects. Checked without recursion, each symbol
    /// once: frame-1 loops (only symbols of this load can be part of one), the frame-1 nesting depth, and
    /// the objects that entering each frame of a symbol builds.
    void checkNesting() const {
        // Shared by all the calls below, so a symbol used in many places is measured once.
        Builds builds;
        for (const auto& [name, symbol] : _pending) {
            measureFrameOne(symbol.get(), builds);
            // The clips placed on any frame are measured here, library symbols among them, because
            // the second loop looks up each one's object count and expects to find it.
            for (const auto& frame : symbol->frames)
                for (const FrameElement& e : frame)
                    if (e.kind == ElementKind::Clip && e.symbol) measureFrameOne(e.symbol, builds);
        }
        for (const auto& [name, symbol] : _pending)
            for (int f = 2; f <= symbol->totalFrames; ++f)
                objectsOnEntering(*symbol, f, builds);
    }

    /// Measures `root` and every clip its frame 1 builds, depth first on an explicit stack.
    static void measureFrameOne(const Symbol* root, Builds& builds) {
        if (builds.count(root)) return;
        std::vector<Step> path{{root}};
        // Holds the symbols whose measuring has begun but not ended. Meeting one of them again
        // means that it contains itself.
        std::unordered_map<const Symbol*, std::size_t> onPath{{root, 0}}; // index in `path`
        while (!path.empty()) {
            Step& step = path.back();
            const auto& elements = step.symbol->elementsOf(1);
            if (step.next < elements.size()) {
                // The position moves on before going down, so the walk resumes with the following
                // element. It also has to happen before push_back, which may move the steps and
                // leave `step` dangling.
                const FrameElement& e = elements[step.next++];
                // Shapes, texts and clips already measured need no walk of their own; their
                // numbers are added up once this symbol is finished.
                if (e.kind != ElementKind::Clip || !e.symbol || builds.count(e.symbol)) continue;
                if (auto it = onPath.find(e.symbol); it != onPath.end())
                    failLoop(path, it->second, *e.symbol);
                onPath[e.symbol] = path.size();
                path.push_back({e.symbol});
                continue;
            }
            // Refers to the symbol itself and not to the step, which pop_back is about to remove.
            const Symbol& s = *step.symbol;
            onPath.erase(&s);
            path.pop_back();
            Build build;
            // All clips on frame 1 have been measured by now, so at() finds each of them. The
            // depth is that of the deepest clip plus one: if A places B and B places C, then C has
            // 1, B has 2 and A has 3.
            for (const FrameElement& e : s.elementsOf(1))
                if (e.kind == ElementKind::Clip && e.symbol)
                    build.depth = std::max(build.depth, builds.at(e.symbol).depth + 1);
            if (build.depth > kMaxNesting)
                fail(s.sourceFile + ": symbol " + inQuotes(s.name) + ": ",
                     "clips nest more than " + std::to_string(kMaxNesting) + " levels deep on frame 1");
            // The + 1 is the clip itself. A symbol with three shapes counts 4 objects, and one
            // that places it ten times counts 10 * 4 + 1 = 41.
            build.objects = objectsOnEntering(s, 1, builds) + 1;
            builds[&s] = build;
        }
    }

    /// The objects that entering `frame` of `s` builds at most (every element and what its clip's frame 1
    /// builds), whose frame-1 clips are all measured; fails beyond the bound.
    static std::uint64_t objectsOnEntering(const Symbol& s, int frame, const Builds& builds) {
        std::uint64_t objects = 0;
        for (const FrameElement& e : s.elementsOf(frame)) {
            objects += e.kind == ElementKind::Clip && e.symbol ? builds.at(e.symbol).objects : 1;
            // Checking after each addition stops early and also keeps the sum from overflowing,
            // since a measured clip adds at most kMaxObjectsPerFrame + 1.
            if (objects > kMaxObjectsPerFrame)
                fail(s.sourceFile + ": symbol " + inQuotes(s.name) + ": ",
                     "frame " + std::to_string(frame) + " builds more than " +
                         std::to_string(kMaxObjectsPerFrame) + " objects");
        }
        return objects;
    }

    [[noreturn]] static void failLoop(const std::vector<Step>& path, std::size_t from, const Symbol& symbol) {
        std::string loop;
        // Starts where the repeated symbol first stands in the path, because the symbols before it
        // only lead to the loop. For the path A, B, C with C placing B, the text is B > C > B.
        for (std::size_t i = from; i < path.size(); ++i)
            loop += path[i].symbol->name + " > ";
        loop += symbol.name;
        fail(symbol.sourceFile + ": ",
             "symbol " + inQuotes(symbol.name) + " contains itself on frame 1: " + loop);
    }

    const ClipLibrary& _library;
    // The symbols of this load by name, declared first and filled in later. The map owns them
    // until load hands them over.
    std::map<std::string, std::unique_ptr<Symbol>, std::less<>> _pending;
    libraryart::InlineDrawings _inline;
    std::vector<File> _files;
    const File* _file = nullptr;
    std::uint64_t _placedElements = 0; ///< element copies held by the frames of this load's symbols
};

/// Runs one load: everything is added, or nothing and the message comes back.
LibraryLoadResult loadSources(ClipLibrary& library, const std::vector<Source>& sources) {
    // Stands outside the try block so that the handlers can still ask it for the current file.
    Loader loader(library);
    std::vector<std::unique_ptr<Symbol>> symbols;
    try {
        symbols = loader.load(sources);
    } catch (const LoadError& e) {
        return {e.message};
    } catch (const std::exception& e) {
        return {loader.currentFile() + ": " + e.what()};
    } catch (...) {
        return {loader.currentFile() + ": unexpected error"};
    }
    // Reached only when the whole load has passed. declareSymbol has refused the names already
    // taken, so none of these replaces an existing symbol.
    for (auto& symbol : symbols)
        library.addSymbol(std::move(symbol));
    return {};
}

/// Reads a whole file; false (and the message) when it cannot.
bool readText(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    // Tested before opening, because on some systems a folder opens like a file and fails only
    // when it is read.
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot open " + path + ": it is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path + (std::filesystem::exists(path, ec) ? "" : ": no such file");
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file is no read error: inserting nothing sets the fail bit of `buffer`, not the bad
    // bit of `in`. Its empty text goes on to the JSON parser, which rejects it.
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    text = std::move(buffer).str();
    return true;
}

} // namespace

LibraryLoadResult ClipLibrary::loadText(const std::string& text, const std::string& sourceName) {
    return loadSources(*this, {Source{sourceName, text}});
}

LibraryLoadResult ClipLibrary::loadFile(const std::string& path) {
    Source source{path, {}};
    std::string error;
    if (!readText(path, source.text, error)) return {error};
    return loadSources(*this, {std::move(source)});
}

// Reads all the files first and passes them on in a single load. That is what lets them refer to
// each other, and it also means that one unreadable or faulty file keeps the whole folder from
// being added. A folder without matching files succeeds and adds nothing.
LibraryLoadResult ClipLibrary::loadDirectory(const std::string& dir) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    try {
        std::error_code ec;
        // The error code covers opening the folder only; moving on to the next entry can still
        // throw, which the handler below turns into a message.
        fs::directory_iterator it(dir, ec);
        if (ec) return {"cannot open folder " + dir + ": " + ec.message()};
        for (const auto& entry : it) {
            const fs::path& p = entry.path();
            // Subfolders are not searched, and a folder whose own name ends in ".json" is passed
            // over. The ending is compared exactly, so ".JSON" does not match.
            if (p.extension() == ".json" && entry.is_regular_file(ec)) names.push_back(p.filename().string());
        }
    } catch (const std::exception& e) {
        return {"cannot read folder " + dir + ": " + e.what()};
    }
    // A folder is listed in no particular order. Sorting makes the load, and which of several
    // errors is reported first, the same on each run.
    std::sort(names.begin(), names.end());
    std::vector<Source> sources;
    for (const auto& name : names) {
        Source source{(fs::path(dir) / name).string(), {}};
        std::string error;
        if (!readText(source.name, source.text, error)) return {error};
        sources.push_back(std::move(source));
    }
    return loadSources(*this, sources);
}

} // namespace tav
