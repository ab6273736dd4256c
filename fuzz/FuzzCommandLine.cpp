// The command line: the input is the arguments, separated by NUL bytes. Parsing returns the
// options or one line, never more, and never touches the disk.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back() += static_cast<char>(data[i]);
    }
    std::vector<const char*> args;
    for (const std::string& w : words) args.push_back(w.c_str());
    const auto result = Hatchvale::App::ParseCommandLine(args);
    if (!result.Ok() && result.error.find('\n') != std::string::npos) std::abort();
    if (result.Ok() && result.options.seconds &&
        (*result.options.seconds < Hatchvale::App::MIN_SECONDS ||
         *result.options.seconds > Hatchvale::App::MAX_SECONDS))
        std::abort();
    return 0;
}
