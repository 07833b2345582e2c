/*
 * Hands the arguments and standard streams to runCommandLine and returns its result.
 */
#include "app/CommandLine.h"

#include <iostream>

int main(int argc, char** argv) {
    return tav::app::runCommandLine(argc, argv, std::cout, std::cerr);
}
