#pragma once
// What things look like, made by code at start-up and looked up by name at draw time: low-poly
// meshes (renderers name theirs), RGBA textures (user-interface sprites and theme textures share
// one namespace), and procedural poses for animator clips. The drawing back end reads these; the
// game's content fills them. Nothing here knows about a graphics API, so looks are testable
// without a window.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/StringMap.h"

namespace engine {

// One corner of a triangle. Flat-shaded models give the three corners of a face the face's
// normal. `uv` reads the renderer's texture (a theme's palette for the environment material);
// the drawn colour is the vertex colour times that texel.
struct MeshVertex {
    Vec3 position{};
    Vec3 normal{0, 1, 0};
    Rgba color{};
    Vec2 uv{0.5f, 0.5f};  // (0, 0) is the top-left corner of the texture, (1, 1) the bottom-right
    // How the wind moves this corner while drawing: 0 holds still, up to 1 bends the way a
    // treetop does, below 0 rises and falls with the waves of a water or lava surface. Drawing
    // only: nothing the game simulates reads it.
    float sway = 0;
};

// A triangle list: every three vertices make one triangle, counter-clockwise seen from outside.
struct MeshData {
    std::vector<MeshVertex> vertices;
    // Creatures and loose things stand on a soft dark disc of this radius (world units at scale
    // 1) under their origin; 0 draws none.
    float blobShadowRadius = 0;
    std::size_t TriangleCount() const { return vertices.size() / 3; }
};

// Tightly packed rows of RGBA bytes, the first row at the top.
struct TextureData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool Valid() const {
        return width > 0 && height > 0 &&
               rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
};

// A pose is laid over a model while its animator plays a clip: model space, applied before the
// object's own transform. `normalizedTime` is the animator's (the whole part counts loops);
// `seconds` is the clip's authored length of one pass.
struct Pose {
    Vec3 offset{};
    Quat rotation{};
    Vec3 scale{1, 1, 1};
    Mat4 Matrix() const { return Mat4::TRS(offset, rotation, scale); }
};
using PoseFunction = std::function<Pose(float normalizedTime, float seconds)>;

// Name-keyed store of one kind of look. Adding under a name that exists replaces the old entry,
// so content can refine a first look. Lookups take a view and never allocate.
template <class T>
class NamedLooks {
public:
    void Add(std::string name, T look) { _entries.insert_or_assign(std::move(name), std::move(look)); }
    const T* Find(std::string_view name) const {
        auto it = _entries.find(name);
        return it == _entries.end() ? nullptr : &it->second;
    }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::size_t Count() const { return _entries.size(); }
    void Clear() { _entries.clear(); }
    template <class F>
    void ForEach(F&& visit) const {
        for (const auto& [name, look] : _entries) visit(name, look);
    }

private:
    StringMap<T> _entries;
};

class LookLibrary {
public:
    // The process-wide looks the back end draws with.
    static LookLibrary& Main();

    NamedLooks<MeshData> meshes;
    NamedLooks<TextureData> textures;
    NamedLooks<PoseFunction> poses;

    // The pose of `clip` at a time; the identity for a clip without one.
    Pose Evaluate(std::string_view clip, float normalizedTime, float seconds) const;
    // A part's own movement within `clip` (a leg's stride, an arm's blow), stored under
    // clip + "/" + part and laid over the part in its own space, about its pivot; null when the
    // clip does not move the part apart from the whole.
    const PoseFunction* PartPose(std::string_view clip, std::string_view part) const;
    void Clear();
};

}  // namespace engine
