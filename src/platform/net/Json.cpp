/*
 * Parses JSON text once a scan has bounded its nesting, and reports the library's exceptions as
 * JsonError with a shorter message.
 */
#include "platform/net/Json.h"

#include <string>

namespace tav {

namespace {
// Nesting depth of arrays and objects, counted outside of strings.
int nestingDepth(std::string_view text) {
    // Only counts and does not validate: bracket kinds need not match, which is left to the
    // parser. The text {"a":[1,"]"]} has depth 2, as the quoted bracket is skipped.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > deepest) deepest = depth;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return deepest;
}

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at ..."; keep the sentence.
std::string plainMessage(const char* what) {
    std::string text = what;
    if (!text.empty() && text.front() == '[') {
        // Without a closing "] " the text is kept whole.
        if (auto end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
    }
    return "JSON " + text;
}
} // namespace

nlohmann::json parseJson(std::string_view text) {
    // Text nested exactly to the limit is still parsed.
    if (nestingDepth(text) > MAX_JSON_DEPTH)
        throw JsonError("JSON parse error: nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels");
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(plainMessage(e.what()));
    }
}

} // namespace tav
