// The shell screens' art keeps its pieces where the player can see them: the title logo inside the stage,
// the story's captions clear of the corner buttons, the level select's unlock burst inside its button.
#include "platform/display/Clip.h"
#include "support/ArtLibrary.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace tav {
namespace {

const Rect STAGE{0, 0, 800, 600};

bool inside(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

class ScreenArtTest : public test::ArtLibraryTest {
  protected:
    /// The bounds of a clip element as its parent sees it (its scale and position applied, no rotation).
    static Rect placedBounds(const FrameElement& e) {
        static std::map<const Symbol*, Rect> own;
        auto it = own.find(e.symbol);
        if (it == own.end())
            it = own.emplace(e.symbol, library->create(e.symbol->name)->getBounds(nullptr)).first;
        const Rect& r = it->second;
        const ElementTransform& t = e.transform;
        return {t.x + r.x * t.scaleX, t.y + r.y * t.scaleY, r.width * t.scaleX, r.height * t.scaleY};
    }
    static Rect rootChildBounds(int frame, const char* name) {
        auto root = library->create("GameRoot");
        root->gotoAndStop(frame);
        const DisplayObject* child = root->getChildByName(name);
        EXPECT_NE(child, nullptr) << name << " on frame " << frame;
        return child ? child->getBounds(root.get()) : Rect{};
    }
};

TEST_F(ScreenArtTest, TitleLogoAndItsCrownStayInsideTheStageOnceDroppedIn) {
    auto title = library->create("TitleScreen");
    ASSERT_NE(title, nullptr);
    for (int f = 10; f <= title->totalFrames(); ++f) {
        title->gotoAndStop(f);
        const DisplayObject* logo = title->getChildByName("logo");
        ASSERT_NE(logo, nullptr);
        Rect b = logo->getBounds(title.get());
        EXPECT_GE(b.y, 0) << "the stage's top edge cuts the logo on frame " << f << " (top " << b.y << ")";
        EXPECT_TRUE(inside(STAGE, b)) << "frame " << f;
    }
}

TEST_F(ScreenArtTest, StoryCaptionsLeaveTheCornerButtonsFree) {
    const Symbol* story = library->find("StoryLine3");
    ASSERT_NE(story, nullptr);
    const Rect corners[] = {rootChildBounds(3, "mute_btn"), rootChildBounds(3, "morbtn")};
    int seen = 0;
    for (int f = 1; f <= story->totalFrames; ++f)
        for (const FrameElement& e : story->elementsOf(f)) {
            if (e.kind != ElementKind::Clip || e.symbol->name.rfind("StoryCaption", 0) != 0) continue;
            ++seen;
            Rect b = placedBounds(e);
            for (const Rect& corner : corners)
                ASSERT_FALSE(b.intersects(corner))
                    << e.symbol->name << " on frame " << f << " meets a corner button";
        }
    EXPECT_GT(seen, 0);
}

// Each girl of a story row is placed straight from the row as a picture, one object kept all along the
// row's frames (a clip built again would draw her picture again), and exactly one of her poses shows.
TEST_F(ScreenArtTest, StoryGirlsStayOnePictureEachAlongTheirRow) {
    for (const char* row : {"StoryGirlsHappy", "StoryGirlsShock", "StoryGirlsRuined", "StoryGirlsHope"}) {
        const Symbol* symbol = library->find(row);
        ASSERT_NE(symbol, nullptr) << row;
        std::set<int> firstFrame;
        for (const FrameElement& e : symbol->elementsOf(1))
            firstFrame.insert(e.placementId);
        for (int f = 1; f <= symbol->totalFrames; ++f) {
            int shown = 0;
            for (const FrameElement& e : symbol->elementsOf(f)) {
                EXPECT_TRUE(firstFrame.count(e.placementId)) << row << " builds an object on frame " << f;
                if (e.kind != ElementKind::Clip) continue;
                EXPECT_EQ(e.symbol->className, "PictureClip") << row << " places " << e.symbol->name;
                shown += e.visible ? 1 : 0;
            }
            EXPECT_EQ(shown, 5) << row << " on frame " << f;
        }
    }
}

TEST_F(ScreenArtTest, UnlockBurstStaysInsideItsButtonsPictureAboveTheCaption) {
    // The level button's face: its picture above the caption tag, in the button's coordinates.
    const Rect picture{-95, -115, 190, 115 + 64};
    const Symbol* button = library->find("LevelButton1");
    ASSERT_NE(button, nullptr);
    const FrameElement* lockAt = test::placed(*button, 1, "llock");
    ASSERT_NE(lockAt, nullptr);
    auto lock = library->create("Lock");
    int bursts = 0;
    for (int f = 1; f <= lock->totalFrames(); ++f) {
        lock->gotoAndStop(f);
        // The burst is the layer in front of the lock's two parts.
        if (lock->numChildren() < 3) continue;
        ++bursts;
        Rect b = lock->getChildAt(lock->numChildren() - 1)->getBounds(lock.get());
        b.x += lockAt->transform.x;
        b.y += lockAt->transform.y;
        EXPECT_TRUE(inside(picture, b))
            << "frame " << f << ": " << b.x << ", " << b.y << ", " << b.right() << ", " << b.bottom();
    }
    EXPECT_GT(bursts, 0);
}

} // namespace
} // namespace tav
