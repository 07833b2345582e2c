// The art the shell's code reaches: every instance name, clip class and frame count it relies on exists in
// the clip library, placed on the frames where the code looks for it, and every sound it plays exists.
#include "BuildSettings.h"
#include "platform/display/ClassInfo.h"
#include "platform/media/SoundFile.h"
#include "shell/GameClasses.h"
#include "support/ArtLibrary.h"

#include <gtest/gtest.h>

#include <set>

namespace tav::game {
namespace {

using test::clipOn;
using test::placed;

// Adds the game's classes to the loaded library, so that a class name found in the art can be
// checked against the registry.
class ShellLibraryTest : public test::ArtLibraryTest {
  protected:
    // This hides the base function of the same name, and GoogleTest calls only this one, so the
    // library is loaded by the explicit call. A failed load returns from the base function alone;
    // the root check in SetUp then stops each test.
    static void SetUpTestSuite() {
        ArtLibraryTest::SetUpTestSuite();
        registerGameClasses();
    }
    // Every test starts from the root symbol: without it there is nothing to look at.
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, which is why rootSymbol
        // can dereference the look-up without a check of its own.
        ASSERT_NE(library->find(ROOT_SYMBOL), nullptr) << "no root symbol in the library";
    }
    static const Symbol& rootSymbol() { return *library->find(ROOT_SYMBOL); }

    /// Fails fatally for a missing symbol: call it through ASSERT_NO_FATAL_FAILURE before using the symbol.
    static void expectClip(const Symbol* s, std::string_view className, int minFrames) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->className, className) << s->name;
        EXPECT_GE(s->totalFrames, minFrames) << s->name;
        // An empty className means a clip without a class of its own. Such a clip may carry stop
        // frames, as the mute button does on frame 1, so the two checks below are only for clips
        // with a class.
        if (!className.empty()) {
            EXPECT_NE(ClassRegistry::global().find(className), nullptr) << className << " is not registered";
            EXPECT_TRUE(s->stopFrames.empty()) << s->name << ": its class decides where it stops";
        }
    }
};

TEST_F(ShellLibraryTest, TheRootHasEightFramesWithTheScreensLabels) {
    const Symbol* root = library->find(ROOT_SYMBOL);
    ASSERT_NO_FATAL_FAILURE(expectClip(root, "GameRoot", 8));
    EXPECT_EQ(root->totalFrames, 8);
    const std::pair<const char*, int> labels[] = {{"startpage", 2}, {"storyline", 3}, {"levelselect", 4},
                                                  {"gamepage1", 5}, {"gamepage2", 6}, {"gamepage3", 7},
                                                  {"showpage", 8}};
    for (const auto& [label, frame] : labels)
        EXPECT_EQ(root->frameOfLabel(label), frame) << label;
    // With the seven look-ups above, this count rules out any further label, so frame 1 has none.
    EXPECT_EQ(root->labels.size(), 7u);
}

TEST_F(ShellLibraryTest, TheTransitionPanelAndMuteButtonAreCarriedAcrossEveryScreen) {
    const Symbol& root = rootSymbol();
    // One look-up over frames 2 to 8 checks that the panel stays the same object; a new placement
    // on the way would replace the clip whose transition is running.
    const Symbol* panel = clipOn(root, 2, 8, "leveluppans");
    ASSERT_NE(panel, nullptr);
    for (int f = 2; f <= 8; ++f) {
        // The panel is known to be there by now; it is fetched again because each frame holds its
        // own transform.
        const FrameElement* e = placed(root, f, "leveluppans");
        ASSERT_NE(e, nullptr);
        if (f == 2)
            EXPECT_LT(e->transform.y, 0) << "above the stage on the start page";
        else
            EXPECT_GE(e->transform.y, 0) << f;
    }
    const Symbol* txt = clipOn(*panel, 1, 1, "txt");
    ASSERT_NO_FATAL_FAILURE(expectClip(txt, "Title2Animation", 18));
    EXPECT_EQ(txt->totalFrames, 18);
    // The transition clip rests on frame 1 between runs, so anything placed there would stay in
    // view over the screen.
    EXPECT_TRUE(txt->elementsOf(1).empty()) << "between transitions it shows nothing";

    const Symbol* mute = clipOn(root, 2, 8, "mute_btn");
    ASSERT_NO_FATAL_FAILURE(expectClip(mute, "", 2));
    // With no class to hold it, the clip needs its own stop on frame 1, or it would run on to
    // frame 2, the muted face.
    EXPECT_TRUE(mute->stopsOn(1));
}

TEST_F(ShellLibraryTest, TheTitleHasTwoDressableDollsAndAStartButton) {
    const Symbol& root = rootSymbol();
    const Symbol* title = clipOn(root, 2, 2, "ani");
    ASSERT_NO_FATAL_FAILURE(expectClip(title, "TitleScreen", 43));
    for (const char* doll : {"doll1", "doll2"}) {
        SCOPED_TRACE(doll);
        // The doll has to stay one object through all 43 frames to keep the outfit its parts were
        // given.
        const Symbol* d = clipOn(*title, 1, 43, doll);
        ASSERT_NE(d, nullptr);
        // The counts are the highest frames the slideshow uses: outfit 10 puts the dress on frame
        // 12, outfit 1 the hair on 12, and the accessories go up to 23.
        const std::pair<const char*, int> parts[] = {{"dress", 12}, {"dress1", 12}, {"hair", 12},
                                                     {"bhair", 12}, {"acc", 23},    {"acc1", 23},
                                                     {"acc2", 23},  {"acc3", 23}};
        for (const auto& [part, frames] : parts) {
            const Symbol* p = clipOn(*d, 1, 1, part);
            ASSERT_NE(p, nullptr) << part;
            EXPECT_GE(p->totalFrames, frames) << part;
            EXPECT_TRUE(p->stopsOn(1)) << part << " must not play by itself";
        }
    }
    EXPECT_NE(clipOn(*title, 30, 43, "start_btn"), nullptr);
}

TEST_F(ShellLibraryTest, TheStoryEndsOnItsPlayButton) {
    const Symbol* story = clipOn(rootSymbol(), 3, 3, "ani1");
    ASSERT_NO_FATAL_FAILURE(expectClip(story, "StoryLine3", 397));
    // The range takes in frame 320, where the film stops and waits for this button.
    EXPECT_NE(clipOn(*story, 300, 397, "play1"), nullptr);
}

TEST_F(ShellLibraryTest, TheLevelPanelHasTwoButtonsWithLocksAndFaces) {
    const Symbol* panel = clipOn(rootSymbol(), 4, 4, "lpanel");
    ASSERT_NE(panel, nullptr);
    for (const char* name : {"lbtn1", "lbtn2"}) {
        SCOPED_TRACE(name);
        const Symbol* button = clipOn(*panel, 1, 1, name);
        ASSERT_NO_FATAL_FAILURE(expectClip(button, "", 2));
        EXPECT_TRUE(button->stopsOn(1));
        // The lock's frame 30 is the one that opens the button, so a shorter clip would never
        // unlock it. The range 1 to 2 makes sure the lock is not replaced when the button moves to
        // its open frame. A missing lock arrives as null and fails inside expectClip.
        ASSERT_NO_FATAL_FAILURE(expectClip(clipOn(*button, 1, 2, "llock"), "Lock", 30));
        const Symbol* face = clipOn(*button, 1, 2, "panel");
        ASSERT_NO_FATAL_FAILURE(expectClip(face, "", 2));
        EXPECT_TRUE(face->stopsOn(1));
    }
}

TEST_F(ShellLibraryTest, TheLaterScreensCarryTheControlsTheirWiringNames) {
    const Symbol& root = rootSymbol();
    // Root frames 5 to 8 are gamepage1, gamepage2, gamepage3 and showpage. Only the presence of
    // each clip is checked here, not its class or length.
    const std::pair<int, std::vector<const char*>> screens[] = {
        {5, {"facc1", "facc2", "facc3", "facc4", "facc5", "facc6", "nxtfbtn"}},
        {6, {"next1", "next2", "done"}},
        {7, {"camdrg", "kht", "next2"}},
        {8, {"replay", "saveBtn"}},
    };
    for (const auto& [frame, names] : screens)
        for (const char* name : names)
            EXPECT_NE(clipOn(root, frame, frame, name), nullptr) << name;
}

TEST_F(ShellLibraryTest, TheMakeupScreensLayersAndBrushesAreMadeOfRegisteredClasses) {
    const Symbol& root = rootSymbol();
    const Symbol* face = clipOn(root, 5, 5, "doll");
    ASSERT_NE(face, nullptr);
    const Symbol* tat = clipOn(*face, 1, 1, "tat");
    ASSERT_NE(tat, nullptr);
    // Each pair is the instance name on the face and the class behind it. The two often differ, as
    // with lips and mlips, so neither can be derived from the other.
    const std::pair<const char*, const char*> layers[] = {{"eshade", "eyeshadow"}, {"elash1", "meyelays"},
                                                          {"rouge", "mblush"},     {"lips", "mlips"},
                                                          {"elsh1", "eyeline"},    {"ebrow1", "meyebrow"}};
    // Called without ASSERT_NO_FATAL_FAILURE on purpose of completeness: a missing layer ends only
    // its own call, and the loop goes on to report the others.
    for (const auto& [layer, className] : layers)
        expectClip(clipOn(*tat, 1, 1, layer), className, 5);
    for (int k = 1; k <= 6; ++k)
        expectClip(clipOn(root, 5, 5, "brush" + std::to_string(k)), "MakeupBrush", 1);
}

// A plain TEST, since it looks only at sound files and needs no clip library. An empty result from
// findSoundFile means the sound was not found.
TEST(ShellSoundsTest, EverySoundTheShellPlaysIsInTheAssets) {
    for (const char* name : {"bgSnd", "clk", "unlck", "pclick"})
        EXPECT_FALSE(findSoundFile(settings::ASSET_DIR, name).empty()) << name;
}

} // namespace
} // namespace tav::game
