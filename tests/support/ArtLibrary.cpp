/*
 * Loads the clip library once for a whole suite and searches its symbols by element name. placed
 * looks at a single frame, and clipOn builds on it to follow one clip across a range. Both hand
 * out pointers to existing data rather than copies, so results must not be kept past the suite's
 * teardown.
 */
#include "support/ArtLibrary.h"

#include "BuildSettings.h"

#include <string>

namespace tav::test {

std::shared_ptr<ClipLibrary> ArtLibraryTest::library;

void ArtLibraryTest::SetUpTestSuite() {
    library = ClipLibrary::make();
    auto loaded = library->loadDirectory(std::string(settings::ASSET_DIR) + "/clips");
    ASSERT_TRUE(loaded.ok()) << loaded.error;
}

void ArtLibraryTest::TearDownTestSuite() {
    library.reset();
}

const FrameElement* placed(const Symbol& symbol, int frame, std::string_view name, Lookup lookup) {
    // The first match wins if a frame holds two elements of one name.
    for (const FrameElement& e : symbol.elementsOf(frame))
        if (e.name == name) return &e;
    if (lookup == Lookup::Required)
        ADD_FAILURE() << symbol.name << " has no \"" << name << "\" on frame " << frame;
    return nullptr;
}

const Symbol* clipOn(const Symbol& symbol, int from, int to, std::string_view name) {
    const FrameElement* first = placed(symbol, from, name);
    // A missing element was already reported by placed; one that is not a clip gives null without
    // a failure here.
    if (!first || first->kind != ElementKind::Clip) return nullptr;
    for (int f = from + 1; f <= to; ++f) {
        const FrameElement* e = placed(symbol, f, name);
        if (!e) return nullptr;
        // EXPECT lets the walk continue, so each later frame with a different placement is
        // reported.
        EXPECT_EQ(e->placementId, first->placementId)
            << symbol.name << ": " << name << " must stay one object to frame " << f;
    }
    return first->symbol;
}

} // namespace tav::test
