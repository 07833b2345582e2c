#pragma once
// Helpers of the clip library's file loader that other code may use too.
#include "platform/display/Paint.h"

#include <optional>
#include <string_view>

namespace tav {

/// Reads "#rgb", "#rrggbb" or "#rrggbbaa" (hex digits in either case; "aa" becomes the alpha, 0..1).
/// Anything else, including surrounding spaces, gives nullopt.
std::optional<Color> parseColor(std::string_view text);

} // namespace tav
