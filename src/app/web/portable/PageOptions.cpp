/*
 * Turns the page's name=value arguments into one PageOptions, overwriting a default only when the
 * value is accepted. Arguments are handled singly and in order, so a later seed or fps replaces an
 * earlier one. A refused argument adds a line to the caller's list and the loop goes on.
 */
#include "app/web/portable/PageOptions.h"

#include <charconv>

namespace tav::app::web {

namespace {

// The whole text must be consumed: 30 parses, but 30fps gives none, as does a number too large for
// T. With an unsigned T, a leading minus is refused too.
template <class T> std::optional<T> number(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

} // namespace

PageOptions parsePageOptions(const std::vector<std::string>& args, std::vector<std::string>& problems) {
    // The highest frame rate a display gives animation frames for; the game is made for 30.
    constexpr int MAX_FPS = 240;
    PageOptions options;
    for (const std::string& arg : args) {
        // Only the first = splits, so script=a?b=c keeps a?b=c as its value. Without one, the
        // whole argument is the name and the value is empty, which is how a bare mute turns the
        // sound off.
        const std::size_t eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : arg.substr(eq + 1);
        const auto bad = [&](const std::string& why) {
            problems.push_back("the address's " + name + "=" + value + " is ignored: " + why);
        };
        if (name == "seed") {
            if (auto n = number<std::uint64_t>(value))
                options.seed = *n;
            else
                bad("the seed is a whole number of 0 or more");
        } else if (name == "mute") {
            if (value == "1" || value == "true" || value.empty())
                options.mute = true;
            else if (value != "0" && value != "false")
                bad("mute is 1 or 0");
        } else if (name == "fps") {
            if (auto n = number<int>(value); n && *n >= 1 && *n <= MAX_FPS)
                options.fps = *n;
            else
                bad("the frame rate is a whole number from 1 to " + std::to_string(MAX_FPS));
        } else if (name == "script") {
            options.scriptUrl = value;
        } else if (name == "script-file") {
            options.scriptFile = value;
        } else {
            bad("the game knows seed, mute, fps and script");
        }
    }
    return options;
}

} // namespace tav::app::web
