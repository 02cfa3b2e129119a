/*
 * Creates one object and finds it by name before any frame runs.
 */
#include "EngineFixture.h"
#include "engine/core/GameObject.h"

using testing_support::EngineTest;

TEST_F(EngineTest, CreatedObjectIsFoundByName) {
    engine::GameObject::create("Truck");
    EXPECT_NE(engine::GameObject::find("Truck"), nullptr);
}
