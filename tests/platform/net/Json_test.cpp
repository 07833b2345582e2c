// Reply text parsing: values come back whole; anything that is not one JSON value is a JsonError.
#include "platform/net/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace tav {
namespace {

TEST(ParseJson, ReadsOneValueWithSurroundingWhitespace) {
    auto value = parseJson(" \n[{\"admob_banner\":\"ca-app-pub-1\",\"timervalue\":6000},{\"x\":1}]\r\n");
    ASSERT_TRUE(value.is_array());
    EXPECT_EQ(value.size(), 2u);
    EXPECT_EQ(value[0]["admob_banner"], "ca-app-pub-1");
    EXPECT_EQ(value[0]["timervalue"], 6000);
    EXPECT_EQ(parseJson("\"caf\\u00e9\"").get<std::string>(), "caf\xC3\xA9");
    EXPECT_EQ(parseJson(std::string(MAX_JSON_DEPTH, '[') + std::string(MAX_JSON_DEPTH, ']')).size(), 1u);
}

TEST(ParseJson, RefusesWhatIsNotOneValueWithAReadableMessage) {
    struct Case {
        std::string text;
        const char* part;
    } cases[] = {
        {"", "parse error"},
        {"<html>busy</html>", "line 1, column 1"},
        {"[1, 2", "parse error"},
        {"[1] [2]", "parse error"},
        {"{\"a\": \"\xFF\"}", "parse error"},
        {std::string(MAX_JSON_DEPTH + 1, '[') + std::string(MAX_JSON_DEPTH + 1, ']'),
         "nested deeper than 256"},
    };
    for (const auto& c : cases) {
        try {
            parseJson(c.text);
            ADD_FAILURE() << "parsed: " << c.text.substr(0, 40);
        } catch (const JsonError& e) {
            std::string message = e.what();
            EXPECT_EQ(message.rfind("JSON ", 0), 0u) << message;
            EXPECT_NE(message.find(c.part), std::string::npos) << message;
            EXPECT_EQ(message.find("[json.exception"), std::string::npos) << message;
        }
    }
    // Brackets inside strings do not count as nesting.
    EXPECT_NO_THROW(parseJson("\"" + std::string(1000, '[') + "\\\"" + "\""));
}

} // namespace
} // namespace tav
