/*
 * Paints each interface image on its own small canvas and adds it to the look library under a
 * fixed name. Controls are drawn in white and greys, while the icons carry their own colours. A
 * typical icon starts with an outlined silhouette, followed by shading and highlights without
 * outlines that lie within it. Coordinates are pixels with y down, so a smaller y is higher in the
 * picture.
 */
#include "content/looks/Sprites.h"

#include "content/looks/SpritePainter.h"

namespace Hatchvale::Content {

using engine::Rgba;
using engine::TextureData;
using engine::Vec2;
using P = SpritePainter;

namespace {

constexpr int SIZE = 64;
constexpr Vec2 MIDDLE{SIZE * 0.5f, SIZE * 0.5f};
constexpr Rgba WHITE{1, 1, 1, 1};
constexpr Rgba OUTLINE{0.1f, 0.08f, 0.1f, 0.9f};

// Icons sit on dark and light panels alike, so each carries a dark outline.
void Outlined(SpritePainter& painter, const SignedDistance& shape, Rgba fill, float outline = 2.5f) {
    // The outline has to come first, since the opaque fill then hides all of it but the rim.
    painter.Fill(P::Grow(shape, outline), OUTLINE);
    painter.Fill(shape, fill);
}

TextureData White() {
    SpritePainter painter(4, 4);
    // A hugely negative distance everywhere gives full coverage right up to the border, where a
    // box shape could leave a soft edge.
    painter.Fill([](Vec2) { return -1e9f; }, WHITE);
    return painter.Take();
}

TextureData PriceTag() {
    SpritePainter painter(SIZE, SIZE);
    // Half of 64 less 31 leaves one clear pixel on each side, enough room for the smooth edge.
    painter.Fill(P::RoundedBox(MIDDLE, {31, 31}, 16), WHITE);
    return painter.Take();
}

// Lighter at the top, a darker lip along the bottom: pressable under any tint.
TextureData Button() {
    SpritePainter painter(SIZE, SIZE);
    painter.Fill(P::RoundedBox(MIDDLE, {31, 31}, 14), Rgba{0.7f, 0.7f, 0.7f, 1});
    // The face spans y 2 to 56 on a base spanning 1 to 63, so 7 pixels of the darker base show
    // below it and only one above.
    painter.Fill(P::RoundedBox({MIDDLE.x, MIDDLE.y - 3}, {29, 27}, 12), [](Vec2 p) {
        // The shade falls from about 0.995 at the face's top to 0.86 at its bottom.
        const float shade = 1.0f - 0.16f * (p.y / SIZE);
        return Rgba{shade, shade, shade, 1};
    });
    painter.Fill(P::Capsule({14, 8}, {50, 8}, 1.2f), Rgba{1, 1, 1, 0.6f});
    return painter.Take();
}

// A light ring inside a dark one, so it shows on snow as on grass.
TextureData JoystickBase() {
    SpritePainter painter(SIZE, SIZE);
    painter.Fill(P::Circle(MIDDLE, 27), Rgba{1, 1, 1, 0.16f}, 2);
    // Covers radius 21.5 to 32.5, and the light ring then covers 24 to 30, leaving 2.5 dark pixels
    // on both of its sides.
    painter.Fill(P::Ring(MIDDLE, 27, 5.5f), Rgba{0.08f, 0.07f, 0.1f, 0.75f}, 2);
    painter.Fill(P::Ring(MIDDLE, 27, 3.0f), Rgba{1, 1, 1, 0.95f}, 2);
    return painter.Take();
}

// Points along +x; the user interface turns it.
TextureData Arrow() {
    SpritePainter painter(SIZE, SIZE);
    // The corners are even about y 32 and run from x 6 to 58, so the arrow is centred on the image
    // and turns about its own middle.
    const auto shape = P::Polygon({{6, 24}, {34, 24}, {34, 12}, {58, 32}, {34, 52}, {34, 40}, {6, 40}});
    Outlined(painter, shape, Rgba{1, 0.86f, 0.3f, 1}, 3);
    return painter.Take();
}

TextureData JoystickKnob() {
    SpritePainter painter(SIZE, SIZE);
    // Softness 3 fades the rim between radius 26.5 and 29.5.
    painter.Fill(P::Circle(MIDDLE, 28), Rgba{1, 1, 1, 0.95f}, 3);
    return painter.Take();
}

TextureData Wood() {
    SpritePainter painter(SIZE, SIZE);
    Outlined(painter, P::Capsule({16, 44}, {44, 22}, 13), {0.62f, 0.4f, 0.2f, 1});
    painter.Fill(P::Capsule({14, 40}, {36, 23}, 1.5f), Rgba{0.45f, 0.28f, 0.14f, 1});
    painter.Fill(P::Capsule({22, 50}, {40, 36}, 1.5f), Rgba{0.45f, 0.28f, 0.14f, 1});
    // The cut face shares its centre with the log's upper end and is 2 pixels smaller, so a ring
    // of bark remains. Painted after the grain, it also hides the end of the first streak at (36,
    // 23).
    Outlined(painter, P::Circle({44, 22}, 11), {0.92f, 0.76f, 0.52f, 1}, 1.5f);
    painter.Fill(P::Ring({44, 22}, 6, 1), Rgba{0.7f, 0.5f, 0.3f, 1});
    return painter.Take();
}

TextureData Stone() {
    SpritePainter painter(SIZE, SIZE);
    // Growing the polygon by 3 rounds its corners, because the set of points 3 pixels away from a
    // corner is an arc. The outline is then measured from the rounded stone.
    const auto stone = P::Grow(P::Polygon({{13, 40}, {19, 21}, {34, 13}, {49, 20}, {53, 39}, {42, 51}, {23, 51}}), 3);
    Outlined(painter, stone, {0.6f, 0.62f, 0.66f, 1});
    painter.Fill(P::Grow(P::Polygon({{19, 24}, {33, 17}, {44, 22}, {30, 28}}), 1.5f), Rgba{0.8f, 0.82f, 0.86f, 1});
    painter.Fill(P::Capsule({36, 38}, {44, 46}, 1.2f), Rgba{0.38f, 0.38f, 0.42f, 1});
    return painter.Take();
}

TextureData Crystal() {
    SpritePainter painter(SIZE, SIZE);
    Outlined(painter, P::Polygon({{32, 5}, {47, 20}, {47, 44}, {32, 59}, {17, 44}, {17, 20}}), {0.5f, 0.88f, 1, 1});
    // Reuses the right-hand corners of the silhouette and splits it down the middle at x 32, so
    // the darker facet meets the outline exactly. Change both polygons together.
    painter.Fill(P::Polygon({{32, 5}, {47, 20}, {47, 44}, {32, 59}}), Rgba{0.3f, 0.66f, 0.92f, 1});
    painter.Fill(P::Capsule({24, 21}, {24, 40}, 2), Rgba{1, 1, 1, 0.7f});
    return painter.Take();
}

TextureData Gold() {
    SpritePainter painter(SIZE, SIZE);
    Outlined(painter, P::Circle(MIDDLE, 24), {1, 0.8f, 0.22f, 1});
    painter.Fill(P::Ring(MIDDLE, 17, 1.6f), Rgba{0.82f, 0.56f, 0.1f, 1});
    // Ten corners alternate between the star's points and its notches. The farthest point is about
    // 10.4 pixels from the middle, well within the ring's inner edge at 15.4.
    painter.Fill(
        P::Polygon(
            {{32, 22}, {35, 29}, {42, 29}, {36, 34}, {38, 42}, {32, 37}, {26, 42}, {28, 34}, {22, 29}, {29, 29}}),
        Rgba{0.9f, 0.64f, 0.12f, 1});
    painter.Fill(P::Capsule({19, 24}, {24, 17}, 2), Rgba{1, 1, 1, 0.65f});
    return painter.Take();
}

// The count of opened lands: a small land with a flag on it.
TextureData UnlockedLands() {
    SpritePainter painter(SIZE, SIZE);
    Outlined(painter, P::RoundedBox({32, 40}, {24, 16}, 6), {0.56f, 0.39f, 0.24f, 1});
    // The grass starts level with the soil at y 24 but ends at 46 instead of 56, so a band of soil
    // shows as the land's side.
    painter.Fill(P::RoundedBox({32, 35}, {22, 11}, 5), Rgba{0.45f, 0.74f, 0.32f, 1});
    painter.Fill(P::Capsule({38, 10}, {38, 34}, 1.8f), OUTLINE);
    Outlined(painter, P::Polygon({{40, 9}, {54, 15}, {40, 21}}), {0.9f, 0.28f, 0.24f, 1}, 1.5f);
    return painter.Take();
}

TextureData Gem() {
    SpritePainter painter(SIZE, SIZE);
    Outlined(painter, P::Polygon({{20, 13}, {44, 13}, {55, 26}, {32, 55}, {9, 26}}), {0.95f, 0.26f, 0.5f, 1});
    // The upper facet and the middle one below it leave the base colour showing as the two lower
    // side facets.
    painter.Fill(P::Polygon({{20, 13}, {44, 13}, {55, 26}, {9, 26}}), Rgba{1, 0.56f, 0.74f, 1});
    painter.Fill(P::Polygon({{24, 26}, {40, 26}, {32, 55}}), Rgba{0.82f, 0.16f, 0.4f, 1});
    painter.Fill(P::Capsule({17, 20}, {22, 16}, 1.5f), Rgba{1, 1, 1, 0.8f});
    return painter.Take();
}

TextureData Key() {
    SpritePainter painter(SIZE, SIZE);
    // The shaft starts inside the ring's band and the teeth start inside the shaft, so the union
    // has no gaps. The ring's hole has radius 4.5; the outline takes 2.5 of it and the rest stays
    // transparent.
    const auto key = P::Union({P::Ring({19, 32}, 9, 4.5f), P::Capsule({29, 32}, {55, 32}, 4.5f),
                               P::RoundedBox({46, 40}, {3, 6}, 1), P::RoundedBox({53, 39}, {3, 5}, 1)});
    Outlined(painter, key, {1, 0.8f, 0.24f, 1});
    painter.Fill(P::Capsule({31, 30}, {52, 30}, 1), Rgba{1, 0.95f, 0.7f, 0.8f});
    return painter.Take();
}

}  // namespace

void MakeSprites(engine::LookLibrary& library) {
    library.textures.Add("White", White());
    library.textures.Add("PriceTag", PriceTag());
    library.textures.Add("Button", Button());
    library.textures.Add("JoystickBase", JoystickBase());
    library.textures.Add("JoystickKnob", JoystickKnob());
    library.textures.Add("Arrow", Arrow());
    library.textures.Add("Wood", Wood());
    library.textures.Add("Stone", Stone());
    library.textures.Add("Crystal", Crystal());
    library.textures.Add("Gold", Gold());
    library.textures.Add("UnlockedLands", UnlockedLands());
    library.textures.Add("Gem", Gem());
    library.textures.Add("Key", Key());
}

}  // namespace Hatchvale::Content
