// Display settings switched by name tags over a subtree, on the real display tree and stage.
#include "framework/util/AutoMouseEventDisable.h"
#include "framework/util/BitmapSmooth.h"
#include "framework/util/CacheAsBitmap.h"

#include "platform/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "support/TestSymbols.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

// The default type matters: CacheAsBitmap handles clips only, so a test that needs a plain
// container has to ask for one.
template <class T = Clip> std::shared_ptr<T> named(const std::string& name) {
    auto o = std::make_shared<T>();
    o->setName(name);
    return o;
}

std::shared_ptr<Shape> square(double size, double x = 0, double y = 0) {
    auto s = std::make_shared<Shape>(test::squareArt(size));
    s->setPosition(x, y);
    return s;
}

TEST(BitmapSmoothTest, SmoothsEveryBitmapAtAnyDepth) {
    auto root = named<Container>("root");
    auto shallow = std::make_shared<Bitmap>(std::make_shared<BitmapData>(2, 2));
    auto deep = std::make_shared<Bitmap>(std::make_shared<BitmapData>(2, 2));
    // The deep bitmap sits below a Clip and a plain Container, so the walk has to enter both
    // kinds.
    auto outer = named("outer");
    auto inner = named<Container>("inner");
    inner->addChild(deep);
    outer->addChild(inner);
    root->addChild(shallow);
    root->addChild(outer);
    root->addChild(square(4));
    BitmapSmooth(*root).activate();
    EXPECT_TRUE(shallow->smoothing());
    EXPECT_TRUE(deep->smoothing());
}

class AutoMouseEventDisableTest : public ::testing::Test {
  protected:
    // The order of these members matters: the runtime is built on the clock and the stage
    // reference is taken from the runtime, so each must exist before the next.
    VirtualClock clock{30};
    Runtime runtime{clock};
    Stage& stage = runtime.stage();
};

TEST_F(AutoMouseEventDisableTest, MefAndMcfTagsTurnPointerInputOff) {
    auto entity = named("menu_mcf_mef"); // the root itself is not tested
    // The tag need not end the name: "panel_mcf_3" carries it in the middle.
    auto panel = named("panel_mcf_3"), item = named("item");
    item->addChild(square(50));
    panel->addChild(item);
    panel->setPosition(0, 0);
    auto deco = named("deco_mef"), under = named("under");
    under->addChild(square(50));
    // Both squares cover the same area at (100, 0), and deco is added to the entity after under,
    // so deco lies in front.
    deco->addChild(square(50));
    under->setPosition(100, 0);
    deco->setPosition(100, 0);
    // The name starts with the letters of a tag but runs on with "x", so it must not count as
    // tagged.
    auto notTagged = named("mefx_button");
    notTagged->addChild(square(50));
    notTagged->setPosition(200, 0);
    auto nested = named("holder"), deepMef = named("deep_mef");
    nested->addChild(deepMef);
    entity->addChild(panel);
    entity->addChild(under);
    entity->addChild(deco);
    entity->addChild(notTagged);
    entity->addChild(nested);
    stage.addChild(entity);

    AutoMouseEventDisable(*entity).activate();
    EXPECT_TRUE(entity->mouseEnabled());
    EXPECT_TRUE(entity->mouseChildren());
    EXPECT_FALSE(panel->mouseChildren());
    EXPECT_TRUE(panel->mouseEnabled());
    EXPECT_FALSE(deco->mouseEnabled());
    EXPECT_TRUE(deco->mouseChildren());
    EXPECT_TRUE(notTagged->mouseEnabled());
    EXPECT_FALSE(deepMef->mouseEnabled()) << "at any depth";

    // The point lies on the square inside item. With mouseChildren off, the hit stops at the panel
    // instead of going down to item.
    EXPECT_EQ(stage.hitTarget({10, 10}), panel.get()) << "the panel takes its children's presses";
    EXPECT_EQ(stage.hitTarget({110, 10}), under.get()) << "presses pass through the disabled decoration";
    // A Shape takes no pointer input itself, so the untagged container that holds it is the
    // target.
    EXPECT_EQ(stage.hitTarget({210, 10}), notTagged.get());
}

TEST(CacheAsBitmapTest, CachesTaggedClipsInnermostFirstAndTakesThemAway) {
    auto entity = named("unit_cache");
    // "cached_bg" only begins with the tag's letters, and "a" has no tag but must still be entered
    // to reach deep_cache.
    auto bg = named("bg_cache"), notTagged = named("cached_bg"), holder = named("a"),
         deep = named("deep_cache");
    holder->addChild(deep);
    auto box = named<Container>("box_cache"); // not a clip: neither tested nor entered
    auto insideBox = named("inside_cache");
    box->addChild(insideBox);
    auto art = std::make_shared<Shape>();
    art->setName("art_cache");
    for (const auto& child : std::vector<std::shared_ptr<DisplayObject>>{bg, notTagged, holder, box, art})
        entity->addChild(child);

    // The constructor already does the caching; unlike the other two helpers there is no
    // activate() call.
    CacheAsBitmap cache(*entity);
    std::vector<std::string> order;
    for (const auto& c : cache.cachedElements())
        order.push_back(c->name());
    // Children are handled before their parent, so the entity comes last. Unlike the mouse tags,
    // the cache tag is also tested on the root.
    EXPECT_EQ(order, (std::vector<std::string>{"bg_cache", "deep_cache", "unit_cache"}));
    EXPECT_TRUE(bg->cacheAsBitmap());
    EXPECT_TRUE(entity->cacheAsBitmap());
    EXPECT_FALSE(notTagged->cacheAsBitmap());
    EXPECT_FALSE(box->cacheAsBitmap());
    EXPECT_FALSE(insideBox->cacheAsBitmap());
    EXPECT_FALSE(art->cacheAsBitmap());

    holder->removeChild(deep.get()); // taken out by other code
    // For each clip that still has a parent, deleteAll removes it from that parent and turns its
    // caching off, then the list is emptied. Here that applies to bg alone.
    cache.deleteAll();
    EXPECT_EQ(bg->parent(), nullptr);
    EXPECT_FALSE(bg->cacheAsBitmap());
    EXPECT_TRUE(deep->cacheAsBitmap()) << "a clip already out of the tree stays as it was";
    EXPECT_TRUE(entity->cacheAsBitmap()) << "the entity has no parent here";
    EXPECT_EQ(notTagged->parent(), entity.get());
    EXPECT_TRUE(cache.cachedElements().empty());

    // Puts bg back as if it had never been removed. The helper's list is empty by now, so it no
    // longer knows this clip.
    entity->addChild(bg);
    bg->setCacheAsBitmap(true);
    cache.deleteAll();
    EXPECT_EQ(bg->parent(), entity.get()) << "a second call does nothing";
}

} // namespace
} // namespace tav::fw
