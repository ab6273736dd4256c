#pragma once
// The visitor that the loader passes to an asset kind's `Fields`. A kind declares its authored
// fields once:
//
//   template <class V> void Fields(V& v) {
//       v("DisplayName", DisplayName);     // required
//       v.Optional("Order", Order);        // keeps the C++ default when absent or null
//       v.Enum("Kind", Kind, {{"Wood", Kind::Wood}, {"Stone", Kind::Stone}});
//       v.Optional("Next", Next);          // const ResourceType*: an asset name, bound after loading
//   }
//
// Field types and their JSON shapes:
//   bool, int, float, double, std::string   the JSON scalar; an int also takes an integral 3.0
//   Vec2, Vec3      [x, y(, z)] or {"x": .., "y": .., "z": ..}
//   Rgba            [r, g, b] or [r, g, b, a], {"r", "g", "b", "a"?}, or "#RRGGBB" / "#RRGGBBAA";
//                   components 0..1 (hex digits are divided by 255); alpha defaults to 1
//   Curve           an array of keys [{"time": 0, "value": 0, "in": 0, "out": 1}, ...]; "in" and
//                   "out" are the tangents and default to 0; keys are sorted by time
//   enums           by name, through v.Enum(...) or a table of names in EnumNames<E>
//   std::vector<T>  a JSON array of any supported T
//   a struct with its own `Fields`   a JSON object, read with the same rules
//   const U*        a reference to another asset, given by name; U is any DataAsset kind (its type
//                   must be complete where the owning kind is registered) and the name may resolve
//                   to an asset of U or of any kind derived from it
//
// Every key of an object must be a declared field; a field visited as required must be present.
//
// Values the game cannot live with are refused where they are read, with the range in the message:
//   v("Health", Health, engine::Range{1, 100});   // an int or a float, both ends allowed
//   v.KeyName("Name", _name);                     // text that becomes part of saved keys
//   v.Check("Name", _name == Name(), "...");      // a rule over fields already read
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/TypeName.h"

namespace engine {

// The values a number field accepts, both ends included.
template <class T>
struct Range {
    T least;
    T most;
};
template <class T>
Range(T, T) -> Range<T>;  // spelled out for compilers without deduction for aggregates

template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

// Give an enum its table of names here to read it by name wherever it appears (plain, Optional,
// inside a vector):
//   template <> struct engine::EnumNames<Hatchvale::Stage> {
//       static constexpr engine::EnumName<Hatchvale::Stage> VALUES[] = {{"Baby", Stage::Baby}, ...};
//   };
template <class E>
struct EnumNames {};

namespace detail {
struct ReadContext;

// Binds `slot` (a `const U*`, or nothing when only asking) to `candidate` if that is a U.
template <class U>
bool BindAsset(void* slot, const DataAsset* candidate) {
    const U* asset = dynamic_cast<const U*>(candidate);
    if (asset && slot) *static_cast<const U**>(slot) = asset;
    return asset != nullptr;
}

template <class T>
inline constexpr bool IS_VECTOR = false;
template <class T, class A>
inline constexpr bool IS_VECTOR<std::vector<T, A>> = true;

template <class T>
inline constexpr bool ALWAYS_FALSE = false;
}  // namespace detail

class AssetReader {
public:
    AssetReader(const AssetReader&) = delete;
    AssetReader& operator=(const AssetReader&) = delete;

    template <class T>
    void operator()(const char* field, T& value) {
        Visit(field, value, true);
    }
    template <class T>
    void Optional(const char* field, T& value) {
        Visit(field, value, false);
    }
    template <class T>
    void operator()(const char* field, T& value, Range<T> range) {
        VisitInRange(field, value, range, true);
    }
    template <class T>
    void Optional(const char* field, T& value, Range<T> range) {
        VisitInRange(field, value, range, false);
    }

    // Saved keys are made of these names and every write carries the key, so a name is short and
    // plain: 1 to MAX_KEY_NAME letters, digits, spaces, '-' or '_'.
    static constexpr std::size_t MAX_KEY_NAME = 32;
    void KeyName(const char* field, std::string& value);

    // Refuses the asset, naming `field`, unless `holds`.
    void Check(const char* field, bool holds, std::string_view what);

    template <class E>
    void Enum(const char* field, E& value, std::initializer_list<EnumName<E>> names) {
        VisitEnum(field, value, names, true);
    }
    template <class E>
    void OptionalEnum(const char* field, E& value, std::initializer_list<EnumName<E>> names) {
        VisitEnum(field, value, names, false);
    }

private:
    friend class AssetLibrary;
    using Json = nlohmann::json;

    // Restores the field path when a nested read returns.
    class PathScope {
    public:
        PathScope(AssetReader& reader, std::size_t restore) : _reader(reader), _restore(restore) {}
        ~PathScope() { _reader.PopPath(_restore); }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;

    private:
        AssetReader& _reader;
        std::size_t _restore;
    };

    AssetReader(detail::ReadContext& context, const Json& object, const std::string& typeName);

    // The member `field` of this object, or nullptr when it is optional and absent or null.
    const Json* Member(const char* field, bool required);
    void MarkVisited(std::string_view field);
    void Finish();  // rejects keys that no field claimed

    std::size_t PushField(std::string_view field);
    std::size_t PushIndex(std::size_t index);
    void PopPath(std::size_t length);
    [[noreturn]] void Fail(std::string_view what) const;

    void ReadBool(const Json& node, bool& value);
    void ReadInt(const Json& node, int& value);
    void ReadFloat(const Json& node, float& value);
    void ReadDouble(const Json& node, double& value);
    void ReadString(const Json& node, std::string& value);
    // [a, b, ..] or {"a": .., "b": ..}; components from `required` on may be left out.
    void ReadComponents(const Json& node, const char* const* names, std::size_t count, std::size_t required, float* out,
                        std::string_view shape, const std::string& typeName);
    void ReadVec2(const Json& node, Vec2& value);
    void ReadVec3(const Json& node, Vec3& value);
    void ReadRgba(const Json& node, Rgba& value);
    void ReadCurve(const Json& node, Curve& value);
    std::size_t ReadEnumIndex(const Json& node, const std::vector<std::string_view>& names);
    void ReadReference(const Json& node, void* slot, bool (*bind)(void*, const DataAsset*),
                       const std::string& kindName);
    std::size_t ArraySize(const Json& node);
    const Json& Element(const Json& node, std::size_t index) const;
    const Json& ObjectOf(const Json& node) const;

    template <class T>
    void Visit(const char* field, T& value, bool required) {
        const Json* node = Member(field, required);
        if (!node) return;
        PathScope scope(*this, PushField(field));
        Read(*node, value);
    }

    template <class T>
    void VisitInRange(const char* field, T& value, Range<T> range, bool required) {
        static_assert(std::is_same_v<T, int> || std::is_same_v<T, float>, "a range bounds an int or a float");
        const Json* node = Member(field, required);
        if (!node) return;
        PathScope scope(*this, PushField(field));
        Read(*node, value);
        if (!(value >= range.least && value <= range.most))
            FailOutOfRange(static_cast<double>(value), static_cast<double>(range.least),
                           static_cast<double>(range.most));
    }
    [[noreturn]] void FailOutOfRange(double value, double least, double most) const;

    template <class E>
    void VisitEnum(const char* field, E& value, std::initializer_list<EnumName<E>> names, bool required) {
        const Json* node = Member(field, required);
        if (!node) return;
        PathScope scope(*this, PushField(field));
        ReadEnum(*node, value, names.begin(), names.size());
    }

    template <class E>
    void ReadEnum(const Json& node, E& value, const EnumName<E>* names, std::size_t count) {
        std::vector<std::string_view> keys;
        keys.reserve(count);
        for (std::size_t i = 0; i < count; ++i) keys.push_back(names[i].name);
        value = names[ReadEnumIndex(node, keys)].value;
    }

    template <class T>
    void ReadVector(const Json& node, std::vector<T>& values) {
        const std::size_t count = ArraySize(node);
        values.clear();
        if constexpr (std::is_same_v<T, bool>) {
            values.reserve(count);
            for (std::size_t i = 0; i < count; ++i) {
                PathScope scope(*this, PushIndex(i));
                bool element = false;
                ReadBool(Element(node, i), element);
                values.push_back(element);
            }
        } else {
            // Sized first and read in place: a reference records the address of its slot, which
            // must not move once recorded.
            values.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                PathScope scope(*this, PushIndex(i));
                Read(Element(node, i), values[i]);
            }
        }
    }

    template <class T>
    void Read(const Json& node, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            ReadBool(node, value);
        } else if constexpr (std::is_same_v<T, int>) {
            ReadInt(node, value);
        } else if constexpr (std::is_same_v<T, float>) {
            ReadFloat(node, value);
        } else if constexpr (std::is_same_v<T, double>) {
            ReadDouble(node, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            ReadString(node, value);
        } else if constexpr (std::is_same_v<T, Vec2>) {
            ReadVec2(node, value);
        } else if constexpr (std::is_same_v<T, Vec3>) {
            ReadVec3(node, value);
        } else if constexpr (std::is_same_v<T, Rgba>) {
            ReadRgba(node, value);
        } else if constexpr (std::is_same_v<T, Curve>) {
            ReadCurve(node, value);
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(
                requires { EnumNames<T>::VALUES; },
                "read this enum with v.Enum(...) or give it a table of names in engine::EnumNames");
            ReadEnum(node, value, EnumNames<T>::VALUES, std::size(EnumNames<T>::VALUES));
        } else if constexpr (detail::IS_VECTOR<T>) {
            ReadVector(node, value);
        } else if constexpr (std::is_pointer_v<T>) {
            using U = std::remove_const_t<std::remove_pointer_t<T>>;
            static_assert(std::is_const_v<std::remove_pointer_t<T>> && std::is_base_of_v<DataAsset, U>,
                          "a reference field is a const pointer to a DataAsset kind");
            ReadReference(node, &value, &detail::BindAsset<U>, TypeName<U>());
        } else if constexpr (requires(T & t, AssetReader & r) { t.Fields(r); }) {
            AssetReader nested(*_context, ObjectOf(node), TypeName<T>());
            value.Fields(nested);
            nested.Finish();
        } else {
            static_assert(detail::ALWAYS_FALSE<T>, "this field type cannot be read from an asset");
        }
    }

    detail::ReadContext* _context;
    const Json* _object;
    const std::string* _typeName;
    std::vector<std::string_view> _visited;
};

}  // namespace engine
