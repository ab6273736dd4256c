/*
 * Hands out component type ids in sequence, starting from 0.
 */
#include "engine/scene/ComponentType.h"

namespace engine::component_type {

namespace {
int g_next = 0;
}

int Next() { return g_next++; }

}  // namespace engine::component_type
