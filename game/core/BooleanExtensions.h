/*
 * Turns true into 1 and false into 0, also in constant expressions.
 */
#pragma once

namespace Hatchvale::BooleanExtensions {

constexpr int ToInt(bool value) { return value ? 1 : 0; }

}  // namespace Hatchvale::BooleanExtensions
