/*
 * Turns parsed JSON into typed values and stops at the first fault with an AssetError naming the
 * file and the place within it. Member looks a field up and notes it as visited, the Read methods
 * check a node's type and range before they store, and Finish, called last, refuses keys that no
 * one asked for. Nested readers share one ReadContext, whose path grows and shrinks as they
 * descend, so a fault deep inside a value still carries the outer path. References to other assets
 * are only queued here, to be bound by name later.
 */
#include "engine/assets/AssetReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "engine/assets/AssetError.h"
#include "engine/assets/ReadContext.h"

namespace engine {

namespace {

const char* Describe(const nlohmann::json& node) {
    switch (node.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "an integer";
        case nlohmann::json::value_t::number_float: return "a number";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::object: return "an object";
        default: return "nothing";
    }
}

// A node holding 3 where a boolean is wanted gives "expected a boolean, got an integer".
std::string Expected(std::string_view what, const nlohmann::json& node) {
    std::string message = "expected ";
    message += what;
    message += ", got ";
    message += Describe(node);
    return message;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

// Returns 0 to 15, or -1 for any other character, which the caller must test before using the
// result.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA"; false when the text is neither.
bool ParseHexColour(const std::string& text, Rgba& colour) {
    // Only lengths 7 and 9 pass, so the digits after '#' form whole pairs: text[i + 1] stays
    // inside the text and c never goes past 3.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 1 and stays there for the six-digit form: "#FF8000" gives 1, 128/255 (about
    // 0.502), 0 and 1.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    colour = Rgba(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

// A number as an author would write it: 100, 0.25, 1e+06.
std::string Number(double value) {
    // Whole values below 1e15 fit a long long exactly and print in full, so 1000000 stays 1000000.
    // The rest go through the stream with its six significant digits: 0.1234567 prints as
    // 0.123457.
    if (value == std::trunc(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string Printable(char c) {
    // Bytes above 127 fail this test whether char is signed or not, and so do spaces and control
    // characters; they are shown in hex instead.
    if (c > ' ' && c < 127) return std::string("'") + c + "'";
    static const char* const HEX = "0123456789ABCDEF";
    // The cast keeps the table index in range where char is signed: byte 0xC3 would be negative,
    // but as unsigned it splits into 12 and 3 and prints "C3".
    const auto byte = static_cast<unsigned char>(c);
    return std::string("byte 0x") + HEX[byte >> 4] + HEX[byte & 15];
}

// Plain ASCII ranges, so the answer does not depend on the locale and each byte of an accented
// UTF-8 letter is refused.
bool KeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
           c == '_';
}

}  // namespace

// Keeps pointers only: the context, the JSON object and the type name must all outlive the reader.
AssetReader::AssetReader(detail::ReadContext& context, const Json& object, const std::string& typeName)
    : _context(&context), _object(&object), _typeName(&typeName) {}

const nlohmann::json* AssetReader::Member(const char* field, bool required) {
    // Marked before the lookup, so a field that is present but null still counts as known when
    // Finish runs.
    MarkVisited(field);
    auto it = _object->find(field);
    if (it == _object->end()) {
        if (!required) return nullptr;
        PushField(field);
        Fail("missing required field of " + *_typeName);
    }
    // An optional null reads as absent. A required null is returned as a node, and the Read method
    // that gets it reports the wrong type.
    if (!required && it->is_null()) return nullptr;
    return &*it;
}

void AssetReader::MarkVisited(std::string_view field) { _visited.push_back(field); }

// Call this only after all fields have been asked for, since a key not yet visited is reported as
// unknown.
void AssetReader::Finish() {
    for (const auto& item : _object->items()) {
        if (std::find(_visited.begin(), _visited.end(), item.key()) != _visited.end()) continue;
        // The path is left pointing at the stray key: the load stops here.
        PushField(item.key());
        Fail("unknown field of " + *_typeName);
    }
}

// Returns the length the path had before, which PopPath needs to undo the step: "Curve[2]" plus
// "time" becomes "Curve[2].time" and returns 8.
std::size_t AssetReader::PushField(std::string_view field) {
    std::string& path = _context->path;
    const std::size_t restore = path.size();
    if (!path.empty()) path += '.';
    path += field;
    return restore;
}

std::size_t AssetReader::PushIndex(std::size_t index) {
    std::string& path = _context->path;
    const std::size_t restore = path.size();
    path += '[';
    path += std::to_string(index);
    path += ']';
    return restore;
}

// Takes lengths from PushField or PushIndex, last pushed first; a length beyond the current path
// would pad it with null characters.
void AssetReader::PopPath(std::size_t length) { _context->path.resize(length); }

// Always throws, and callers count on that: Member would otherwise go on to dereference the end
// iterator.
void AssetReader::Fail(std::string_view what) const { throw AssetError::At(_context->file, _context->path, what); }

void AssetReader::FailOutOfRange(double value, double least, double most) const {
    Fail(Number(value) + " is out of range: give from " + Number(least) + " to " + Number(most));
}

// The field is always required. Length and position are counted in bytes, and value already holds
// the text while it is being checked, so a refused name remains in it.
void AssetReader::KeyName(const char* field, std::string& value) {
    const Json* node = Member(field, true);
    PathScope scope(*this, PushField(field));
    ReadString(*node, value);
    const std::string rule = "a name is 1 to " + std::to_string(MAX_KEY_NAME) +
                             " letters, digits, spaces, '-' or '_' (it becomes part of saved keys)";
    if (value.empty() || value.size() > MAX_KEY_NAME)
        Fail("a name of " + std::to_string(value.size()) + " characters is refused: " + rule);
    for (std::size_t i = 0; i < value.size(); ++i)
        if (!KeyCharacter(value[i]))
            Fail("character " + std::to_string(i + 1) + " (" + Printable(value[i]) + ") is refused: " + rule);
}

// Reports a rule that the caller has already evaluated, under the given field; the path is touched
// only when the rule fails.
void AssetReader::Check(const char* field, bool holds, std::string_view what) {
    if (holds) return;
    PathScope scope(*this, PushField(field));
    Fail(what);
}

void AssetReader::ReadBool(const Json& node, bool& value) {
    if (!node.is_boolean()) Fail(Expected("a boolean", node));
    value = node.get<bool>();
}

void AssetReader::ReadInt(const Json& node, int& value) {
    constexpr auto LOWEST = std::numeric_limits<int>::min();
    constexpr auto HIGHEST = std::numeric_limits<int>::max();
    // Unsigned is tested first because is_number_integer is true for unsigned nodes too, and
    // reading a huge one as int64 could wrap: 18446744073709551615 would become -1 and pass the
    // range test.
    if (node.is_number_unsigned()) {
        const auto n = node.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(HIGHEST)) {
            value = static_cast<int>(n);
            return;
        }
    } else if (node.is_number_integer()) {
        const auto n = node.get<std::int64_t>();
        if (n >= LOWEST && n <= HIGHEST) {
            value = static_cast<int>(n);
            return;
        }
    } else if (node.is_number_float()) {
        const double d = node.get<double>();
        // 3.0 is accepted as 3, while 2.5 is refused here. The range test comes before the cast,
        // as converting an out-of-range double to int is undefined.
        if (d != std::trunc(d)) Fail("expected an integer, got " + node.dump());
        if (d >= LOWEST && d <= HIGHEST) {
            value = static_cast<int>(d);
            return;
        }
    } else {
        Fail(Expected("an integer", node));
    }
    Fail("expected an integer, got " + node.dump() + ", which is out of range");
}

void AssetReader::ReadFloat(const Json& node, float& value) {
    if (!node.is_number()) Fail(Expected("a number", node));
    const double d = node.get<double>();
    // Compared as a double, before narrowing: 1e39 is a fine double but does not fit a float.
    if (std::fabs(d) > std::numeric_limits<float>::max())
        Fail("expected a number, got " + node.dump() + ", which is out of range");
    value = static_cast<float>(d);
}

void AssetReader::ReadDouble(const Json& node, double& value) {
    if (!node.is_number()) Fail(Expected("a number", node));
    const double d = node.get<double>();
    if (!std::isfinite(d)) Fail("expected a number, got " + node.dump() + ", which is out of range");
    value = d;
}

void AssetReader::ReadString(const Json& node, std::string& value) {
    if (!node.is_string()) Fail(Expected("a string", node));
    value = node.get<std::string>();
}

// Reads count floats from an array, by position, or from an object, by name; the first `required`
// ones must be present. Entries an array leaves out keep what `out` held, so the caller fills in
// the defaults beforehand.
void AssetReader::ReadComponents(const Json& node, const char* const* names, std::size_t count, std::size_t required,
                                 float* out, std::string_view shape, const std::string& typeName) {
    if (node.is_array()) {
        if (node.size() < required || node.size() > count)
            Fail("expected " + std::string(shape) + ", got an array of " + std::to_string(node.size()));
        for (std::size_t i = 0; i < node.size(); ++i) {
            PathScope scope(*this, PushIndex(i));
            ReadFloat(node[i], out[i]);
        }
    } else if (node.is_object()) {
        AssetReader nested(*_context, node, typeName);
        for (std::size_t i = 0; i < count; ++i) nested.Visit(names[i], out[i], i < required);
        // Refuses members outside `names`, such as a "z" in a two-component vector.
        nested.Finish();
    } else {
        Fail(Expected(shape, node));
    }
}

void AssetReader::ReadVec2(const Json& node, Vec2& value) {
    static const char* const NAMES[] = {"x", "y"};
    float c[2] = {};
    ReadComponents(node, NAMES, 2, 2, c, "[x, y] or {\"x\", \"y\"}", TypeName<Vec2>());
    value = Vec2(c[0], c[1]);
}

void AssetReader::ReadVec3(const Json& node, Vec3& value) {
    static const char* const NAMES[] = {"x", "y", "z"};
    float c[3] = {};
    ReadComponents(node, NAMES, 3, 3, c, "[x, y, z] or {\"x\", \"y\", \"z\"}", TypeName<Vec3>());
    value = Vec3(c[0], c[1], c[2]);
}

void AssetReader::ReadRgba(const Json& node, Rgba& value) {
    static const char* const NAMES[] = {"r", "g", "b", "a"};
    static constexpr std::string_view SHAPE = "[r, g, b, a?], {\"r\", \"g\", \"b\", \"a\"?} or \"#RRGGBB(AA)\"";
    if (node.is_string()) {
        // ParseHexColour writes the colour only on success, so a malformed string leaves value as
        // it was.
        if (!ParseHexColour(node.get_ref<const std::string&>(), value))
            Fail("expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\", got " +
                 Quoted(node.get_ref<const std::string&>()));
        return;
    }
    // Only three components are required, so [1, 0.5, 0] keeps alpha at 1. Numbers are stored as
    // written, without the division by 255 that hex digits get.
    float c[4] = {1, 1, 1, 1};
    ReadComponents(node, NAMES, 4, 3, c, SHAPE, TypeName<Rgba>());
    value = Rgba(c[0], c[1], c[2], c[3]);
}

void AssetReader::ReadCurve(const Json& node, Curve& value) {
    const std::size_t count = ArraySize(node);
    std::vector<CurveKey> keys(count);
    for (std::size_t i = 0; i < count; ++i) {
        PathScope scope(*this, PushIndex(i));
        // This reader extends the shared path, so a bad time in the third key is reported under
        // "[2].time".
        AssetReader key(*_context, ObjectOf(node[i]), TypeName<CurveKey>());
        key("time", keys[i].time);
        key("value", keys[i].value);
        key.Optional("in", keys[i].inTangent);
        key.Optional("out", keys[i].outTangent);
        key.Finish();
        // Sorting a misordered curve would hide a typo behind a different animation.
        if (i > 0 && keys[i].time < keys[i - 1].time)
            Fail("time " + Number(keys[i].time) + " is before the time of the key ahead of it (" +
                 Number(keys[i - 1].time) + "): give the keys in order of time");
    }
    // An empty array skips the loop and is refused here, before a Curve is built from no keys.
    if (count == 0) Fail("a curve needs at least one key");
    value = Curve(std::move(keys));
}

// Returns the position in `names`, so their order must match what the caller maps the index to.
// The match is exact, including case.
std::size_t AssetReader::ReadEnumIndex(const Json& node, const std::vector<std::string_view>& names) {
    std::string choices;
    for (std::string_view name : names) {
        if (!choices.empty()) choices += ", ";
        choices += name;
    }
    if (!node.is_string()) Fail(Expected("one of " + choices, node));
    const auto& text = node.get_ref<const std::string&>();
    auto it = std::find(names.begin(), names.end(), text);
    if (it == names.end()) Fail("unknown value " + Quoted(text) + ", expected one of " + choices);
    return static_cast<std::size_t>(it - names.begin());
}

// Leaves the slot unset and queues the request, since the named asset may not have been read yet.
// The slot must keep its address, and kindName must stay alive, until the reference is bound.
void AssetReader::ReadReference(const Json& node, void* slot, bool (*bind)(void*, const DataAsset*),
                                const std::string& kindName) {
    if (!node.is_string()) Fail(Expected("the name of a " + kindName, node));
    detail::PendingReference reference;
    reference.slot = slot;
    reference.bind = bind;
    reference.kindName = &kindName;
    reference.name = node.get<std::string>();
    // File and path are recorded now because the context moves on, and a failed binding has to
    // point back to this field.
    reference.file = _context->file;
    reference.field = _context->path;
    _context->references->push_back(std::move(reference));
}

std::size_t AssetReader::ArraySize(const Json& node) {
    if (!node.is_array()) Fail(Expected("an array", node));
    return node.size();
}

// Does no checking of its own: the node must be an array and the index below what ArraySize
// returned.
const nlohmann::json& AssetReader::Element(const Json& node, std::size_t index) const { return node[index]; }

// Returns the same node it was given, so a reader built on the result points into the original
// document.
const nlohmann::json& AssetReader::ObjectOf(const Json& node) const {
    if (!node.is_object()) Fail(Expected("an object", node));
    return node;
}

}  // namespace engine
