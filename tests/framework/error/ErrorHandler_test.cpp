// Layout checks: the child that must be there, of the type that must match, and abstract classes.
#include "framework/error/ErrorHandler.h"
#include "framework/error/ErrorMessage.h"
#include "framework/error/FatalErrorCapture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

// Lookups run against one small display tree, and a failed check is judged by the exact line it
// writes to the debug log. The fixture's clip holds a shape and two children sharing a name, the
// later one of a subclass, so name, type and child order can be told apart. A failing call has to
// run inside the capture's fatalMessage(), which catches the exception thrown in place of the
// program's end. The two loader classes make the abstract check run during construction.
class Panel : public Clip {
    TAV_CLASS(Panel, Clip, "tests")
};

class Loader : public Object {
    TAV_OBJECT_CLASS(Loader, tav::fw::Object, "framework.sound")

  public:
    // Passes its own class on both sides of the check, so making a Loader directly is fatal.
    Loader() { ErrorHandler::checkAbstract(Value(staticClass()), staticClass()); }

  protected:
    // A subclass hands in its own class, because while this constructor runs the object's dynamic
    // type is still Loader.
    explicit Loader(const ClassInfo& concrete) {
        ErrorHandler::checkAbstract(Value(concrete), staticClass());
    }
};

class WavLoader : public Loader {
    TAV_OBJECT_CLASS(WavLoader, tav::fw::Loader, "framework.sound")

  public:
    WavLoader() : Loader(staticClass()) {}
};

class ErrorHandlerTest : public ::testing::Test {
  protected:
    // Child order matters to the tests: the shape, then a plain Clip, then a Panel, the last two
    // both named "btn".
    void SetUp() override {
        owner->setName("menu");
        shape->setName("art");
        first->setName("btn");
        second->setName("btn");
        owner->addChild(shape);
        owner->addChild(first);
        owner->addChild(second);
    }
    // Declared first, so the capture is in place before the display objects are made and is taken
    // down after they are gone.
    test::FatalErrorCapture fatal;
    std::shared_ptr<Clip> owner = std::make_shared<Clip>();
    std::shared_ptr<Shape> shape = std::make_shared<Shape>();
    std::shared_ptr<Clip> first = std::make_shared<Clip>();
    std::shared_ptr<Panel> second = std::make_shared<Panel>();
};

TEST_F(ErrorHandlerTest, GetChildByNameAnswersTheFirstChildOfThatName) {
    EXPECT_EQ(ErrorHandler::getChildByName(Value(owner), "btn"), first);
    EXPECT_EQ(ErrorHandler::getChildByName(Value(owner), "btn", &Container::staticClass()), first)
        << "a subclass counts";
    EXPECT_EQ(ErrorHandler::getChildByName(Value(owner), "art", &DisplayObject::staticClass(), true, true),
              shape);
    EXPECT_TRUE(fatal.lines().empty());
}

TEST_F(ErrorHandlerTest, GetChildByNameFailures) {
    struct Case {
        std::function<void()> call;
        std::string expected;
    };
    auto notDisplayed = std::make_shared<WavLoader>();
    // The "btn" row shows that the type is tested on the first child of that name: the second
    // "btn" is a Panel, yet the call fails with code 102. The frame is left out for a Shape, which
    // has none, and an object with no display name is described by its type even when the name is
    // asked for.
    const Case cases[] = {
        {[&] { ErrorHandler::getChildByName(Value(owner), "lid"); },
         R"(>>> Error [Type: Design] [Code: 100] Object of type "platform.display::Clip" expects a child named "lid".)"},
        {[&] { ErrorHandler::getChildByName(Value(owner), "lid", nullptr, true, true); },
         R"(>>> Error [Type: Design] [Code: 100] Object named "menu" expects a child named "lid" on frame 1.)"},
        {[&] { ErrorHandler::getChildByName(Value(owner), "btn", &Panel::staticClass(), true); },
         R"(>>> Error [Type: Design] [Code: 102] Object named "menu" expects a child named "btn" and with type "tests::Panel".)"},
        {[&] { ErrorHandler::getChildByName(Value(shape), "x", nullptr, true, true); },
         R"(>>> Error [Type: Design] [Code: 100] Object named "art" expects a child named "x".)"},
        {[&] { ErrorHandler::getChildByName(Value(notDisplayed), "x", nullptr, true, true); },
         R"(>>> Error [Type: Design] [Code: 100] Object of type "framework.sound::WavLoader" expects a child named "x".)"},
    };
    // The calls are stored as lambdas so that they run inside fatalMessage(), which also clears
    // the lines of the previous row.
    for (const Case& c : cases)
        EXPECT_EQ(fatal.fatalMessage(c.call), c.expected);
}

TEST_F(ErrorHandlerTest, GetChildByTypeAnswersTheFirstChildInChildOrder) {
    EXPECT_EQ(ErrorHandler::getChildByType(Value(owner), Clip::staticClass()), first);
    EXPECT_EQ(ErrorHandler::getChildByType(Value(owner), Panel::staticClass()), second);
    // All three children are display objects, so the one added first is the answer.
    EXPECT_EQ(ErrorHandler::getChildByType(Value(owner), DisplayObject::staticClass()), shape);
    EXPECT_EQ(
        fatal.fatalMessage(
            [&] { ErrorHandler::getChildByType(Value(owner), Bitmap::staticClass(), true, true); }),
        R"(>>> Error [Type: Design] [Code: 101] Object named "menu" expects a child with type "platform.display::Bitmap" on frame 1.)");
    // The searched object does not count as its own child. Without the flags it is described by
    // type, although it is named "art".
    EXPECT_EQ(
        fatal.fatalMessage([&] { ErrorHandler::getChildByType(Value(shape), Shape::staticClass()); }),
        R"(>>> Error [Type: Design] [Code: 101] Object of type "platform.display::Shape" expects a child with type "platform.display::Shape".)");
}

TEST_F(ErrorHandlerTest, CheckAbstractStopsOnlyTheExactClass) {
    WavLoader concrete; // a subclass passes
    EXPECT_TRUE(fatal.lines().empty());
    EXPECT_EQ(
        fatal.fatalMessage([] { Loader direct; }),
        R"(>>> Error [Type: Internal] [Code: 1] Class "framework.sound::Loader" is abstract and thus cannot be directly instantiated.)");
    // An instance is checked by its own class.
    ErrorHandler::checkAbstract(Value(first), Container::staticClass());
    // The same instance passed against Container just above, since its class is Clip; here the two
    // classes are equal, so the check is fatal.
    EXPECT_EQ(
        fatal.fatalMessage([&] { ErrorHandler::checkAbstract(Value(first), Clip::staticClass()); }),
        R"(>>> Error [Type: Internal] [Code: 1] Class "platform.display::Clip" is abstract and thus cannot be directly instantiated.)");
}

} // namespace
} // namespace tav::fw
