/*
 * Reads a whole file into memory and parses it as JSON, turning faults into an AssetError that
 * names the file. ReadAssetFile gives the parser a callback that keeps a stack of frames, one for
 * each object or array still open. The stack serves to spot a repeated key and to let PathOf spell
 * out where it stands.
 */
#include "engine/assets/AssetFile.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <string_view>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/files/PathProblem.h"

namespace engine::detail {

namespace {

// Where the parser stands, so that a repeated key can be reported by its field path.
struct Frame {
    bool array = false;
    std::size_t index = 0;          // of the element being read, in an array
    std::string key;                // being read, in an object
    std::vector<std::string> keys;  // seen so far, in an object
};

// Each enclosing frame adds its current key or index; the innermost is left out because `key`
// stands for it. A repeated "Key" in the third element of "Groups" gives "Groups", then "[2]",
// then ".Key".
std::string PathOf(const std::vector<Frame>& frames, std::string_view key) {
    std::string path;
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        if (frames[i].array) {
            path += '[' + std::to_string(frames[i].index) + ']';
        } else {
            if (!path.empty()) path += '.';
            path += frames[i].key;
        }
    }
    if (!path.empty()) path += '.';
    path += key;
    return path;
}

std::string ReadText(const std::filesystem::path& path, const std::string& shownAs) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError::At(shownAs, {}, "cannot open the file: " + OpenError(path, errno));
    std::string text;
    // The last read usually comes up short and fails, yet still delivers bytes, which is why the
    // count is tested too: 5000 bytes arrive as 4096 and then 904.
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) throw AssetError::At(shownAs, {}, "cannot read the file");
    return text;
}

}  // namespace

nlohmann::json ReadAssetFile(const std::filesystem::path& path, const std::string& shownAs) {
    const std::string text = ReadText(path, shownAs);
    std::vector<Frame> frames;
    // Returning true keeps what was parsed. An AssetError thrown in here is not a JSON exception,
    // so it passes the catch below unchanged.
    auto track = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start: frames.push_back(Frame{}); break;
            case Event::array_start: frames.push_back(Frame{true, 0, {}, {}}); break;
            case Event::key: {
                Frame& top = frames.back();
                std::string key = parsed.get<std::string>();
                if (std::find(top.keys.begin(), top.keys.end(), key) != top.keys.end())
                    throw AssetError::At(shownAs, PathOf(frames, key), "given twice in one object");
                top.keys.push_back(key);
                top.key = std::move(key);
                break;
            }
            case Event::object_end:
            case Event::array_end:
                frames.pop_back();
                // A closed object or array was itself one element of the array around it. The
                // stack is empty once the outermost one has closed.
                if (!frames.empty() && frames.back().array) ++frames.back().index;
                break;
            case Event::value:
                // The stack is also empty when the whole document is a single plain value.
                if (!frames.empty() && frames.back().array) ++frames.back().index;
                break;
        }
        return true;
    };
    try {
        return nlohmann::json::parse(text, track);
    } catch (const nlohmann::json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " tag; keep its line and column.
        std::string_view message = e.what();
        if (auto tag = message.find("] "); !message.empty() && message.front() == '[' && tag != std::string_view::npos)
            message.remove_prefix(tag + 2);
        throw AssetError::At(shownAs, {}, "malformed JSON: " + std::string(message));
    }
}

}  // namespace engine::detail
