#pragma once
// The naming convention's tag test: an instance name is made of parts separated by "_", and a tag is
// one whole part, compared case-sensitively ("bg_cache" carries "cache", "cached_bg" does not).
#include <string_view>

namespace tav::fw {

inline bool hasNameTag(std::string_view name, std::string_view tag) {
    std::size_t from = 0;
    while (true) {
        const std::size_t sep = name.find('_', from);
        if (name.substr(from, sep == std::string_view::npos ? std::string_view::npos : sep - from) == tag)
            return true;
        if (sep == std::string_view::npos) return false;
        from = sep + 1;
    }
}

} // namespace tav::fw
