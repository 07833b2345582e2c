#pragma once
// Doubles to text and back as std::to_chars and std::from_chars give them (the shortest text that reads
// back to the same double; the general format), built on printf and strtod, for a standard library that
// lacks the floating-point forms (the browser build's: see compat/StandardLibraryGaps.h).
#include <charconv>

namespace tav::app::web {

/// std::to_chars(first, last, value): the shortest text that reads back exactly, fixed when no longer
/// than scientific.
std::to_chars_result doubleToChars(char* first, char* last, double value);
/// std::to_chars(first, last, value, format, precision) for the fixed, scientific and general formats.
std::to_chars_result doubleToChars(char* first, char* last, double value, std::chars_format format,
                                   int precision);
/// std::from_chars(first, last, value) in the general format: no leading blank or '+', no hexadecimal.
std::from_chars_result doubleFromChars(const char* first, const char* last, double& value);

} // namespace tav::app::web
