#pragma once
// What the page's address asks of a run: its query parameters, which the page hands to the program as
// "name=value" arguments. seed=N (the random seed), mute=1 (no sound), fps=N (the fixed frame rate),
// script=URL (an input script to play; the page fetches it and names the file it put it in).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tav::app::web {

struct PageOptions {
    std::optional<std::uint64_t> seed; ///< none: the script's, else 0, when one plays; else the time of day
    bool mute = false;
    int fps = 30;
    std::string scriptUrl;  ///< as the address gave it, for messages
    std::string scriptFile; ///< where the page put the fetched script
};

/// Reads the arguments. A value that does not parse, or an unknown name, is left at its default with
/// one line in `problems`, so that a mistyped address still plays.
PageOptions parsePageOptions(const std::vector<std::string>& args, std::vector<std::string>& problems);

} // namespace tav::app::web
