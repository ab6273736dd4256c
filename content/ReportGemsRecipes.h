#pragma once
// The level report's gem reward: the line that says what the level gave and the gem counter that
// counts up to the new total, under the report's figures.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale::Content {

class ContentLibrary;

// `report` is the report's root (it listens while the report is hidden), `visuals` the part shown.
void BuildReportGems(ContentLibrary& content, engine::Scene& scene, engine::SceneObject& report,
                     engine::SceneObject& visuals);

}  // namespace Hatchvale::Content
