/*
 * Turns the command line into the process's exit code: 2 when it does not parse, 1 when the output
 * folder check reports an error, otherwise whatever Run returns.
 */
#include <iostream>
#include <span>
#include <string>

#include "app/CommandLine.h"
#include "app/OutputChecks.h"
#include "app/Game.h"
#include "app/OutOfMemory.h"

namespace {

int Main(int argc, char** argv) {
    using namespace Hatchvale::App;
    // Needs argc of at least 1: argv[0] is skipped, so one argument after the program's name gives
    // a span of one.
    std::span<const char* const> args(const_cast<const char* const*>(argv) + 1, static_cast<std::size_t>(argc - 1));
    ParseResult parsed = ParseCommandLine(args);
    if (!parsed.Ok()) {
        std::cerr << "hatchvale: " << parsed.error << "\n" << USAGE_HINT << "\n";
        return 2;
    }
    if (!parsed.options.help) {
        if (const std::string error = CheckOutputFolders(parsed.options); !error.empty()) {
            std::cerr << "hatchvale: " << error << "\n";
            return 1;
        }
    }
    return Run(parsed.options, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    Hatchvale::App::InstallOutOfMemoryHandler();
    return Main(argc, argv);
}
