// The type name logs give a component the game never registered: its own
// class name, read from the compiler's type name without a demangler.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"

namespace parts {
struct Exhaust : engine::Component {};
}  // namespace parts

namespace {
struct Mirror : engine::Component {};
template <int N>
struct Wheel : engine::Component {};
}  // namespace

struct Horn : engine::Component {};

using ComponentNameTest = testing_support::EngineTest;

TEST_F(ComponentNameTest, UnregisteredComponentsAreNamedByTheirClass) {
    auto& truck = engine::GameObject::create("Truck");
    EXPECT_EQ(truck.addComponent<parts::Exhaust>().typeName(), "Exhaust");
    EXPECT_EQ(truck.addComponent<Mirror>().typeName(), "Mirror");
    EXPECT_EQ(truck.addComponent<Horn>().typeName(), "Horn");
    // A template keeps the compiler's whole name: never empty, never cut wrong.
    EXPECT_EQ(truck.addComponent<Wheel<4>>().typeName(), typeid(Wheel<4>).name());
}
