#include <iostream>
#include <span>

#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
    using namespace Hatchvale::App;
    std::span<const char* const> args(const_cast<const char* const*>(argv) + 1, static_cast<std::size_t>(argc - 1));
    ParseResult parsed = ParseCommandLine(args);
    if (!parsed.Ok()) {
        std::cerr << "hatchvale: " << parsed.error << "\n" << USAGE_HINT << "\n";
        return 2;
    }
    return Run(parsed.options, std::cout, std::cerr);
}
