#pragma once
// The dragon book: a page for each dragon kind with what it produces, turned with buttons, and
// the on-screen button that opens the book again once it was opened.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale::Content {

class ContentLibrary;

engine::SceneObject& BuildBookScreen(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);

// Registers the book, a page for each dragon kind and a page's line for each produced resource.
void RegisterBookScreenRecipes(ContentLibrary& content);

inline constexpr const char* BOOK_SCREEN = "BookScreen";
inline constexpr const char* BOOK_PAGE_PREFIX = "BookPage_";  // + dragon kind
inline constexpr const char* BOOK_LINE_PREFIX = "BookLine_";  // + resource

}  // namespace Hatchvale::Content
