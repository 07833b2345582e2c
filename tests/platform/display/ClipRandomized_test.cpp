// Random walks over a timeline, checked against what the symbol says each frame shows.
#include "platform/display/Clip.h"
#include "support/TestSymbols.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace tav {
namespace {

// Moves a clip with six randomly placed children through 60 random steps in each of 20 rounds, and
// compares it with a simple model after every step. A step jumps to a frame, plays one frame on,
// or removes a child. The model derives the visible children from the placement spans and from the
// removals made by code. The clip records each frame script it runs, so the growth of that record
// during a step shows whether a frame was entered. The class has to be registered before a symbol
// that names it is created.
class CountingClip : public Clip {
    TAV_CLASS(CountingClip, Clip, "tests")

  public:
    std::vector<int> entries;

  protected:
    void construct() override {
        for (int f = 1; f <= totalFrames(); ++f)
            addFrameScript(f, [this, f] { entries.push_back(f); });
    }
};

TEST(ClipRandomizedTest, ChildrenScriptsAndObjectsFollowTheSymbolOnEveryStep) {
    ClassRegistry::global().add<CountingClip>();
    // A fixed seed and plain modulo on the engine output, with one draw per statement, give the
    // same walk with every standard library.
    std::mt19937 rng(20261223);
    for (int round = 0; round < 20; ++round) {
        auto lib = ClipLibrary::make();
        const int frames = 8;
        test::SymbolBuilder b("Walk" + std::to_string(round), frames);
        b.className("CountingClip");
        // Placements over random spans, on random depths; the name tells the placement.
        int placements = 6;
        std::map<int, std::pair<int, int>> spans;
        std::map<int, int> depths;
        for (int id = 1; id <= placements; ++id) {
            int first = 1 + int(rng() % frames);
            // The span cannot pass the last frame: with 8 frames and first = 6, last is 6 plus 0
            // to 2.
            int last = first + int(rng() % (frames - first + 1));
            spans[id] = {first, last};
            depths[id] = int(rng() % 4);
            b.square(id, "p" + std::to_string(id), first, last, {}, depths[id]);
        }
        test::add(*lib, b);
        auto clip = std::dynamic_pointer_cast<CountingClip>(lib->create("Walk" + std::to_string(round)));
        ASSERT_TRUE(clip);

        // Holding shared pointers keeps dropped objects alive, so a rebuilt child cannot get an
        // old one's address and pass for the same object.
        std::map<int, std::shared_ptr<DisplayObject>> objects; // placement id -> object seen last
        std::set<int> removedByCode;
        int frame = 1;
        for (int step = 0; step < 60; ++step) {
            int before = clip->currentFrame();
            std::size_t scriptsBefore = clip->entries.size();
            int op = int(rng() % 10);
            if (op < 7) {
                frame = 1 + int(rng() % frames);
                clip->gotoAndStop(frame);
            } else if (op < 9) {
                clip->play();
                clip->advance();
                clip->stop();
                // Playing on from the last frame wraps to frame 1. The clip is stopped again, so
                // later steps move it only on purpose.
                frame = before == frames ? 1 : before + 1;
            } else if (clip->numChildren() > 0) {
                auto* victim = clip->getChildAt(int(rng() % clip->numChildren()));
                removedByCode.insert(std::stoi(victim->name().substr(1)));
                clip->removeChild(victim);
            }
            ASSERT_EQ(clip->currentFrame(), frame);
            if (auto problem = clip->validatePlacements()) FAIL() << "step " << step << ": " << *problem;
            // A frame script ran exactly when the frame changed.
            EXPECT_EQ(clip->entries.size() - scriptsBefore, before != frame ? 1u : 0u) << "step " << step;

            std::set<int> expected, actual;
            for (auto& [id, span] : spans) {
                bool placed = span.first <= frame && frame <= span.second;
                bool wasPlaced = span.first <= before && before <= span.second;
                // A removal by code lasts as long as the placement. With span 2..5 and a removal
                // on frame 3, the child stays away on frame 4; a visit to frame 6 clears the
                // record, and frame 2 then shows it again.
                if (!placed || (wasPlaced && removedByCode.count(id))) {
                    if (!placed) removedByCode.erase(id);
                    continue;
                }
                expected.insert(id);
            }
            int lastDepth = -1;
            for (const auto& child : clip->children()) {
                int id = std::stoi(child->name().substr(1));
                actual.insert(id);
                // Same object while its placement lasts, a new one after it ended.
                bool continuing =
                    spans[id].first <= before && before <= spans[id].second && objects.count(id);
                if (continuing) {
                    EXPECT_EQ(objects[id], child) << "placement " << id << " step " << step;
                } else {
                    // For a placement not seen before, objects[id] is null, so the check passes.
                    // That includes children built on frame 1 before the first step.
                    EXPECT_NE(objects[id], child) << "placement " << id << " step " << step;
                }
                objects[id] = child;
                // Equal depths are allowed, because several placements may draw the same one.
                EXPECT_LE(lastDepth, depths[id]) << "children stack by depth, step " << step;
                lastDepth = depths[id];
            }
            EXPECT_EQ(expected, actual) << "step " << step << " frame " << frame;
        }
    }
}

} // namespace
} // namespace tav
