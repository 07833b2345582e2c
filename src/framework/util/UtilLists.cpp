// Util: lists, maps and texts.
#include "framework/util/Util.h"

#include "platform/io/DebugLog.h"

#include <algorithm>
#include <cmath>

namespace tav::fw {

// Compares contents regardless of order, so [3, 1] equals [1, 3]. It sorts the caller's own lists
// in place, and both stay reordered afterwards. A null list equals nothing, not even another null.
bool Util::compareArrays(const ListRef& a, const ListRef& b) {
    if (!a || !b || a->size() != b->size()) return false;
    // Ascending by number; values that are not numbers (NaN) go last, keeping their order.
    auto ascending = [](const Value& x, const Value& y) {
        const double nx = x.toNumber(), ny = y.toNumber();
        // Without this case NaN would tie with every number, which breaks the consistent ordering
        // that stable_sort requires.
        if (std::isnan(ny)) return !std::isnan(nx);
        return nx < ny;
    };
    std::stable_sort(a->begin(), a->end(), ascending);
    std::stable_sort(b->begin(), b->end(), ascending);
    for (std::size_t i = 0; i < a->size(); ++i)
        if (!(*a)[i].looselyEquals((*b)[i])) return false;
    return true;
}

void Util::clearArray(const ListRef& list) {
    if (list) list->clear();
}

// A null result can mean a missing list, an empty list or a stored null.
Value Util::lastElemArray(const ListRef& list) {
    if (!list || list->empty()) return nullptr;
    return list->back();
}

ListRef Util::copyArray(const ListRef& list) {
    return list ? std::make_shared<List>(*list) : nullptr;
}

// Overwrites the existing elements and keeps the size, so an empty list stays empty.
void Util::initArrayWithValue(const ListRef& list, const Value& value) {
    if (list) std::fill(list->begin(), list->end(), value);
}

// Compares strictly, unlike compareArrays, which uses loose equality.
bool Util::isPresent(const Value& value, const ListRef& list) {
    return list &&
           std::any_of(list->begin(), list->end(), [&](const Value& v) { return v.strictlyEquals(value); });
}

bool Util::isEmpty(const Value& value) {
    if (value.isFalseLike()) return true;
    if (value.isList()) return value.listRef()->empty();
    if (value.isMap()) {
        // A map is judged by its "length" entry, not by its number of keys: one holding other keys
        // but no such entry counts as empty.
        const Map& map = *value.mapRef();
        const auto length = map.find("length");
        return length == map.end() || length->second.isFalseLike();
    }
    return !value.isString(); // a non-empty text has a length; other values have none
}

// The -1 for a null map keeps it apart from an empty one, which gives 0.
int Util::getObjectColLength(const MapRef& map) {
    return map ? static_cast<int>(map->size()) : -1;
}

// On a key present in both maps the source's value wins; keys found only in the destination stay.
void Util::mergeObjects(const MapRef& destination, const MapRef& source) {
    if (!destination || !source || destination == source) return;
    for (const auto& [key, value] : *source)
        (*destination)[key] = value;
}

void Util::traceObject(const MapRef& map) {
    if (!map) return;
    for (const auto& [key, value] : *map)
        trace(key + " : " + value.toString());
}

// Removes whitespace everywhere, not just at the ends, so "a b" becomes "ab".
std::string Util::stripSpaces(std::string_view text) {
    // Whitespace as patterns know it: ASCII blanks and line ends, and the Unicode spaces (UTF-8 encoded).
    static constexpr std::string_view wide[] = {
        "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007",
        "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000", "\uFEFF"};
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            ++i;
            continue;
        }
        // The cast is needed because char may be signed. Only bytes from 0x80 up can begin one of
        // the wide spaces, so plain ASCII skips the search.
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::string_view rest = text.substr(i);
            const auto match = std::find_if(std::begin(wide), std::end(wide),
                                            [&](std::string_view w) { return rest.starts_with(w); });
            if (match != std::end(wide)) {
                // Skips the whole encoded sequence, for example three bytes for U+2003, so no
                // stray continuation bytes reach the output.
                i += match->size();
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

} // namespace tav::fw
