/*
 * Checks that a provider finds a value by the identity of its key object.
 */
#include <gtest/gtest.h>

#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"
#include "game/core/ObjectProvider.h"

using namespace Hatchvale;

namespace {

struct Kind : engine::DataAsset {};
struct Balances : ObjectProvider<const Kind*, int> {};
struct Templates : ObjectProvider<const Kind*, const engine::Template*> {};

TEST(ObjectProvider, FindsTheFirstGroupOfTheSameKeyObjectAndDefaultsOtherwise) {
    Kind wood, stone, gold;
    Balances balances;
    // Wood is listed twice and the earlier group wins, giving 5 and not 9.
    balances.Groups({{&wood, 5}, {&stone, 7}, {&wood, 9}});
    EXPECT_EQ(balances.Get(&wood), 5);
    EXPECT_EQ(balances.Get(&stone), 7);
    // An unlisted or null key gives the value type's default: 0 here, a null pointer for
    // templates.
    EXPECT_EQ(balances.Get(&gold), 0);
    EXPECT_EQ(balances.Get(nullptr), 0);

    engine::Template woodTemplate("Wood", nullptr);
    Templates templates;
    templates.Groups({{&wood, &woodTemplate}});
    EXPECT_EQ(templates.Get(&wood), &woodTemplate);
    EXPECT_EQ(templates.Get(&stone), nullptr);
}

}  // namespace
