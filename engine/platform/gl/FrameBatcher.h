#pragma once
// Turns one frame of the scene into a few draw lists, so the frame is drawn in few draw calls
// whatever the number of objects (all textures live in one atlas): static batches of still
// geometry, mesh draws for what moves and for translucent renderers (sorted far to near), blob
// shadows, camera-facing particle quads, and the user interface (images and
// text of every visible canvas, in draw order) in screen pixels. Nothing here calls the graphics
// API, so what a frame draws is testable without a window.
//
// Static geometry is kept: a renderer that has not changed for a few frames (see
// Renderer::DrawVersion) is transformed once into a static batch, one per square of the ground,
// and that batch is remade (from the kept vertices, not transformed again) only when something in
// it moves, hides or changes colour. An opaque renderer that moves, or that an animator poses, is
// a mesh draw: its mesh is uploaded once in its own space and the back end places it with its
// model matrix, so the CPU touches none of its corners. Translucent renderers, which must be
// sorted with whatever moves among them, are mesh draws every frame, still or not. A static
// batch is culled as a whole.
//
// Steady play allocates nothing: the streams keep their capacity from frame to frame.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/gl/Font.h"
#include "engine/platform/gl/TextureAtlas.h"
#include "engine/render/LookLibrary.h"

namespace engine {

class Renderer;
class SceneObject;
class Text;
class Image;

struct DrawVertex {
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 0, nz = 0;  // (0, 0, 0): unlit
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
    float sway = 0;  // the mesh corner's (see MeshVertex); the vertex stage moves it with the time
};

// One mesh drawn whole with its own model matrix and tint; its uv (0..1) maps into `region`.
struct MeshDraw {
    const MeshData* mesh = nullptr;
    Mat4 model;
    Rgba tint;
    AtlasRegion region;
};

// A mesh's corners in its own space, as a back end uploads them once for its mesh draws: colours
// in bytes, uv clamped to the texture.
void AppendLocalMesh(const MeshData& mesh, std::vector<DrawVertex>& out);

struct BatcherSettings {
    // The renderer properties that carry the main texture and the tint.
    std::string textureProperty = "_BaseMap";
    std::string colorProperty = "_BaseColor";
    // Blob shadows lie on this height (the top of the ground).
    float groundHeight = 0.02f;
};

// The soft discs blob shadows and particles are drawn with; add them before making a batcher.
void AddBuiltInTextures(TextureAtlas& atlas);

// Geometry kept from frame to frame; the back end uploads a batch again when its version grows.
struct StaticBatch {
    std::vector<DrawVertex> world, shadows;
    std::uint32_t version = 0;
    bool visible = false;  // in the last frame gathered
};

class FrameBatcher {
public:
    // Frames a renderer must stay unchanged before it joins a static batch.
    static constexpr int SETTLE_FRAMES = 8;
    // The side of the ground square a static batch covers.
    static constexpr float BATCH_SIDE = 20.0f;

    FrameBatcher(const LookLibrary& looks, const TextureAtlas& atlas, const Font& font, BatcherSettings settings = {});

    // Gathers the frame from the scene as it is now, for a surface of the given size in pixels.
    void Build(int width, int height);

    // Appends a line of text in screen pixels (baseline-left at `origin`); for overlays.
    void AddScreenText(std::string_view text, Vec2 origin, float pixelHeight, Rgba color);
    void AddScreenRect(Rect rect, Rgba color);

    // Whether the world is drawn: a camera shows it and nothing covers it (see Covered).
    bool HasCamera() const { return _hasCamera; }
    const Mat4& ViewProjection() const { return _viewProjection; }
    Vec3 LightDirection() const { return _lightDirection; }
    // Under a plain cover (one colour over the whole surface) the cover's colour: clearing to it
    // is the same frame as drawing it, and needs no shading at all.
    Rgba ClearColor() const { return _plainCover ? _coverColor : _clearColor; }
    // The game's scaled clock when gathered: the wind and the swell follow it, and stand still
    // while the game is paused.
    float WindTime() const { return _windTime; }

    // What is gathered frame by frame; the static batches are drawn before it in each pass.
    const std::vector<MeshDraw>& Meshes() const { return _meshes; }
    const std::vector<DrawVertex>& Shadows() const { return _shadows; }
    const std::vector<StaticBatch>& StaticBatches() const { return _batches; }
    // Mesh draws too, sorted far to near.
    const std::vector<MeshDraw>& Translucent() const { return _translucent; }
    // Opaque mesh draws of renderers that show through what hides them: drawn after the other
    // opaque geometry, first as a silhouette where they are hidden, then as themselves.
    const std::vector<MeshDraw>& ShownThrough() const { return _through; }
    const std::vector<DrawVertex>& Particles() const { return _particles; }
    const std::vector<DrawVertex>& Interface() const { return _interface; }
    // Whether an opaque image over the whole surface hides the world (a fade to black, a loading
    // screen): the frame then holds nothing from under it, so the back end draws only the
    // interface from that image on (or, for a plain one, only what lies over it).
    bool Covered() const { return _covered; }

    // The world vertices a mesh draw puts on the screen, worked out on the CPU with the same
    // arithmetic a static batch uses (for tests, and for a back end without model matrices).
    void AppendDrawn(const MeshDraw& draw, std::vector<DrawVertex>& out);

    // Draw calls the streams need (an empty stream needs none) and triangles in them.
    int DrawCalls() const;
    std::size_t Triangles() const;
    // Renderers whose mesh name has no look; drawn as a plain box, named once in the log.
    const std::vector<std::string>& MissingMeshes() const { return _missing; }

private:
    struct TranslucentItem {
        float depth;
        MeshDraw draw;
    };
    struct Bounds {
        Vec3 centre{};
        float radius = 0;
    };
    // What the batcher keeps of one enabled renderer.
    struct Kept {
        Renderer* renderer = nullptr;
        std::uint32_t version = 0;  // the renderer's DrawVersion when last looked at
        std::uint32_t frame = 0;    // the last frame it was enabled in
        int quiet = 0;              // frames it has stayed the same
        int batch = -1;             // its static batch; -1 while gathered every frame
        bool animated = false;      // an animator on it or its parent poses it
        bool translucent = false;   // at `version`
        Vec3 centre{};
        float reach = 0;
        std::vector<DrawVertex> world, shadows;
    };
    struct BatchMembers {
        std::vector<int> kept;
        Vec3 centre{};
        float radius = 0;
        bool dirty = false;
    };
    // Where one renderer stands this frame and how far its drawing reaches.
    struct Look {
        const MeshData* mesh;
        Mat4 world;
        Vec3 centre;
        float reach;
    };
    Look LookOf(const Renderer& renderer);
    void Gather(const Renderer& renderer, const Look& look);
    Rgba TintOf(const Renderer& renderer) const;
    const AtlasRegion& RegionOf(const Renderer& renderer) const;
    static bool PosedByAnimator(const Renderer& renderer);
    Kept& Keep(Renderer& renderer);
    bool Settle(Kept& kept);
    void Unbatch(Kept& kept);
    void SweepGone();
    void RemakeBatches();
    const MeshData& MeshOf(const Renderer& renderer);
    const Bounds& BoundsOf(const MeshData& mesh);
    static constexpr std::uint8_t NEW_NORMAL = 1, NEW_COLOR = 2;
    // Per corner of a mesh: whether its normal (NEW_NORMAL) or colour (NEW_COLOR) differs from
    // the corner before.
    const std::vector<std::uint8_t>& RepeatsOf(const MeshData& mesh);
    // Whether a sphere can be seen by the camera (the frustum's six planes).
    bool Visible(Vec3 centre, float radius) const;
    Mat4 ModelOf(const Renderer& renderer, const Mat4& world) const;
    void AppendMesh(std::vector<DrawVertex>& out, const MeshData& mesh, const Mat4& model, Rgba tint,
                    const AtlasRegion& region);
    void AppendShadow(std::vector<DrawVertex>& out, const Mat4& model, float radius);
    void GatherParticles();
    void GatherInterface();
    // `alpha`: the product of the opacities of the canvases above.
    void DrawTree(SceneObject& object, float alpha);
    void DrawImage(Image& image, float alpha);
    bool CoversSurface(const Vec3 corners[4], const AtlasRegion& region, Rgba color) const;
    void Uncover();
    void DrawText(Text& text, float alpha);
    void Quad(std::vector<DrawVertex>& out, const Vec3 corners[4], const AtlasRegion& region, Rgba color, float u0,
              float u1);
    void AppendText(std::string_view text, Rect box, float pixelHeight, int alignment, Rgba color);

    const LookLibrary& _looks;
    const TextureAtlas& _atlas;
    const Font& _font;
    BatcherSettings _settings;
    int _textureId;
    int _colorId;
    MeshData _box;
    const AtlasRegion* _shadowRegion;
    const AtlasRegion* _particleRegion;

    bool _hasCamera = false;
    Mat4 _viewProjection;
    Vec3 _cameraPosition{};
    Vec3 _cameraRight{1, 0, 0};
    Vec3 _cameraUp{0, 1, 0};
    Vec3 _cameraForward{0, 0, 1};
    Vec3 _lightDirection{};
    Rgba _clearColor{0.53f, 0.75f, 0.86f, 1};
    int _width = 1, _height = 1;
    float _windTime = 0;
    bool _covered = false, _plainCover = false;
    Rgba _coverColor{};

    std::vector<MeshDraw> _meshes, _translucent, _through;
    std::vector<DrawVertex> _shadows, _particles, _interface;
    std::vector<TranslucentItem> _translucentItems;
    std::vector<std::string> _missing;
    std::unordered_map<const MeshData*, Bounds> _bounds;
    std::unordered_map<const MeshData*, std::vector<std::uint8_t>> _repeats;
    std::uint32_t _id;
    std::uint32_t _frame = 0;
    std::vector<Kept> _kept;
    std::vector<int> _freeKept;
    std::size_t _keptLive = 0;
    std::vector<StaticBatch> _batches;
    std::vector<BatchMembers> _members;
    std::unordered_map<std::int64_t, int> _batchOfSquare;
    float _planes[6][4] = {};
    std::size_t _culled = 0;
    std::size_t _gatheredEachFrame = 0;
    std::size_t _remade = 0;

public:
    // Renderers gathered frame by frame, and static batches, left out of the last frame because
    // the camera cannot see them.
    std::size_t Culled() const { return _culled; }
    // Renderers gathered frame by frame in the last frame (moving, animated or translucent).
    std::size_t GatheredEachFrame() const { return _gatheredEachFrame; }
    // Static batches remade in the last frame because something in them changed.
    std::size_t RemadeBatches() const { return _remade; }
};

}  // namespace engine
