#pragma once
// The embedding host that the tracked links name: the host part of the address the game's root file was
// loaded from.
#include <optional>
#include <string>
#include <string_view>

namespace tav::promo {

/// The text between the first "://" and the next "/" (or the end) of `address`: "http://a.org/g/x.swf"
/// gives "a.org", and a file address ("file:///...") gives the empty text. None when `address` holds no
/// "://".
std::optional<std::string> hostOf(std::string_view address);

/// hostOf() the current runtime's root address. When that has no "://", writes one line saying so to the
/// debug log and answers the empty text, so the link goes out with an empty "utm_source".
std::string host();

} // namespace tav::promo
