#include "app/web/portable/NumberText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tav::app::web {

namespace {

std::to_chars_result put(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

std::string printed(const char* format, int precision, double value) {
    char buf[400];
    const int n = std::snprintf(buf, sizeof buf, format, precision, value);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

// Infinities and NaNs, as to_chars writes them.
bool special(double value, std::string& text) {
    if (std::isnan(value))
        text = std::signbit(value) ? "-nan" : "nan";
    else if (std::isinf(value))
        text = value < 0 ? "-inf" : "inf";
    else
        return false;
    return true;
}

} // namespace

std::to_chars_result doubleToChars(char* first, char* last, double value) {
    std::string text;
    if (special(value, text)) return put(first, last, text);
    if (value == 0) return put(first, last, std::signbit(value) ? "-0" : "0");
    // The fewest significant digits that read back to the same double.
    int digits = 1;
    std::string scientific;
    for (; digits <= 17; ++digits) {
        scientific = printed("%.*e", digits - 1, value);
        if (std::strtod(scientific.c_str(), nullptr) == value) break;
    }
    // Those digits in fixed notation: the decimal exponent says where the point goes.
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    std::string fixed = printed("%.*f", digits - 1 - exponent > 0 ? digits - 1 - exponent : 0, value);
    // %e writes "1.5e+00"-style exponents; to_chars drops nothing there but the '+' is kept, as printf.
    return put(first, last, fixed.size() <= scientific.size() ? fixed : scientific);
}

std::to_chars_result doubleToChars(char* first, char* last, double value, std::chars_format format,
                                   int precision) {
    std::string text;
    if (special(value, text)) return put(first, last, text);
    const char* spec = format == std::chars_format::fixed        ? "%.*f"
                       : format == std::chars_format::scientific ? "%.*e"
                                                                 : "%.*g";
    return put(first, last, printed(spec, precision < 0 ? 6 : precision, value));
}

std::from_chars_result doubleFromChars(const char* first, const char* last, double& value) {
    const std::from_chars_result invalid{first, std::errc::invalid_argument};
    if (first == last) return invalid;
    std::string text(first, last); // strtod needs a terminated string; this also stops it at `last`
    const std::size_t sign = text[0] == '-' ? 1 : 0;
    if (text.size() == sign || std::isspace(static_cast<unsigned char>(text[sign])) || text[sign] == '+')
        return invalid;
    // from_chars reads "0x1" as the 0 before the x.
    if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] == 'x' || text[sign + 1] == 'X'))
        text.resize(sign + 1);
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    const std::size_t used = static_cast<std::size_t>(end - text.c_str());
    if (used == 0) return invalid;
    if (errno == ERANGE && (read == 0 || std::isinf(read)))
        return {first + used, std::errc::result_out_of_range};
    value = read;
    return {first + used, std::errc{}};
}

} // namespace tav::app::web
