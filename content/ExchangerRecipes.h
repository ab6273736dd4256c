#pragma once
// The recipes of the exchange stations: one template "Exchanger_<Name>" per asset of
// assets/Exchangers/, which a layout's land Contents can list.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale::Content {

class ContentLibrary;
class ExchangerSettings;

engine::SceneObject& BuildExchanger(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                                    const ExchangerSettings& settings);

void RegisterExchangerRecipes(ContentLibrary& content);

inline constexpr const char* EXCHANGER_PREFIX = "Exchanger_";
inline constexpr const char* EXCHANGERS_FOLDER = "Exchangers";

}  // namespace Hatchvale::Content
