// Reading clip library JSON: the typed field readers (the text itself is read in JsonText.cpp).
#include "platform/timeline/JsonFields.h"

#include <algorithm>
#include <cmath>

namespace tav::libraryjson {

void fail(const std::string& context, const std::string& message) {
    throw LoadError{context + message};
}

std::string inQuotes(std::string_view s) {
    // Control characters are written as escapes, so that a message stays one line whatever the file holds.
    std::string out = "\"";
    for (char c : s) {
        // Seen as unsigned, the bytes of UTF-8 text above 0x7f pass through unchanged. As a signed
        // char they would be negative, fail the test against 0x20 and come out as escapes.
        auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            static constexpr char HEX[] = "0123456789abcdef";
            out += "\\x";
            // The high four bits give the first digit and the low four the second, so the byte
            // 0x1b is written as \x1b.
            out += HEX[u >> 4];
            out += HEX[u & 15];
        }
    }
    return out + "\"";
}

// ---- typed fields ----------------------------------------------------------------------------------------

const Json* field(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void requireObject(const Json& value, const std::string& ctx, const std::string& what) {
    if (!value.is_object()) fail(ctx, what + " must be an object");
}

void checkFields(const Json& object, std::initializer_list<std::string_view> allowed,
                 const std::string& ctx) {
    for (const auto& [key, value] : object.items()) {
        if (!key.empty() && key[0] == '_') continue;
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            fail(ctx, "unknown field " + inQuotes(key));
    }
}

double numberValue(const Json& v, const std::string& ctx, std::string_view name) {
    if (!v.is_number()) fail(ctx, inQuotes(name) + " must be a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) fail(ctx, inQuotes(name) + " is out of range");
    return d;
}

double optNumber(const Json& object, const char* key, double fallback, const std::string& ctx) {
    const Json* v = field(object, key);
    // Only a missing member takes the fallback. One that is present with another type, null
    // included, still fails.
    return v ? numberValue(*v, ctx, key) : fallback;
}

double unitValue(const Json& v, const std::string& ctx, std::string_view name) {
    double d = numberValue(v, ctx, name);
    if (d < 0 || d > 1) fail(ctx, inQuotes(name) + " must be between 0 and 1");
    return d;
}

int wholeNumber(const Json& v, const std::string& ctx, std::string_view name, int low, int high) {
    // Wholeness is judged by value and not by JSON type, so 3.0 passes as 3 while 3.5 fails.
    if (!v.is_number() || v.get<double>() != std::floor(v.get<double>()))
        fail(ctx, inQuotes(name) + " must be a whole number");
    double d = v.get<double>();
    // The range is checked on the double, before the cast, because converting a value that does
    // not fit an int is undefined. A value such as 1e12 therefore ends here, and both limits
    // themselves are accepted.
    if (d < low || d > high)
        fail(ctx,
             inQuotes(name) + " must be between " + std::to_string(low) + " and " + std::to_string(high));
    return static_cast<int>(d);
}

std::string stringValue(const Json& v, const std::string& ctx, std::string_view name) {
    if (!v.is_string()) fail(ctx, inQuotes(name) + " must be a string");
    return v.get<std::string>();
}

bool boolValue(const Json& v, const std::string& ctx, std::string_view name) {
    if (!v.is_boolean()) fail(ctx, inQuotes(name) + " must be true or false");
    return v.get<bool>();
}

std::vector<double> numberList(const Json& v, const std::string& ctx, std::string_view name,
                               std::initializer_list<std::size_t> sizes, const char* shape) {
    // The length is settled before any element is read, so a caller can index the result up to the
    // length it asked for. An array of the right length with a non-number in it fails in
    // numberValue under the same name.
    if (!v.is_array() || std::find(sizes.begin(), sizes.end(), v.size()) == sizes.end())
        fail(ctx, inQuotes(name) + " must be " + shape);
    std::vector<double> out;
    for (const Json& n : v)
        out.push_back(numberValue(n, ctx, name));
    return out;
}

} // namespace tav::libraryjson
