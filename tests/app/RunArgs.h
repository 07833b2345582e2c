#pragma once
// Runs the program's command line in-process, as `tavirelle ARGS...`, collecting what it writes to stderr.
#include "app/CommandLine.h"

#include <sstream>
#include <string>
#include <vector>

namespace tav::test {

inline int runArgs(std::vector<const char*> args, std::string& err) {
    args.insert(args.begin(), "tavirelle");
    std::ostringstream out, errors;
    int code = app::runCommandLine(static_cast<int>(args.size()), args.data(), out, errors);
    err = errors.str();
    return code;
}

} // namespace tav::test
