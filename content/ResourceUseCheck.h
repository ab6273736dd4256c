#pragma once
// Whether every resource a built level yields has a use on that level: a land, an egg or an
// evolution priced in it, an upgrade paid in it, or an exchanger that takes it. A level that
// yields a resource nothing on it spends is reported, since its player gathers it for nothing.
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace Hatchvale::Content {

// The names of the resources the map under `root` yields and never uses, in name order.
std::vector<std::string> ResourcesWithoutUse(const engine::SceneObject& root);

}  // namespace Hatchvale::Content
