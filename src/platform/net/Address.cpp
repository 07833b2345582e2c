/*
 * Takes addresses apart and rewrites them byte by byte, for checking, logging and building. The
 * character tests compare ASCII ranges, so the locale plays no part and bytes above 0x7f are never
 * letters or digits. The web address check builds on the scheme parser, and the folder address on
 * the percent encoder.
 */
#include "platform/net/Address.h"

#include <cctype>
#include <cstdio>

namespace tav {

namespace {
bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isUnreserved(char c) {
    return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

std::string schemeOf(std::string_view address) {
    if (address.empty() || !isAlpha(address[0])) return {};
    std::string scheme;
    for (char c : address) {
        if (c == ':') return scheme;
        if (!(isAlpha(c) || isDigit(c) || c == '+' || c == '-' || c == '.')) return {};
        scheme += lower(c);
    }
    // The text ended without a ':', as in "localhost", so it has no scheme.
    return {};
}

bool isWebAddress(std::string_view address) {
    for (char c : address) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    std::string scheme = schemeOf(address);
    if (scheme != "http" && scheme != "https") return false;
    std::string_view rest = address.substr(scheme.size() + 1);
    if (rest.size() < 3 || rest.substr(0, 2) != "//") return false;
    char first = rest[2];
    return first != '/' && first != '?' && first != '#';
}

std::string printableAddress(std::string_view input) {
    constexpr std::size_t LIMIT = 300;
    std::string redacted(input);
    if (auto sep = redacted.find("://"); sep != std::string::npos) {
        std::size_t hostStart = sep + 3;
        std::size_t hostEnd = redacted.find_first_of("/?#", hostStart);
        std::string_view authority = std::string_view(redacted).substr(
            hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
        if (auto at = authority.rfind('@'); at != std::string_view::npos)
            redacted.replace(hostStart, at, "***");
    }
    std::string_view address = redacted;
    std::string out;
    // The limit counts bytes read, after the replacement above. An escaped byte writes four
    // characters, so the result can reach 1203 with the dots.
    for (std::size_t i = 0; i < address.size() && i < LIMIT; ++i) {
        auto u = static_cast<unsigned char>(address[i]);
        if (u < 0x20 || u == 0x7f || u == '\\') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        } else {
            out += address[i];
        }
    }
    if (address.size() > LIMIT) out += "...";
    return out;
}

std::string percentEncode(std::string_view text, std::string_view keep) {
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (isUnreserved(c) || keep.find(c) != std::string_view::npos) {
            out += c;
        } else {
            auto u = static_cast<unsigned char>(c);
            out += '%';
            // High half first: a space, 0x20, gives "%20". The unsigned cast keeps the index
            // within 0 to 15.
            out += HEX[u >> 4];
            out += HEX[u & 0x0f];
        }
    }
    return out;
}

std::string fileAddressOf(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    if (ec) absolute = folder;
    std::string path = absolute.lexically_normal().generic_string();
    if (path.empty() || path.back() != '/') path += '/';
    if (path.front() != '/') path.insert(path.begin(), '/');
    return "file://" + percentEncode(path, "/");
}

} // namespace tav
