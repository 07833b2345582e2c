// Runs the committed corpus of one fuzz target: every file of the given folders, once each. A crash or a
// sanitizer report ends the run; otherwise it prints how many inputs ran and exits with 0.
//
//   tavirelle_fuzz_replay TARGET FOLDER...
#include "FuzzTarget.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <vector>

namespace tav::fuzz {

namespace {
std::map<std::string, TargetFunction>& targets() {
    static std::map<std::string, TargetFunction> table;
    return table;
}
} // namespace

bool registerTarget(const char* name, TargetFunction function) {
    targets()[name] = function;
    return true;
}

TargetFunction findTarget(const std::string& name) {
    auto it = targets().find(name);
    return it == targets().end() ? nullptr : it->second;
}

} // namespace tav::fuzz

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 3) {
        std::cerr << "usage: tavirelle_fuzz_replay TARGET FOLDER...\n";
        return 2;
    }
    tav::fuzz::TargetFunction target = tav::fuzz::findTarget(argv[1]);
    if (!target) {
        std::cerr << "tavirelle_fuzz_replay: no fuzz target \"" << argv[1] << "\"\n";
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 2; i < argc; ++i) {
        std::error_code ec;
        for (fs::directory_iterator it(argv[i], ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file()) inputs.push_back(it->path());
        if (ec) {
            std::cerr << "tavirelle_fuzz_replay: cannot read the folder " << argv[i] << ": " << ec.message()
                      << "\n";
            return 2;
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::cerr << "tavirelle_fuzz_replay: the corpus of \"" << argv[1] << "\" is empty\n";
        return 2;
    }
    for (const fs::path& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        target(tav::fuzz::Bytes(bytes.data(), bytes.size()));
    }
    std::cout << argv[1] << ": " << inputs.size() << " inputs ran\n";
    return 0;
}
