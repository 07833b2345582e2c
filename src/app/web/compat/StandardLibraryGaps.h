#pragma once
// Included first in every file of the browser build (cmake/Web.cmake): the C++20 pieces that its older
// standard library lacks and the game uses (std::bit_cast, and the double forms of std::to_chars and
// std::from_chars), with the standard's meaning. Each is given only where the library has none.
#ifdef __cplusplus
#include <charconv>
#include <cstring>
#include <type_traits>
#include <version>

#include "app/web/portable/NumberText.h"

namespace std {

#ifndef __cpp_lib_bit_cast
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

#if !defined(__cpp_lib_to_chars)
inline to_chars_result to_chars(char* first, char* last, double value) {
    return tav::app::web::doubleToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    return tav::app::web::doubleToChars(first, last, value, format, precision);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return tav::app::web::doubleFromChars(first, last, value);
}
#endif

} // namespace std
#endif
