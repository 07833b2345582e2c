// Library files: how the JSON loader turns keys into frames, placements and tweens, and what it rejects.
#include "platform/timeline/LibraryLoader.h"

#include "BuildSettings.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/display/Text.h"
#include "platform/timeline/ClipLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace tav {
namespace {

// "box" and "box2" draw the same red 10 by 10 square under two names, so a test can tell a match
// by shape name from a match by artwork. The bounds test also counts on that size.
const std::string kShapes = R"({
  "box":  [{"path": "M0 0 H10 V10 H0 Z", "fill": "#f00"}],
  "box2": [{"path": "M0 0 H10 V10 H0 Z", "fill": "#f00"}]
})";

/// A version-1 file with the shapes above, empty symbols "A" and "B" to place, and `symbols` (an object's
/// members, without braces).
std::string libraryText(const std::string& symbols) {
    // `symbols` is spliced in right after a comma, so it must hold at least one member; an empty
    // string would leave a trailing comma and invalid JSON. "A" and "B" have no layers, so placing
    // them adds one childless clip.
    return R"({"library": 1, "shapes": )" + kShapes + R"(, "symbols": {"A": {}, "B": {}, )" + symbols + "}}";
}

/// Symbol "S" with one layer "art" holding the given keys, plus extra members of S.
std::string symbolS(const std::string& keys, const std::string& extra = "") {
    // `extra` goes before "layers" and brings its own comma only when it is not empty. The layer
    // name "art" is quoted in the expected error messages further down, so renaming it here breaks
    // those cases.
    return R"("S": {)" + extra + (extra.empty() ? "" : ", ") + R"("layers": [{"name": "art", "keys": [)" +
           keys + "]}]}";
}

// `s` is a plain pointer to a symbol held by `lib`, so keep the whole struct alive for as long as
// the symbol or its frame lists are read.
struct Loaded {
    std::shared_ptr<ClipLibrary> lib = ClipLibrary::make();
    const Symbol* s = nullptr;
};

// Loads under the file name "t.json", which tests expect back in `sourceFile`. The check is an
// EXPECT because ASSERT macros only work in functions returning void; a failed load therefore
// still returns, and callers must test `s` for null before using it.
Loaded load(const std::string& text) {
    Loaded out;
    auto result = out.lib->loadText(text, "t.json");
    EXPECT_TRUE(result.ok()) << result.error;
    out.s = out.lib->find("S");
    return out;
}

/// The one element of a frame (fails the test when there is not exactly one).
const FrameElement& only(const Symbol& s, int frame) {
    // The result refers into the symbol's own list, so it must not outlive the library.
    const auto& elements = s.elementsOf(frame);
    EXPECT_EQ(elements.size(), 1u) << "frame " << frame;
    // Static, so that the reference returned for an empty frame stays valid and the caller's own
    // checks fail normally instead of reading past an empty list.
    static const FrameElement none;
    return elements.empty() ? none : elements.front();
}

// A placement id tells the timeline whether two keys show the same object. The pairs below show
// what makes up that identity: kind, instance name, and the symbol, shape or text content.
// Position and alpha are not part of it.
TEST(LibraryLoader, PlacementIdentityAcrossKeys) {
    struct Case {
        const char* what;
        const char* first;
        const char* second;
        bool same;
    };
    // `first` is the only element of the key at frame 1 and `second` that of the key at frame 3.
    // Both sit at index 0 of one layer, so just their content decides whether the id carries over.
    const Case cases[] = {
        {"same clip, moved", R"({"symbol": "A", "name": "a"})", R"({"symbol": "A", "name": "a", "x": 5})",
         true},
        {"other instance name", R"({"symbol": "A", "name": "a"})", R"({"symbol": "A", "name": "b"})", false},
        {"name dropped", R"({"symbol": "A", "name": "a"})", R"({"symbol": "A"})", false},
        {"other symbol", R"({"symbol": "A"})", R"({"symbol": "B"})", false},
        {"same named shape", R"({"shape": "box"})", R"({"shape": "box", "alpha": 0.5})", true},
        {"other named shape, same art", R"({"shape": "box"})", R"({"shape": "box2"})", false},
        {"identical inline drawing", R"({"shape": [{"path": "M0 0 H4 V4 Z"}]})",
         R"({"shape": [{"path": "M0 0 H4 V4 Z"}], "y": 3})", true},
        {"different inline drawing", R"({"shape": [{"path": "M0 0 H4 V4 Z"}]})",
         R"({"shape": [{"path": "M0 0 H5 V4 Z"}]})", false},
        {"named shape vs inline copy", R"({"shape": "box"})",
         R"({"shape": [{"path": "M0 0 H10 V10 H0 Z", "fill": "#f00"}]})", false},
        {"same text", R"({"text": "Hi", "name": "t"})", R"({"text": "Hi", "name": "t", "x": 9})", true},
        {"changed text", R"({"text": "Hi", "name": "t"})", R"({"text": "Ho", "name": "t"})", false},
        {"changed text style", R"({"text": "Hi"})", R"({"text": "Hi", "style": {"bold": true}})", false},
        {"clip becomes shape", R"({"symbol": "A"})", R"({"shape": "box"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The keys stand at 1 and 3 so that frame 2 has no key of its own and must repeat what
        // frame 1 places.
        std::string keys = std::string(R"({"frame": 1, "elements": [)") + c.first +
                           R"(]}, {"frame": 3, "elements": [)" + c.second + "]}";
        auto l = load(libraryText(symbolS(keys)));
        ASSERT_NE(l.s, nullptr);
        const FrameElement& f1 = only(*l.s, 1);
        EXPECT_EQ(only(*l.s, 2).placementId, f1.placementId); // frames covered by a key repeat it
        const FrameElement& f3 = only(*l.s, 3);
        EXPECT_EQ(f3.placementId == f1.placementId, c.same);
        // For shapes a kept placement also means the very same drawing object. This covers the
        // inline case too, where the path is written out twice and must still end up as one
        // drawing.
        if (c.same && f1.kind == ElementKind::Shape) {
            EXPECT_EQ(f3.shape, f1.shape);
        }
    }
}

TEST(LibraryLoader, PlacementsMatchByIndexAndEndAtAnEmptyKey) {
    // Elements of neighbouring keys are compared index by index, not searched by name. At frame 2
    // "b" sits at index 0, where frame 1 had "a", so it gets a new id; at frame 3 it is again at
    // index 0 and keeps that id.
    auto l = load(libraryText(symbolS(R"(
        {"frame": 1, "elements": [{"symbol": "A", "name": "a"}, {"symbol": "B", "name": "b"}]},
        {"frame": 2, "elements": [{"symbol": "B", "name": "b"}]},
        {"frame": 3, "elements": [{"symbol": "B", "name": "b"}]},
        {"frame": 4},
        {"frame": 5, "elements": [{"symbol": "B", "name": "b"}]})")));
    ASSERT_NE(l.s, nullptr);
    const auto& f1 = l.s->elementsOf(1);
    ASSERT_EQ(f1.size(), 2u);
    int b1 = f1[1].placementId;
    int b2 = only(*l.s, 2).placementId;
    EXPECT_NE(b2, b1) << "b moved from index 1 to index 0, so it is a new placement";
    EXPECT_NE(b2, f1[0].placementId);
    EXPECT_EQ(only(*l.s, 3).placementId, b2);
    EXPECT_TRUE(l.s->elementsOf(4).empty());
    // The key at 4 places nothing, so "b" at 5 has no predecessor to match. It gets a fresh id
    // although its JSON is identical to the element at frame 3, and earlier ids are not handed out
    // again.
    int b5 = only(*l.s, 5).placementId;
    EXPECT_NE(b5, b2);
    EXPECT_NE(b5, b1);
}

TEST(LibraryLoader, LayersStackAndIdsAreUniqueAcrossLayers) {
    // These layers have no name, which is allowed. Both place "A" at index 0, so only the layer
    // tells those two elements apart.
    auto l = load(libraryText(R"("S": {"layers": [
        {"keys": [{"frame": 1, "elements": [{"symbol": "A"}, {"shape": "box"}]}]},
        {"keys": [{"frame": 1, "elements": [{"symbol": "A"}]}]}]})"));
    ASSERT_NE(l.s, nullptr);
    const auto& f = l.s->elementsOf(1);
    ASSERT_EQ(f.size(), 3u);
    // Depth grows by 1 per element within a layer and by 1000 from one layer to the next: 0 and 1
    // for the first layer, 1000 for the first element of the second. The list itself runs in that
    // same order.
    EXPECT_EQ(f[0].depth, 0);
    EXPECT_EQ(f[1].depth, 1);
    EXPECT_EQ(f[2].depth, 1000);
    EXPECT_EQ(f[0].symbol, l.lib->find("A"));
    EXPECT_NE(f[0].placementId, f[2].placementId);
    EXPECT_NE(f[1].placementId, f[2].placementId);
}

TEST(LibraryLoader, TweenEasings) {
    struct Case {
        const char* tween;
        double xAtFrame2; // t = 0.25 between keys at 1 and 5
    };
    // x runs from 0 to 100 and frame 2 lies at t = (2 - 1) / (5 - 1) = 0.25. easeIn gives t * t =
    // 0.0625, easeOut 1 - 0.75 * 0.75 = 0.4375, and easeInOut 2 * t * t = 0.125, each times 100.
    const Case cases[] = {{"linear", 25}, {"easeIn", 6.25}, {"easeOut", 43.75}, {"easeInOut", 12.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tween);
        auto l = load(libraryText(symbolS(std::string(R"({"frame": 1, "tween": ")") + c.tween +
                                          R"(", "elements": [{"symbol": "A"}]},
                                             {"frame": 5, "elements": [{"symbol": "A", "x": 100}]})")));
        ASSERT_NE(l.s, nullptr);
        EXPECT_DOUBLE_EQ(only(*l.s, 2).transform.x, c.xAtFrame2);
        // The frame of the next key shows that key's own values whatever the easing, so the curve
        // has to end exactly on them.
        EXPECT_DOUBLE_EQ(only(*l.s, 5).transform.x, 100);
    }
}

TEST(LibraryLoader, TweenMovesEveryTransformFieldOfMatchedPlacementsOnly) {
    // The element names decide what moves: "a" is in both keys and is tweened, while index 1
    // changes from "b" to "other" and so is a different placement.
    auto l = load(libraryText(symbolS(R"(
        {"frame": 1, "tween": "linear", "elements": [
            {"symbol": "A", "name": "a", "x": 10, "y": 20, "scaleX": 1, "scaleY": 2, "rotation": 0, "alpha": 1},
            {"symbol": "B", "name": "b", "x": 7}]},
        {"frame": 5, "tween": "linear", "elements": [
            {"symbol": "A", "name": "a", "x": 30, "y": -20, "scaleX": 3, "scaleY": 0, "rotation": 330, "alpha": 0},
            {"symbol": "B", "name": "other", "x": 99}]},
        {"frame": 7, "elements": []})",
                                      R"("frames": 8)")));
    ASSERT_NE(l.s, nullptr);
    const auto& mid = l.s->elementsOf(3);
    ASSERT_EQ(mid.size(), 2u);
    // Frame 3 is halfway from 1 to 5, so each field is the mean of its two key values: x (10 + 30)
    // / 2 = 20, y (20 - 20) / 2 = 0. Rotation is averaged as a plain number, 330 / 2 = 165; it
    // does not take the shorter way round through -15.
    EXPECT_EQ(mid[0].transform, (ElementTransform{20, 0, 2, 1, 165, 0.5}));
    EXPECT_EQ(mid[1].transform.x, 7) << "b has no match in the next key, so it holds still";
    // The key at 5 tweens toward a key that places nothing: its elements hold at their key values.
    ASSERT_EQ(l.s->elementsOf(6).size(), 2u);
    // Frame 6 lies inside the run from 5 to 7, so a tween that did not hold unmatched elements
    // would show up here as a changed transform.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(l.s->elementsOf(6)[i].transform, l.s->elementsOf(5)[i].transform);

    // The tween belongs to the key that starts the run. The key at 1 has none, so frame 3 still
    // shows x 0 and the jump to 50 comes at frame 4; frames 5 and 6 follow the last key, which has
    // nothing to move toward.
    auto untweened = load(libraryText(symbolS(R"(
        {"frame": 1, "elements": [{"symbol": "A"}]},
        {"frame": 4, "tween": "linear", "elements": [{"symbol": "A", "x": 50}]})",
                                              R"("frames": 6)")));
    ASSERT_NE(untweened.s, nullptr);
    EXPECT_EQ(only(*untweened.s, 3).transform.x, 0);
    EXPECT_EQ(only(*untweened.s, 6).transform.x, 50) << "a tween on the last key does nothing";
}

TEST(LibraryLoader, VisibleShowsOrHidesThePlacementWhenMadeAndWhenAKeyChangesIt) {
    // Shown by default; a key that keeps the placement but changes `visible` applies it on entry, while
    // frames of one key leave what code did to the object alone.
    auto l = load(libraryText(symbolS(R"(
        {"frame": 1, "elements": [{"symbol": "A", "name": "a", "visible": false}, {"shape": "box", "name": "b"}]},
        {"frame": 4, "elements": [{"symbol": "A", "name": "a", "visible": true}, {"shape": "box", "name": "b"}]})",
                                      R"("frames": 5, "stops": [1])")));
    ASSERT_NE(l.s, nullptr);
    ASSERT_EQ(l.s->elementsOf(1).size(), 2u);
    EXPECT_FALSE(l.s->elementsOf(1)[0].visible);
    EXPECT_TRUE(l.s->elementsOf(1)[1].visible);
    // The shared id is what lets the clip keep one object across both keys. With two ids the
    // object would be replaced at frame 4, and the checks on `a` below would prove nothing.
    EXPECT_EQ(l.s->elementsOf(4)[0].placementId, l.s->elementsOf(1)[0].placementId) << "same object";

    auto clip = l.lib->create("S");
    ASSERT_NE(clip, nullptr);
    DisplayObject* a = clip->getChildByName("a");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->visible());
    EXPECT_TRUE(clip->getChildByName("b")->visible());
    // Code now disagrees with the key, which says hidden. Frame 3 is still covered by the key at
    // 1, so going there must not apply `visible` a second time.
    a->setVisible(true);
    clip->gotoAndStop(3);
    EXPECT_TRUE(a->visible()) << "a frame of the same key keeps what code set";
    // Hidden again first, so that the check after frame 4 can pass only if the key itself shows
    // the object.
    a->setVisible(false);
    clip->gotoAndStop(4);
    EXPECT_EQ(clip->getChildByName("a"), a);
    EXPECT_TRUE(a->visible()) << "the key at 4 shows it";
    // Going backwards counts as entering a key too: the key at 1 has a different `visible` value
    // from the one at 4, so it is applied again to the same object.
    clip->gotoAndStop(1);
    EXPECT_FALSE(a->visible()) << "and the key at 1 hides it again";
}

TEST(LibraryLoader, FrameCount) {
    struct Case {
        const char* what;
        std::string symbol;
        int frames;
    };
    // Without "frames" the length is the highest frame used by a key or label, and at least 1: the
    // label at 9 outruns the key at 3. An explicit "frames" may be longer than what is used, as
    // with 12 against a last key at 3.
    const Case cases[] = {
        {"nothing at all", R"("S": {})", 1},
        {"last key", symbolS(R"({"frame": 2}, {"frame": 7, "elements": [{"symbol": "A"}]})"), 7},
        {"label past the keys", symbolS(R"({"frame": 3})", R"("labels": {"end": 9})"), 9},
        {"explicit", symbolS(R"({"frame": 3, "elements": [{"symbol": "A"}]})", R"("frames": 12)"), 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto l = load(libraryText(c.symbol));
        ASSERT_NE(l.s, nullptr);
        EXPECT_EQ(l.s->totalFrames, c.frames);
        // Asking for a frame out of range yields an empty list rather than an error, so callers
        // need no bounds check of their own.
        EXPECT_TRUE(l.s->elementsOf(c.frames + 1).empty()) << "nothing past the last frame";
    }
    // The last key lasts to the symbol's end; frames before a layer's first key show nothing of it.
    auto l = load(libraryText(cases[3].symbol));
    // This relies on `cases[3]` being the "explicit" entry, with its key at 3 and 12 frames.
    // Adding or moving cases above it means changing the index.
    EXPECT_TRUE(l.s->elementsOf(2).empty());
    EXPECT_EQ(only(*l.s, 12).placementId, only(*l.s, 3).placementId);
}

// Frames that place exactly the same share one list; a tweened run, a new key and a second layer's key
// each start a list of their own, and every frame still reads what it places.
TEST(LibraryLoader, RepeatedFramesShareOneList) {
    auto l = load(libraryText(R"("S": {"frames": 12, "layers": [
        {"keys": [{"frame": 1, "elements": [{"symbol": "A", "x": 1}]},
                  {"frame": 4, "tween": "linear", "elements": [{"symbol": "A", "x": 10}]},
                  {"frame": 7, "elements": [{"symbol": "A", "x": 40}]}]},
        {"keys": [{"frame": 1}, {"frame": 10, "elements": [{"shape": "box"}]}]}]})"));
    ASSERT_NE(l.s, nullptr);
    const Symbol& s = *l.s;
    // Expected x of the first layer, indexed by frame - 1. The key at 1 holds for three frames,
    // then the tween from 4 to 7 covers 30 units in three steps, giving 10, 20, 30, and the key at
    // 7 holds 40 to the end.
    const double x[] = {1, 1, 1, 10, 20, 30, 40, 40, 40, 40, 40, 40};
    for (int f = 1; f <= 12; ++f) {
        SCOPED_TRACE(f);
        const auto& elements = s.elementsOf(f);
        // The box of the second layer appears from frame 10. That layer's key at 1 is empty and
        // adds nothing to the earlier frames.
        ASSERT_EQ(elements.size(), f >= 10 ? 2u : 1u);
        EXPECT_DOUBLE_EQ(elements.front().transform.x, x[f - 1]);
    }
    // Addresses are compared, not contents, because two equal but separate lists would also hold
    // the right elements.
    EXPECT_EQ(&s.elementsOf(1), &s.elementsOf(3));
    EXPECT_NE(&s.elementsOf(3), &s.elementsOf(4));
    EXPECT_NE(&s.elementsOf(4), &s.elementsOf(5)) << "tweened frames differ";
    EXPECT_EQ(&s.elementsOf(7), &s.elementsOf(9));
    EXPECT_NE(&s.elementsOf(9), &s.elementsOf(10)) << "the other layer's key starts a new list";
    EXPECT_EQ(&s.elementsOf(10), &s.elementsOf(12));
    // `frames` has one entry per distinct list, so its size is not the length of the timeline;
    // that is `totalFrames`, here 12.
    EXPECT_EQ(s.frames.size(), 6u) << "1-3, 4, 5, 6, 7-9, 10-12";
    EXPECT_TRUE(s.elementsOf(13).empty());
    EXPECT_TRUE(s.elementsOf(0).empty());
}

TEST(LibraryLoader, SymbolFieldsAndLabelsSortedByFrame) {
    // The labels are written in neither name nor frame order, so the expected order c (1), b (7),
    // a (9) can only come from sorting by frame.
    auto l =
        load(libraryText(R"("S": {"class": "Dresser", "frames": 9, "labels": {"b": 7, "a": 9, "c": 1}})"));
    ASSERT_NE(l.s, nullptr);
    EXPECT_EQ(l.s->name, "S");
    EXPECT_EQ(l.s->className, "Dresser");
    EXPECT_EQ(l.s->sourceFile, "t.json");
    ASSERT_EQ(l.s->labels.size(), 3u);
    EXPECT_EQ(l.s->labels[0].name, "c");
    EXPECT_EQ(l.s->labels[1].name, "b");
    EXPECT_EQ(l.s->labels[2].name, "a");
    EXPECT_EQ(l.s->frameOfLabel("b"), 7);
}

TEST(LibraryLoader, StopFramesStopTheTimelineOnEntry) {
    // Frame 4 is listed twice and out of order; the loader accepts that and stores each stop once,
    // in ascending order.
    auto l = load(libraryText(R"("S": {"frames": 6, "stops": [4, 1, 4]})"));
    ASSERT_NE(l.s, nullptr);
    EXPECT_EQ(l.s->stopFrames, (std::vector<int>{1, 4}));

    auto clip = l.lib->create("S");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->isPlaying()) << "frame 1 stops a new instance";
    // Playing from 2, the first advance reaches 3 and the second reaches 4, where the stop takes
    // effect on arrival.
    clip->gotoAndPlay(2);
    clip->advance();
    clip->advance();
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->isPlaying());
    // Advancing a stopped clip must leave it where it is.
    clip->advance();
    EXPECT_EQ(clip->currentFrame(), 4);
    // From 5 the clip advances to 6, the last frame, and then wraps to 1. The stop on 1 must work
    // after a wrap as it did for the new instance.
    clip->gotoAndPlay(5);
    clip->advance();
    clip->advance();
    EXPECT_EQ(clip->currentFrame(), 1) << "wraps and stops on frame 1 again";
    EXPECT_FALSE(clip->isPlaying());

    // Neither "frames" nor a key is given, so the length 9 comes from the stop alone. The
    // temporary library lives until the comparison is done, which is why `s` can be read here.
    EXPECT_EQ(load(libraryText(R"("S": {"stops": [9]})")).s->totalFrames, 9) << "a stop frame counts as used";
}

// The table pins the wording of messages that help an author find the mistake, so a change of text
// in the loader has to be matched here.
TEST(LibraryLoader, ErrorsNameFileAndSymbolAndAddNothing) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Leaves the key and its element list open; `withElement` adds the closing "]}" after the
    // element under test.
    const std::string key1 = R"({"frame": 1, "elements": [)";
    auto withElement = [&](const std::string& e) { return libraryText(symbolS(key1 + e + "]}")); };
    const Case cases[] = {
        {"{\"library\": 1,\n \"symbols\": {\n  \"S\": {\"frames\": x}}}",
         "t.json: bad JSON at line 3, column 19: "},
        {R"({"library": 1, "symbols": {"S": {}, "S": {}}})", "t.json: duplicate key \"S\" in symbols"},
        {libraryText(symbolS(key1 + R"({"symbol": "A", "x": 1, "x": 2}]})")),
         "duplicate key \"x\" in symbols.S.layers[0].keys[0].elements[0]"},
        {R"([1])", "t.json: the file must be an object"},
        {R"({"symbols": {}})", "t.json: missing \"library\": 1"},
        {R"({"library": 2})", "t.json: unsupported \"library\" version 2"},
        {R"({"library": 1, "symbol": {}})", "t.json: unknown field \"symbol\""},
        {withElement(R"({"symbol": "Nope"})"),
         "t.json: symbol \"S\": layer \"art\" key at frame 1: unknown symbol \"Nope\""},
        {withElement(R"({"shape": "nope"})"), "key at frame 1: unknown shape \"nope\""},
        {libraryText(symbolS(R"({"frame": 3, "elements": [{"shape": [{"path": "M0 0 L5"}]}]})")),
         "t.json: symbol \"S\": layer \"art\" key at frame 3: bad path data at offset "},
        {libraryText(
             R"("S": {"layers": [{"keys": [{"frame": 1, "elements": [{"shape": [{"path": " "}]}]}]}]})"),
         "symbol \"S\": layer 1 key at frame 1: empty path data"},
        {R"({"library": 1, "shapes": {"bad": [{"path": "M0 0 Q"}]}})",
         "t.json: shape \"bad\": bad path data"},
        {libraryText(symbolS(R"({"frame": 1})", R"("frames": 12, "labels": {"end": 20})")),
         "t.json: symbol \"S\": label \"end\" is on frame 20 but the symbol has 12 frames"},
        {libraryText(symbolS(R"({"frame": 20})", R"("frames": 12)")),
         "symbol \"S\": layer \"art\" has a key at frame 20 but the symbol has 12 frames"},
        {libraryText(R"("S": {"labels": {"a": 2, "b": 2}})"), "labels \"a\" and \"b\" are both on frame 2"},
        {libraryText(R"("S": {"frames": 6, "stops": [2, 7]})"),
         "symbol \"S\": it stops on frame 7 but the symbol has 6 frames"},
        {libraryText(R"("S": {"stops": 3})"), "symbol \"S\": \"stops\" must be an array of frame numbers"},
        {libraryText(R"("S": {"labels": {"a": 0}})"), "label \"a\": \"frame\" must be between 1 and"},
        {libraryText(symbolS(R"({"frame": 4}, {"frame": 2})")),
         "key at frame 2: comes after the key at frame 4"},
        {libraryText(symbolS(R"({"frame": 3}, {"frame": 3})")),
         "key at frame 3: comes after the key at frame 3"},
        {libraryText(symbolS(R"({"frame": 0})")), "layer \"art\" key 1: \"frame\" must be between 1 and"},
        {libraryText(symbolS(R"({"elements": []})")), "layer \"art\" key 1: missing \"frame\""},
        {libraryText(symbolS(R"({"frame": 1}, {"frame": 1.5})")), "key 2: \"frame\" must be a whole number"},
        {libraryText(symbolS(R"({"frame": 1, "tween": "bounce"})")), "\"tween\" must be one of \"linear\""},
        {libraryText(R"("S": {"frames": "2"})"), "symbol \"S\": \"frames\" must be a whole number"},
        {libraryText(R"("S": {"layers": {}})"), "symbol \"S\": \"layers\" must be an array"},
        {libraryText(R"("S": {"layers": [{"name": 3}]})"),
         "symbol \"S\": layer 1: \"name\" must be a string"},
        {libraryText(R"("S": {"layers": [{"name": "art", "keys": 1}]})"),
         "layer \"art\": \"keys\" must be an array"},
        {libraryText(R"("S": {"class": "X", "frame": 2})"), "symbol \"S\": unknown field \"frame\""},
        {withElement(R"({"symbol": "A", "x": "10"})"), "key at frame 1: \"x\" must be a number"},
        {withElement(R"({"symbol": "A", "scalex": 2})"), "key at frame 1: unknown field \"scalex\""},
        {withElement(R"({"symbol": "A", "alpha": 1.5})"), "\"alpha\" must be between 0 and 1"},
        {withElement(R"({"symbol": "A", "visible": 0})"), "\"visible\" must be true or false"},
        {withElement(R"({"symbol": "A", "shape": "box"})"),
         "exactly one of \"symbol\", \"shape\" or \"text\""},
        {withElement(R"({"x": 1})"), "exactly one of \"symbol\", \"shape\" or \"text\""},
        {withElement(R"({"shape": "box", "style": {}})"), "unknown field \"style\""},
        {withElement(R"({"text": "Hi", "style": {"size": "big"}})"), "\"style\": \"size\" must be a number"},
        {withElement(R"({"text": 5})"), "\"text\" must be a string"},
        {withElement(R"({"shape": [{"path": "M0 0 H1", "fill": "#12"}]})"), "bad colour \"#12\" in \"fill\""},
        {withElement(R"({"shape": [{"path": "M0 0 H1", "fill": {"linear": [0, 0, 1, 1]}}]})"),
         "\"fill\": a gradient needs \"stops\""},
        {withElement(
             R"({"shape": [{"path": "M0 0 H1", "fill": {"radial": [0, 0], "stops": [[0, "#fff"]]}}]})"),
         "\"radial\" must be [cx, cy, r] or [cx, cy, r, fx, fy]"},
        {withElement(R"({"shape": [{"path": "M0 0 H1", "fill": {"linear": [0, 0, 1, 1],
                        "stops": [[0.5, "#fff"], [0.2, "#000"]]}}]})"),
         "\"fill\" stop 2: offsets must not go down"},
        {withElement(R"({"shape": [{"path": "M0 0 H1", "fillRule": "oddeven"}]})"),
         "\"fillRule\" must be one of"},
        {withElement(R"({"shape": [{"path": "M0 0 H1", "stroke": {"cap": "flat"}}]})"),
         "\"stroke\": \"cap\" must be one of \"butt\", \"round\", \"square\""},
        {withElement(R"({"shape": [{"fill": "#fff"}]})"), "a drawing entry needs \"path\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new library per case, so the check for no symbols cannot be upset by an earlier entry.
        auto lib = ClipLibrary::make();
        LibraryLoadResult result = lib->loadText(c.text, "t.json");
        EXPECT_NE(result.error.find(c.message), std::string::npos) << "got: " << result.error;
        // Many of these files also define valid symbols "A" and "B", so an empty list shows that a
        // load is all or nothing.
        EXPECT_TRUE(lib->symbolNames().empty()) << "a failed load must add nothing";
    }
}

TEST(LibraryLoader, MissingFilesAndFolders) {
    auto lib = ClipLibrary::make();
    const std::string missing = std::string(TAVIRELLE_TEST_DATA) + "/library/no-such.json";
    // `rfind(text, 0) == 0` tests that the message starts with the text; whatever follows it is
    // left open.
    EXPECT_EQ(lib->loadFile(missing).error.rfind("cannot open " + missing, 0), 0u);
    const std::string folder = std::string(TAVIRELLE_TEST_DATA) + "/library/linked";
    // Here the path exists but is a folder. On some systems a folder can be opened like a file and
    // only reading it fails, so this needs a case of its own.
    EXPECT_EQ(lib->loadFile(folder).error.rfind("cannot open " + folder, 0), 0u);
    EXPECT_EQ(lib->loadDirectory(folder + "/nope").error.rfind("cannot open folder " + folder + "/nope", 0),
              0u);
}

TEST(LibraryLoader, ReferencesResolveInAnyOrderAndAcrossLoads) {
    auto lib = ClipLibrary::make();
    // "Early" places "Zed", which the same file defines later.
    auto first = lib->loadText(R"({"library": 1, "symbols": {
        "Early": {"layers": [{"keys": [{"frame": 1, "elements": [{"symbol": "Zed"}]}]}]},
        "Zed": {}}})",
                               "first.json");
    ASSERT_TRUE(first.ok()) << first.error;
    // `at(0)` throws on an empty list, which fails the test cleanly. The element must point at the
    // library's own symbol object, not at a copy.
    EXPECT_EQ(lib->find("Early")->elementsOf(1).at(0).symbol, lib->find("Zed"));

    // "Zed" is not in this file, so the name has to be looked up among the symbols already loaded.
    auto second = lib->loadText(R"({"library": 1, "symbols": {
        "Later": {"layers": [{"keys": [{"frame": 1, "elements": [{"symbol": "Zed"}]}]}]}}})",
                                "second.json");
    ASSERT_TRUE(second.ok()) << second.error;
    EXPECT_EQ(lib->find("Later")->elementsOf(1).at(0).symbol, lib->find("Zed"));

    // A second definition is refused rather than replacing the first, so elements that already
    // point at the old "Zed" keep a valid target. The count below stays at Early, Zed and Later.
    auto again = lib->loadText(R"({"library": 1, "symbols": {"Zed": {}}})", "third.json");
    EXPECT_EQ(again.error, "third.json: symbol \"Zed\" is already defined in first.json");
    EXPECT_EQ(lib->symbolNames().size(), 3u);
}

TEST(LibraryLoader, DirectoryFilesReferenceEachOther) {
    auto lib = ClipLibrary::make();
    // The files of this folder refer to each other in both directions, so no load order would work
    // file by file; names can be resolved only after the whole folder has been read.
    const std::string dir = std::string(TAVIRELLE_TEST_DATA) + "/library/linked";
    auto result = lib->loadDirectory(dir);
    ASSERT_TRUE(result.ok()) << result.error; // notes.txt is not read
    const Symbol* root = lib->find("Root");
    const Symbol* part = lib->find("Part");
    ASSERT_TRUE(root && part);
    EXPECT_EQ(root->elementsOf(1).at(0).symbol, part);
    EXPECT_EQ(part->elementsOf(1).at(0).symbol, lib->find("Leaf")); // back into the first file
    // The source of a symbol is the folder path as it was passed in, plus a slash and the file
    // name.
    EXPECT_EQ(part->sourceFile, dir + "/b_part.json");

    // Building an instance follows the resolved references down through the levels: Root holds
    // "part", which in turn holds "leaf".
    auto clip = lib->create("Root");
    ASSERT_NE(clip, nullptr);
    auto* partClip = clip->getChildAs<Clip>("part");
    ASSERT_NE(partClip, nullptr);
    EXPECT_NE(partClip->getChildByName("leaf"), nullptr);
}

TEST(LibraryLoader, DirectoryWithASymbolDefinedTwiceAddsNothing) {
    auto lib = ClipLibrary::make();
    const std::string dir = std::string(TAVIRELLE_TEST_DATA) + "/library/duplicate";
    auto result = lib->loadDirectory(dir);
    // The exact message fixes the reading order too: 1_first.json comes before 2_second.json, so
    // the second file gets the blame. The wording differs from a clash with an earlier load, since
    // neither file has been added to the library yet.
    EXPECT_EQ(result.error,
              dir + "/2_second.json: symbol \"Same\" is defined in " + dir + "/1_first.json and again here");
    // The first file was read without a clash, yet its symbols are left out as well: a folder is
    // added as a whole or not at all.
    EXPECT_TRUE(lib->symbolNames().empty());
}

TEST(LibraryLoader, FrameOneCyclesAreRejected) {
    struct Case {
        const char* symbols;
        const char* error; // empty: loads
    };
    // Writes a symbol `name` of two frames whose only key, at `frame`, places `target`. The fixed
    // length of 2 keeps the symbol valid with its key on either frame.
    auto placing = [](const char* name, const char* target, int frame) {
        return std::string("\"") + name + R"(": {"frames": 2, "layers": [{"keys": [{"frame": )" +
               std::to_string(frame) + R"(, "elements": [{"symbol": ")" + target + "\"}]}]}]}";
    };
    // These strings need names of their own because the cases keep only `c_str()` pointers, which
    // would dangle if they pointed into temporaries.
    const std::string self = placing("A", "A", 1);
    const std::string pair = placing("A", "B", 1) + ", " + placing("B", "A", 1);
    // "A" leads into the loop but is not part of it, so the error must name "B" and print the path
    // from there: B > C > B.
    const std::string deep = placing("A", "B", 1) + ", " + placing("B", "C", 1) + ", " + placing("C", "B", 1);
    const std::string late = placing("A", "B", 1) + ", " + placing("B", "A", 2);
    const Case cases[] = {
        {self.c_str(), "t.json: symbol \"A\" contains itself on frame 1: A > A"},
        {pair.c_str(), "t.json: symbol \"A\" contains itself on frame 1: A > B > A"},
        {deep.c_str(), "t.json: symbol \"B\" contains itself on frame 1: B > C > B"},
        {late.c_str(), ""}, // B places A only on frame 2, which is built when B gets there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbols);
        auto lib = ClipLibrary::make();
        auto result =
            lib->loadText(std::string(R"({"library": 1, "symbols": {)") + c.symbols + "}}", "t.json");
        // The whole message is compared, so the empty string expected for `late` also means that
        // the load succeeded.
        EXPECT_EQ(result.error, c.error);
    }
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

/// Symbols "S0" .. "S<count-1>", each placing the next `copies` times on frame 1.
std::string chainOfSymbols(int count, int copies) {
    std::string symbols;
    for (int i = 0; i < count; ++i) {
        std::string elements;
        // The last symbol has no next one, so `i + 1 < count` leaves it without elements and no
        // unknown name is written. For example, count 2 and copies 2 give an S0 that places S1
        // twice and an empty S1; copies 0 gives symbols that do not refer to each other.
        for (int c = 0; i + 1 < count && c < copies; ++c)
            elements += std::string(c ? ", " : "") + R"({"symbol": "S)" + std::to_string(i + 1) + "\"}";
        symbols += std::string(i ? ", " : "") + "\"S" + std::to_string(i) +
                   R"(": {"layers": [{"keys": [{"frame": 1, "elements": [)" + elements + "]}]}]}";
    }
    return R"({"library": 1, "symbols": {)" + symbols + "}}";
}

TEST(LibraryLoader, HostileFilesFailWithOneLine) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    // Small inputs that would grow huge if built. Ten copies over nine levels make 10^9 objects at
    // the bottom, far beyond 200000. Fifty boxes held for 100000 frames count as 5000000 placed
    // elements, even though such frames share one list. Number errors point at the last character
    // of the number, and truncated text at the column after its end. The binary text is given an
    // explicit length of 10 because it contains zero bytes.
    const Case cases[] = {
        {"number beyond a double", R"({"library": 1e400})",
         "t.json: bad JSON at line 1, column 17: number out of range"},
        {"deep number beyond a double", "{\"library\": 1,\n \"symbols\": {\"S\": {\"frames\": -1e999}}}",
         "t.json: bad JSON at line 2, column 35: number out of range"},
        {"deep JSON nesting",
         R"({"library": 1, "_note": )" + std::string(5000, '[') + std::string(5000, ']') + "}",
         "t.json: bad JSON: nested deeper than 64 levels in _note"},
        {"long frame-1 chain", chainOfSymbols(5000, 1), "clips nest more than 100 levels deep on frame 1"},
        {"ten copies on each of nine levels", chainOfSymbols(10, 10),
         "frame 1 builds more than 200000 objects"},
        {"many elements held on every frame",
         libraryText(R"("S": {"frames": 100000, "layers": [{"keys": [{"frame": 1, "elements": [)" +
                     repeated(R"({"shape": "box"}, )", 49) + R"({"shape": "box"}]}]}]})"),
         "t.json: symbol \"S\": its frames place more than 1000000 elements in all"},
        {"empty text", "", "t.json: bad JSON at line 1, column 1: "},
        {"truncated", R"({"library": 1, "symbols": {"S": {)", "t.json: bad JSON at line 1, column 34: "},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "t.json: bad JSON at line 1, column 1: "},
        {"control characters in a quoted name", R"({"library": 1, "shapes": {"a\nb": [{"path": "M0 0 Q"}]}})",
         "t.json: shape \"a\\nb\": bad path data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto lib = ClipLibrary::make();
        LibraryLoadResult result = lib->loadText(c.text, "t.json");
        EXPECT_NE(result.error.find(c.message), std::string::npos) << "got: " << result.error;
        // Names from the file appear in messages, so a line break inside a name has to be shown in
        // escaped form. The entry with "a\nb" checks that.
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << "one line: " << result.error;
        EXPECT_TRUE(lib->symbolNames().empty());
    }
}

TEST(LibraryLoader, ManySymbolsAndWideFramesWithinTheBoundsLoad) {
    // These inputs stay just inside the limits tested above: 100 levels is the deepest chain
    // allowed. The 29524 objects are 1 + 3 + 9 + ... + 19683, counting S0 itself.
    auto lib = ClipLibrary::make();
    // 100 levels deep, and 9 levels of 3 copies (29524 objects on frame 1 of S0).
    EXPECT_TRUE(lib->loadText(chainOfSymbols(100, 1), "deep.json").ok());
    // Another library, because both texts define S0 and a name that is already taken would be
    // refused.
    auto wide = ClipLibrary::make();
    auto result = wide->loadText(chainOfSymbols(10, 3), "wide.json");
    ASSERT_TRUE(result.ok()) << result.error;
    // `numChildren` counts direct children only, so it is 3 and not the size of the whole tree.
    EXPECT_EQ(wide->create("S0")->numChildren(), 3);
    auto many = ClipLibrary::make();
    // With no copies the 20000 symbols are unrelated, so the depth limit does not come into play
    // and only their number is tested.
    EXPECT_TRUE(many->loadText(chainOfSymbols(20000, 0), "many.json").ok());
    EXPECT_EQ(many->symbolNames().size(), 20000u);
}

TEST(LibraryLoader, DrawingsAreSharedAndMeasured) {
    // Drawings are shared by name for "box" and by content for the inline triangle, both within
    // one symbol and between "S" and "T".
    auto l = load(libraryText(R"("S": {"layers": [{"keys": [{"frame": 1, "elements": [
            {"shape": "box"}, {"shape": "box", "x": 40},
            {"shape": [{"path": "M0 0 H4 V4 Z"}]}, {"shape": [{"path": "M0 0 H4 V4 Z"}]}]}]}]},
        "T": {"layers": [{"keys": [{"frame": 1, "elements": [{"shape": "box"}, {"shape": [{"path": "M0 0 H4 V4 Z"}]}]}]}]})"));
    ASSERT_NE(l.s, nullptr);
    const auto& s = l.s->elementsOf(1);
    const auto& t = l.lib->find("T")->elementsOf(1);
    ASSERT_EQ(s.size(), 4u);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(s[0].shape, s[1].shape);
    EXPECT_EQ(s[0].shape, t[0].shape);
    EXPECT_EQ(s[2].shape, s[3].shape);
    EXPECT_EQ(s[2].shape, t[1].shape);
    EXPECT_NE(s[2].placementId, s[3].placementId) << "shared art, separate objects";
    // The path of "box" runs from 0 0 to 10 10, and the bounds are measured from the path rather
    // than given in the file.
    EXPECT_EQ(s[0].shape->fillBounds, (Rect{0, 0, 10, 10}));
}

TEST(LibraryLoader, ParseColor) {
    // In the short form each digit is doubled, so f80 becomes ff8800. Upper and lower case digits
    // may be mixed. With eight digits the last two are the opacity: 80 is 128, giving 128 / 255.
    EXPECT_EQ(parseColor("#f80"), (Color{0xff8800, 1}));
    EXPECT_EQ(parseColor("#A1b2C3"), (Color{0xa1b2c3, 1}));
    EXPECT_EQ(parseColor("#00000080"), (Color{0x000000, 128 / 255.0}));
    // Only 3, 6 or 8 hex digits after "#" are accepted. The bad values cover other lengths, a
    // digit outside hex, a missing "#" and a leading space, which is not trimmed.
    for (const char* bad :
         {"", "#", "#12", "#1234", "#12345g", "123456", " #123456", "#1234567", "#123456789"})
        EXPECT_EQ(parseColor(bad), std::nullopt) << bad;
}

TEST(LibraryLoader, Paints) {
    struct Case {
        const char* json;
        Paint expected;
    };
    // An "alpha" beside a colour multiplies the colour's own opacity, here 0.5 * 128 / 255. A stop
    // may carry an opacity as its third item. A radial gradient without fx and fy puts the focus
    // at its centre, 5 6, and a gradient without "spread" gets Pad.
    const Case cases[] = {
        {R"("none")", NoPaint{}},
        {R"("#fff")", Color{0xffffff, 1}},
        {R"({"color": "#10203080", "alpha": 0.5})", Color{0x102030, 0.5 * 128 / 255.0}},
        {R"({"linear": [0, 1, 2, 3], "stops": [[0, "#fff"], [1, "#000", 0.5]], "spread": "reflect"})",
         LinearGradient{{0, 1}, {2, 3}, {{0, {0xffffff, 1}}, {1, {0, 0.5}}}, GradientSpread::Reflect}},
        {R"({"radial": [5, 6, 7], "stops": [[0.5, "#f00"]]})",
         RadialGradient{{5, 6}, 7, {5, 6}, {{0.5, {0xff0000, 1}}}, GradientSpread::Pad}},
        {R"({"radial": [5, 6, 7, 1, 2], "stops": [[0, "#f00"]], "spread": "repeat"})",
         RadialGradient{{5, 6}, 7, {1, 2}, {{0, {0xff0000, 1}}}, GradientSpread::Repeat}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The paint JSON is spliced in as the value of "fill", so strings in the table must bring
        // their own quotes.
        auto l = load(libraryText(R"("S": {"layers": [{"keys": [{"frame": 1, "elements": [{"shape": [
            {"path": "M0 0 H1 V1 Z", "fill": )" +
                                  std::string(c.json) + "}]}]}]}]}"));
        ASSERT_NE(l.s, nullptr);
        EXPECT_TRUE(only(*l.s, 1).shape->graphics.at(0).fill == c.expected);
    }
}

TEST(LibraryLoader, StrokeFillRuleAndTextStyle) {
    auto l = load(libraryText(R"("S": {"layers": [{"keys": [{"frame": 1, "elements": [
        {"shape": [{"path": "M0 0 H10 V10 Z", "fillRule": "evenodd",
                    "stroke": {"paint": "#00f", "width": 3, "cap": "square", "join": "bevel"}}]},
        {"shape": [{"path": "M0 0 H10 V10 Z"}]},
        {"text": "Hello", "name": "hi", "style": {"font": "serif", "size": 24, "color": "#ff0000", "alpha": 0.5,
                  "align": "center", "bold": true, "italic": true, "width": 200, "height": 30}}]}]}]})"));
    ASSERT_NE(l.s, nullptr);
    const auto& f = l.s->elementsOf(1);
    ASSERT_EQ(f.size(), 3u);
    const ShapeGraphic& g = f[0].shape->graphics.at(0);
    EXPECT_EQ(g.fillRule, FillRule::EvenOdd);
    ASSERT_TRUE(g.stroke.has_value());
    EXPECT_TRUE(g.stroke->paint == Paint(Color{0x0000ff, 1}));
    EXPECT_EQ(g.stroke->width, 3);
    EXPECT_EQ(g.stroke->cap, LineCap::Square);
    EXPECT_EQ(g.stroke->join, LineJoin::Bevel);
    // Half of the width 3 lies on each side of the outline, so the bounds start at -1.5 and
    // measure 10 + 3 = 13. The last two numbers are width and height, not the far corner, which
    // would be 11.5.
    EXPECT_EQ(f[0].shape->strokeBounds, (Rect{-1.5, -1.5, 13, 13}));
    const ShapeGraphic& plain = f[1].shape->graphics.at(0);
    EXPECT_FALSE(isPainted(plain.fill)) << "fill defaults to none";
    EXPECT_FALSE(plain.stroke.has_value());

    // An ASSERT, because the next lines follow the element's `text`, which is meaningful only for
    // this kind.
    ASSERT_EQ(f[2].kind, ElementKind::Text);
    EXPECT_EQ(f[2].name, "hi");
    const TextElement& text = *f[2].text;
    EXPECT_EQ(text.text, "Hello");
    EXPECT_EQ(text.style.font, "serif");
    EXPECT_EQ(text.style.size, 24);
    // The separate "alpha" of the style ends up in the colour's opacity; there is no alpha of its
    // own to check.
    EXPECT_EQ(text.style.color, (Color{0xff0000, 0.5}));
    EXPECT_EQ(text.style.align, TextAlign::Center);
    EXPECT_TRUE(text.style.bold && text.style.italic);
    EXPECT_EQ(text.style.width, 200);
    EXPECT_EQ(text.style.height, 30);
}

TEST(LibraryLoader, DemoLibraryLoadsAndBuilds) {
    auto lib = ClipLibrary::make();
    // The remaining checks follow the content of the demo file, so editing its labels, instance
    // names or frame counts means updating them.
    auto result = lib->loadFile(std::string(TAVIRELLE_TEST_DATA) + "/demo/clips/demo.json");
    ASSERT_TRUE(result.ok()) << result.error;

    const Symbol* rootSymbol = lib->find("GameRoot");
    ASSERT_NE(rootSymbol, nullptr);
    EXPECT_EQ(rootSymbol->className, "DemoRoot");
    EXPECT_EQ(rootSymbol->totalFrames, 3);
    EXPECT_EQ(rootSymbol->frameOfLabel("intro"), 1);
    EXPECT_EQ(rootSymbol->frameOfLabel("play"), 2);
    EXPECT_EQ(rootSymbol->frameOfLabel("done"), 3);

    const Symbol* spinner = lib->find("DemoSpinner");
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->totalFrames, 12);
    // The two angles fit a steady turn of 30 degrees per frame from 0 at frame 1: 6 * 30 = 180 and
    // 11 * 30 = 330. Frame 12 stops one step short of 360, so the loop back to frame 1 does not
    // show the same angle twice.
    EXPECT_DOUBLE_EQ(only(*spinner, 7).transform.rotation, 180);
    EXPECT_DOUBLE_EQ(only(*spinner, 12).transform.rotation, 330);
    EXPECT_EQ(lib->find("DemoRing")->elementsOf(1).at(0).shape->graphics.at(0).fillRule, FillRule::EvenOdd);

    auto root = lib->create("GameRoot");
    ASSERT_NE(root, nullptr);
    // From here on only the `gotoAndStop` calls below decide which frame is shown.
    root->stop();
    auto* button = root->getChildAs<Clip>("startBtn");
    ASSERT_NE(button, nullptr);
    auto* label = button->getChildAs<Text>("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Start");
    // Kept to compare addresses after the jumps: the same pointer later means that the object
    // stayed in place and was not rebuilt.
    DisplayObject* spin = root->getChildByName("spinner");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(root->getChildByName("star"), nullptr);

    // "play" is frame 2. Entering it must add "star" and "ring" while leaving alone the children
    // whose placement carries on from frame 1.
    root->gotoAndStop("play");
    EXPECT_NE(root->getChildAs<Clip>("star"), nullptr);
    EXPECT_NE(root->getChildAs<Clip>("ring"), nullptr);
    EXPECT_EQ(root->getChildByName("spinner"), spin);
    EXPECT_EQ(root->getChildByName("startBtn"), button);

    // "done" is frame 3, where "star" is no longer placed and so must be gone, while the spinner
    // is still the object created on frame 1.
    root->gotoAndStop("done");
    EXPECT_EQ(root->getChildByName("star"), nullptr);
    EXPECT_NE(root->getChildAs<Text>("doneText"), nullptr);
    EXPECT_EQ(root->getChildByName("spinner"), spin);
}

} // namespace
} // namespace tav
