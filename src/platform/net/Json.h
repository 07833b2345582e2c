#pragma once
// Parsing the JSON text of web replies.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

namespace tav {

/// Text that is not a JSON value. what() says where and why ("JSON parse error at line 1, column 2: ...").
class JsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The most deeply nested arrays and objects a reply may hold. Deeper text is refused, so that printing or
/// walking a hostile reply cannot exhaust the stack.
inline constexpr int MAX_JSON_DEPTH = 256;

/// Parses the whole text as one JSON value (surrounding whitespace allowed). Throws JsonError for anything
/// else: empty text, bad syntax, invalid UTF-8, trailing text, nesting deeper than MAX_JSON_DEPTH. Errors
/// of a parsed value's use (a missing element, a wrong type) are nlohmann::json's own exceptions; both
/// derive from std::exception, so one `catch (const std::exception&)` guards a reply handler.
nlohmann::json parseJson(std::string_view text);

} // namespace tav
