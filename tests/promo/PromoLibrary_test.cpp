// The promotion art the code relies on: every clip class has its symbol and its control, the controls are
// large enough to touch, the screens carry the promotion clips by the names the game knows them by, and
// the preloader section shows each control by the frame it is armed at.
#include "platform/Runtime.h"
#include "platform/display/ClassInfo.h"
#include "platform/display/Clip.h"
#include "platform/time/Clock.h"
#include "platform/timeline/ClipLibrary.h"
#include "promo/PreloaderSection.h"
#include "promo/PromoClip.h"
#include "shell/GameClasses.h"
#include "support/ArtLibrary.h"

#include <gtest/gtest.h>

namespace tav::promo {
namespace {

using test::Lookup;
using test::placed;

// Checks the art library against what the promotion code looks up by name, mostly by reading
// symbols and their frame elements without playing them. The suite loads the library and registers
// the game's classes once, before a clip is created. Sizes are the exception: they are measured on
// a real instance. Failures here point to art or registration that no longer fits the code.
class PromoLibraryTest : public test::ArtLibraryTest {
  protected:
    static void SetUpTestSuite() {
        // This function hides the base class's one of the same name, and GoogleTest calls only
        // this one, so the base setup has to be called by hand.
        ArtLibraryTest::SetUpTestSuite();
        game::registerGameClasses();
    }

    /// The bounds of the control that takes a promotion clip's clicks, at the clip's own scale.
    Rect controlBounds(const char* symbol) {
        std::shared_ptr<Clip> clip = library->create(symbol);
        // An empty rectangle makes the size checks fail for a clip that could not be created,
        // instead of using a null pointer.
        if (!clip) return {};
        Container* control = clip->getChildAs<Container>(PromoClip::CONTROL_NAME);
        // Bounds are taken in the clip's own coordinates, so scaling of the control inside the
        // clip counts. Without a named control the whole clip is measured.
        return (control ? control : clip.get())->getBounds(clip.get());
    }

    // The clock must be declared before the runtime: members are built in this order and destroyed
    // in reverse, and the runtime is built from the clock.
    VirtualClock clock{30};
    Runtime runtime{clock}; // the thumbnail panels' arming needs a timer queue
};

TEST_F(PromoLibraryTest, EveryPromotionClassHasItsSymbolAndControl) {
    const struct {
        const char* symbol;
        bool ownControl; // the whole clip takes the clicks
        double minSize;
    } cases[] = {
        {"Logo1", false, 80},        {"MoreGames", false, 64},   {"FaceBook", false, 64},
        {"ThumbPanel3", false, 80},  {"ThumbPanel6", false, 80}, {"ThumbPanel9", false, 80},
        {"ThumbPanel12", false, 80}, {"PortalLogo", true, 80},   {"PartnerLogo", true, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        const Symbol* s = library->find(c.symbol);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->className, c.symbol);
        EXPECT_NE(ClassRegistry::global().find(c.symbol), nullptr) << "not registered";
        // The lookup is optional because two of the clips must not have a named control. For the
        // others the null check below reports its absence.
        const FrameElement* control = placed(*s, 1, PromoClip::CONTROL_NAME, Lookup::Optional);
        if (c.ownControl) {
            EXPECT_EQ(control, nullptr);
        } else {
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->kind, ElementKind::Clip);
        }
        const Rect size = controlBounds(c.symbol);
        EXPECT_GE(size.width, c.minSize);
        EXPECT_GE(size.height, c.minSize);
    }
}

TEST_F(PromoLibraryTest, TheScreensCarryThePromotionClipsByTheirNames) {
    const Symbol& root = *library->find(game::ROOT_SYMBOL);
    const struct {
        // Both ends are included: {2, 7} checks "morbtn" on six frames, and {8, 8} looks at frame
        // 8 alone.
        int from, to;
        const char* name;
        const char* className;
    } cases[] = {
        {2, 7, "morbtn", "MoreGames"}, {8, 8, "more_btn", "MoreGames"}, {5, 5, "logo_mc", "Logo1"},
        {8, 8, "facbtn", "FaceBook"},  {8, 8, "t1", "ThumbPanel3"},     {8, 8, "t2", "ThumbPanel6"},
        {8, 8, "t3", "ThumbPanel9"},   {8, 8, "t4", "ThumbPanel12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int frame = c.from; frame <= c.to; ++frame) {
            const FrameElement* e = placed(root, frame, c.name);
            ASSERT_NE(e, nullptr) << "frame " << frame;
            ASSERT_NE(e->symbol, nullptr);
            EXPECT_EQ(e->symbol->className, c.className);
        }
    }
    int moreGames = 0;
    // The loop header resets the count after each frame, so every frame is judged on its own.
    for (int frame = 2; frame <= 8; ++frame, moreGames = 0) {
        // Counting goes by class, not by instance name, so a second button under another name is
        // noticed. Elements without a symbol add 0.
        for (const FrameElement& e : root.elementsOf(frame))
            moreGames += e.symbol && e.symbol->className == "MoreGames";
        EXPECT_EQ(moreGames, 1) << "one more-games button on frame " << frame;
    }
}

TEST_F(PromoLibraryTest, ThePreloaderShowsEachControlByItsFrameAndEndsOnThePlayButton) {
    const Symbol* section = library->find("PreloaderSection");
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->className, "PreloaderSection");
    EXPECT_GE(section->totalFrames, PreloaderSection::PLAY_FRAME);
    // A stop in the art itself could hold the section before its controls are reached, so the
    // symbol must have no stop frames.
    EXPECT_TRUE(section->stopFrames.empty()) << "its class stops it at the play button";
    for (const PreloaderSection::CategoryLink& link : PreloaderSection::LINKS) {
        SCOPED_TRACE(link.control);
        const FrameElement* first = placed(*section, link.armedAt, link.control);
        ASSERT_NE(first, nullptr);
        // The control must stay placed from its arming frame to the last one under the same
        // placement id. A new id partway would mean another object, without the listener given to
        // the first.
        for (int frame = link.armedAt; frame <= section->totalFrames; ++frame) {
            const FrameElement* e = placed(*section, frame, link.control);
            ASSERT_NE(e, nullptr) << "frame " << frame;
            EXPECT_EQ(e->placementId, first->placementId) << "one object, armed once, to frame " << frame;
        }
    }
    EXPECT_NE(placed(*section, PreloaderSection::PLAY_FRAME, PreloaderSection::PLAY_BUTTON), nullptr);
    // The logos must be present on frame 1 and made from symbols that name a class, since a symbol
    // without one would be plain art.
    for (const char* logo : {"logo", "partner"}) {
        const FrameElement* e = placed(*section, 1, logo);
        ASSERT_NE(e, nullptr) << logo;
        EXPECT_NE(e->symbol->className, "") << logo;
    }
}

} // namespace
} // namespace tav::promo
