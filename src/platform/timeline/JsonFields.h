#pragma once
// Reading clip library JSON: the text itself, and typed fields that fail with one clear message each.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tav::libraryjson {

using Json = nlohmann::json;

/// Thrown inside the loader only; the public functions turn it into the result's message.
struct LoadError {
    std::string message;
};

/// Throws LoadError with `context` (such as "symbol \"S\": ") in front of `message`.
[[noreturn]] void fail(const std::string& context, const std::string& message);

/// The text between double quotes, for messages; control characters become escapes ("\\n", "\\x01").
std::string inQuotes(std::string_view s);

/// The most deeply nested arrays and objects a library file may hold; deeper text is refused so that
/// walking the document cannot exhaust the stack.
inline constexpr int MAX_LIBRARY_JSON_DEPTH = 64;

/// Parses the text, rejecting an object that has the same key twice (the JSON library would keep only
/// the last one silently, e.g. losing one of two symbols of the same name), a number beyond the range of
/// a double and nesting deeper than MAX_LIBRARY_JSON_DEPTH. Every error gives the line and column. Time
/// grows linearly with the text.
Json parseJsonText(const std::string& text);

/// The member `key` of an object, or null when it has none.
const Json* field(const Json& object, const char* key);

/// Fails with "<what> must be an object" unless `value` is one.
void requireObject(const Json& value, const std::string& ctx, const std::string& what);

/// Fields starting with "_" are notes and are ignored; anything else not listed is a mistake.
void checkFields(const Json& object, std::initializer_list<std::string_view> allowed, const std::string& ctx);

/// A finite number.
double numberValue(const Json& v, const std::string& ctx, std::string_view name);

/// The number under `key`, or `fallback` when the object has no such member.
double optNumber(const Json& object, const char* key, double fallback, const std::string& ctx);

/// A number from 0 to 1.
double unitValue(const Json& v, const std::string& ctx, std::string_view name);

/// A whole number from `low` to `high`.
int wholeNumber(const Json& v, const std::string& ctx, std::string_view name, int low, int high);

/// A string.
std::string stringValue(const Json& v, const std::string& ctx, std::string_view name);

/// true or false.
bool boolValue(const Json& v, const std::string& ctx, std::string_view name);

/// An array of numbers whose length is one of `sizes`; `shape` describes it in the message, e.g. "[x, y]".
std::vector<double> numberList(const Json& v, const std::string& ctx, std::string_view name,
                               std::initializer_list<std::size_t> sizes, const char* shape);

/// One of the given words, as the value paired with it; the message lists the words.
template <class E>
E choiceValue(const Json& v, const std::string& ctx, std::string_view name,
              std::initializer_list<std::pair<std::string_view, E>> options) {
    if (v.is_string()) {
        auto s = v.get<std::string>();
        for (const auto& [word, value] : options)
            if (word == s) return value;
    }
    std::string list;
    for (const auto& option : options)
        list += (list.empty() ? "" : ", ") + inQuotes(option.first);
    fail(ctx, inQuotes(name) + " must be one of " + list);
}

} // namespace tav::libraryjson
