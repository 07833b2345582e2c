#pragma once
// Web and file addresses: the scheme of an address, which addresses may be opened, file addresses of folders.
#include <filesystem>
#include <string>
#include <string_view>

namespace tav {

/// The scheme of an address, lower-cased ("HTTP://x" gives "http"); empty when the address has none
/// (no ':' after a letter followed by letters, digits, '+', '-' or '.').
std::string schemeOf(std::string_view address);

/// Whether the address is one the platform fetches or opens: scheme http or https (any case), "//" and a
/// host after it, and no space, control character or DEL anywhere (so it stays one clean argument).
bool isWebAddress(std::string_view address);

/// The address as it may appear in a log line or an error text: a user name and password before the host
/// replaced by "***", control characters, DEL and backslashes written as \xNN, cut after 300 bytes.
std::string printableAddress(std::string_view address);

/// Percent-encodes every byte except ALPHA, DIGIT, "-", ".", "_", "~" and the bytes in `keep`.
std::string percentEncode(std::string_view text, std::string_view keep = {});

/// The file address of a folder: "file://" + the absolute, normalised path, percent-encoded, ending in "/"
/// ("/opt/my clips" gives "file:///opt/my%20clips/"). A relative path is taken from the working folder.
std::string fileAddressOf(const std::filesystem::path& folder);

} // namespace tav
