#pragma once
// The recipes of the chests: the pooled chest element of the reward screen, the screen itself
// (nine slots, the best reward, the key counter, next and close), the chest button of the
// heads-up display that opens it, and the board with the dealer that deals a new one when a
// level begins and the last is used up.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale {
class Rewards;
class UI_Rewards;
}  // namespace Hatchvale

namespace Hatchvale::Content {

class ContentLibrary;

engine::SceneObject& BuildGemChest(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
// The board of the authored templates (assets/Rewards, in file order) and its dealer.
Rewards& BuildRewards(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
UI_Rewards& BuildRewardScreen(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
engine::SceneObject& BuildChestButton(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                                      UI_Rewards& screen, Rewards& rewards);

void RegisterRewardRecipes(ContentLibrary& content);

inline constexpr const char* GEM_CHEST = "GemChest";
inline constexpr const char* REWARDS_FOLDER = "Rewards";

}  // namespace Hatchvale::Content
