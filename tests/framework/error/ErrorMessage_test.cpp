// Composed error messages: every error class's text, the parts' rules, and when the parts are read.
#include "framework/error/ErrorMessage.h"
#include "framework/error/Errors.h"
#include "framework/error/FatalErrorCapture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "support/TestSymbols.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

// Error objects are built directly, without being raised, and the text from msg() is compared in
// full. The fixture supplies a named clip stopped on a frame other than the first, so that name,
// type and frame wording each show up in the result. Further tests set the message parts by hand,
// first alone and then on a bare error class, to pin down which part wins when several are set.
// Texts are put together when asked for, so a change to the clip or to a part shows in the next
// call.
class Settings : public Object {
    TAV_OBJECT_CLASS(Settings, tav::fw::Object, "framework.info")
};

/// A message of our own, to drive the parts directly.
class CustomError : public ErrorMessage {
    TAV_OBJECT_CLASS(CustomError, tav::fw::ErrorMessage, "tests")

  public:
    // Sets the type and code but no subject or action, so a fresh object has an empty body.
    CustomError() : ErrorMessage(staticClass()) {
        type = TYPE_INTERNAL;
        code = 4;
    }
};

class ErrorMessageTest : public ::testing::Test {
  protected:
    // The clip is left on frame 3 because a new clip stands on frame 1; a message saying "on frame
    // 3" must therefore have read the current frame.
    void SetUp() override {
        library = ClipLibrary::make();
        test::SymbolBuilder box("Box", 5);
        test::add(*library, box);
        panel = library->create("Box");
        panel->setName("a");
        panel->gotoAndStop(3);
    }
    // Declared before the panel, so the fixture lets go of the panel first and the library after
    // it.
    std::shared_ptr<ClipLibrary> library;
    std::shared_ptr<Clip> panel;
};

TEST_F(ErrorMessageTest, EveryErrorClassComposesItsMessage) {
    // Has a name but no frames, for the row where the frame is asked for and must be left out.
    auto plain = std::make_shared<Container>();
    plain->setName("plainBox");
    auto settings = std::make_shared<Settings>();
    auto button = std::make_shared<Container>();
    // Gives the button a parent for the invalid location row, which prints the parent's type and
    // name. The bitmap below stays without one, and both fields then read null.
    panel->addChild(button);
    auto orphan = std::make_shared<Bitmap>();
    const ClassInfo& bitmap = Bitmap::staticClass();

    struct Case {
        const char* what;
        std::string msg;
        std::string expected;
    };
    // In the missing child rows the first flag picks the subject's wording and the second adds the
    // frame. For the panel, true and true give the name "a" and "on frame 3"; true and false drop
    // the frame; false and true give the type with the frame. A subject without a display name
    // falls back to its type. Codes 5 and 107 print their names without quotes, so the expected
    // texts differ there on purpose.
    const Case cases[] = {
        {"abstract class", ErrorAbstractClass(Value(ErrorMessage::staticClass())).msg(),
         R"(>>> Error [Type: Internal] [Code: 1] Class "framework.error::ErrorMessage" is abstract and thus cannot be directly instantiated.)"},
        {"singleton", ErrorSingleton(Value(panel)).msg(),
         R"(>>> Error [Type: Internal] [Code: 2] Class "platform.display::Clip" implements singleton and thus cannot be directly instantiated.)"},
        {"incompatible parameters", ErrorMethodIncompatibleParameters(Value(settings), "replaceChild").msg(),
         R"(>>> Error [Type: Internal] [Code: 3] Class "framework.info::Settings" has a method named "replaceChild" that received incompatible parameters.)"},
        {"parameter dependency", ErrorParamDependency(Value(settings), "game_name", "save_name").msg(),
         ">>> Error [Type: Internal] [Code: 5] Object of type framework.info::Settings expects a set "
         "parameter "
         "game_name prior to setting the parameter save_name."},
        {"named child, both flags", ErrorNoChildNamed(Value(panel), "b", true, true).msg(),
         R"(>>> Error [Type: Design] [Code: 100] Object named "a" expects a child named "b" on frame 3.)"},
        {"named child, clip without on_frame", ErrorNoChildNamed(Value(panel), "b", true, false).msg(),
         R"(>>> Error [Type: Design] [Code: 100] Object named "a" expects a child named "b".)"},
        {"named child, by type", ErrorNoChildNamed(Value(panel), "b").msg(),
         R"(>>> Error [Type: Design] [Code: 100] Object of type "platform.display::Clip" expects a child named "b".)"},
        {"named child, container that is no clip", ErrorNoChildNamed(Value(plain), "b", true, true).msg(),
         R"(>>> Error [Type: Design] [Code: 100] Object named "plainBox" expects a child named "b".)"},
        {"named child, container not displayed", ErrorNoChildNamed(Value(settings), "b", true, true).msg(),
         R"(>>> Error [Type: Design] [Code: 100] Object of type "framework.info::Settings" expects a child named "b".)"},
        {"typed child", ErrorNoChildType(Value(panel), bitmap, false, true).msg(),
         R"(>>> Error [Type: Design] [Code: 101] Object of type "platform.display::Clip" expects a child with type "platform.display::Bitmap" on frame 3.)"},
        {"named and typed child", ErrorNoChildNamedType(Value(panel), "b", bitmap, true, false).msg(),
         R"(>>> Error [Type: Design] [Code: 102] Object named "a" expects a child named "b" and with type "platform.display::Bitmap".)"},
        {"invalid location", ErrorInvalidLocation(*button).msg(),
         ">>> Error [Type: Design] [Code: 107] Object of type platform.display::Container has an invalid "
         "location. "
         "Parent info [ type : platform.display::Clip , name : a ]."},
        {"invalid location, no parent", ErrorInvalidLocation(*orphan).msg(),
         ">>> Error [Type: Design] [Code: 107] Object of type platform.display::Bitmap has an invalid "
         "location. "
         "Parent info [ type : null , name : null ]."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.msg, c.expected) << c.what;
}

TEST_F(ErrorMessageTest, TheFrameIsReadWhenTheMessageIsComposed) {
    ErrorNoChildNamed error(Value(panel), "b", true, true);
    // The error was built on frame 3, and the text says 5. Code that needs the frame of the
    // failure must call msg() before the clip moves on.
    panel->gotoAndStop(5);
    EXPECT_EQ(
        error.msg(),
        R"(>>> Error [Type: Design] [Code: 100] Object named "a" expects a child named "b" on frame 5.)");
}

TEST_F(ErrorMessageTest, CodesAndTypesFollowTheTable) {
    auto s = std::make_shared<Settings>();
    struct Case {
        // A reference keeps the derived object whole, where a copy would slice it down to
        // ErrorMessage. The errors must therefore be named locals that outlive the table.
        const ErrorMessage& e;
        unsigned code;
        const char* type;
    };
    // Braces are needed here: with parentheses, e1(Value(s)) would declare a function taking a
    // Value named s.
    const ErrorAbstractClass e1{Value(s)};
    const ErrorSingleton e2{Value(s)};
    const ErrorMethodIncompatibleParameters e3(Value(s), "m");
    const ErrorParamDependency e5(Value(s), "a", "b");
    const ErrorNoChildNamed e100(Value(panel), "x");
    const ErrorNoChildType e101(Value(panel), Clip::staticClass());
    const ErrorNoChildNamedType e102(Value(panel), "x", Clip::staticClass());
    const ErrorInvalidLocation e107(*panel);
    const Case cases[] = {{e1, 1, "Internal"},   {e2, 2, "Internal"},   {e3, 3, "Internal"},
                          {e5, 5, "Internal"},   {e100, 100, "Design"}, {e101, 101, "Design"},
                          {e102, 102, "Design"}, {e107, 107, "Design"}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.e.code, c.code) << c.e.classInfo().name;
        EXPECT_EQ(c.e.type, c.type) << c.e.classInfo().name;
    }
    // A test for the named error class thus also matches code 102, but not code 101, which is
    // about type alone.
    EXPECT_TRUE(e102.isInstanceOf(ErrorNoChildNamed::staticClass()))
        << "the named-and-typed error is a named one";
    EXPECT_FALSE(e101.isInstanceOf(ErrorNoChildNamed::staticClass()));
    EXPECT_EQ(ErrorNoChildNamedType::staticClass().qualifiedName, "framework.error::ErrorNoChildNamedType");
}

TEST(ErrorPartsTest, PropertiesJoinWithAnd) {
    struct Case {
        // Optional, because an absent name and an empty one differ: no name adds nothing, while ""
        // still prints named "".
        std::optional<std::string> name, contained;
        const ClassInfo* type;
        std::string expected;
    };
    const ClassInfo* clip = &Clip::staticClass();
    // The name or contained text comes first, then the type, and "and" appears just when both
    // halves exist. The leading space belongs to the text, so it can follow the action directly;
    // with nothing set the result is wholly empty.
    const Case cases[] = {
        {"b", std::nullopt, nullptr, R"( named "b")"},
        {std::nullopt, "btn", nullptr, R"( containing string "btn" in its name)"},
        {std::nullopt, std::nullopt, clip, R"( with type "platform.display::Clip")"},
        {"b", std::nullopt, clip, R"( named "b" and with type "platform.display::Clip")"},
        {std::nullopt, "btn", clip,
         R"( containing string "btn" in its name and with type "platform.display::Clip")"},
        {"b", "btn", nullptr, R"( named "b")"}, // a name wins over a contained text
        {std::nullopt, std::nullopt, nullptr, ""},
        {"", std::nullopt, nullptr, R"( named "")"},
    };
    for (const Case& c : cases) {
        // A new object for each row, so no field is carried over from the row before.
        ErrorPartProperties p;
        p.name = c.name;
        p.contained_name = c.contained;
        p.type = c.type;
        EXPECT_EQ(p.text(), c.expected);
    }
}

TEST(ErrorPartsTest, SubjectActionAndAdditionalTexts) {
    auto named = std::make_shared<Container>();
    named->setName("lid");
    // With both flags set the name wins over the "Class" wording. The number 3 further down has no
    // name and falls back to "Object of type", not to "Class", even with the same flags.
    EXPECT_EQ(EPSObjectClass(Value(named), true, true).text(), R"(Object named "lid")");
    EXPECT_EQ(EPSObjectClass(Value(named)).text(), R"(Object of type "platform.display::Container")");
    EXPECT_EQ(EPSObjectClass(Value(named), false, true).text(), R"(Class "platform.display::Container")");
    EXPECT_EQ(EPSObjectClass(Value(3), true, true).text(), R"(Object of type "Number")");
    // A null value is accepted as a subject and gets the type name "null".
    EXPECT_EQ(EPSObjectClass(Value(nullptr)).text(), R"(Object of type "null")");
    EXPECT_EQ(ErrrorPartSubject("Unit", "menu").text(), R"(Unit "menu")");

    EXPECT_EQ(
        ErrorPartAction(ErrorPartAction::VERB_EXPECTS, ErrorPartAction::COMP_COMPONENT_PARAMETER).text(),
        " expects a component parameter");
    // Without a complement the text ends at the verb, with no trailing space.
    EXPECT_EQ(ErrorPartAction(ErrorPartAction::VERB_IS_ABSTRACT).text(), " is abstract");

    EXPECT_EQ(ErrorPartAdditional(std::string(ErrorPartAdditional::INVALID_VALUE)).text(),
              " that has an invalid value");
    EXPECT_EQ(ErrorPartAdditional().text(), "");
    // Holds a clip and, from the next line, an info text, to show which one is used.
    ErrorPartAdditional both(std::make_shared<Clip>());
    both.info = " as told";
    EXPECT_EQ(both.text(), " as told") << "a set info text wins over the frame";
    // An empty info counts as not set, unlike an empty name in the properties part. The clip was
    // kept all along, so its frame comes back.
    both.info.clear();
    EXPECT_EQ(both.text(), " on frame 1");
}

TEST(ErrorMessageBodyTest, AReadyMadeBodyReplacesTheParts) {
    test::FatalErrorCapture fatal; // none expected; only guards against an accidental fatal end
    CustomError e;
    // Unset parts are skipped, while the prefix and the closing full stop are still written.
    EXPECT_EQ(e.msg(), ">>> Error [Type: Internal] [Code: 4] .") << "no parts: an empty body";
    // Parts can be attached after construction. The action's text brings its own leading space, so
    // subject and action join as: Object "x" has.
    e.subject = std::make_shared<ErrrorPartSubject>("Object", "x");
    e.action = std::make_shared<ErrorPartAction>(ErrorPartAction::VERB_HAS);
    EXPECT_EQ(e.msg(), R"(>>> Error [Type: Internal] [Code: 4] Object "x" has.)");
    // The parts stay set but are no longer used. The full stop is added to this text too, so it is
    // given without one.
    e.error_msg = "Something else entirely";
    EXPECT_EQ(e.msg(), ">>> Error [Type: Internal] [Code: 4] Something else entirely.");
    // Composing a message writes nothing to the log and does not end the program.
    EXPECT_TRUE(fatal.lines().empty());
}

} // namespace
} // namespace tav::fw
