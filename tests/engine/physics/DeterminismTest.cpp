/*
 * Simulates the same heap of bodies repeatedly and compares one hash of all final poses. Each run
 * starts its own engine and spawns everything in the same order, so two runs with equal input must
 * agree in every bit. A third run, with one body slightly displaced, must give another hash, which
 * shows that the comparison can fail.
 */
#include <cstdint>
#include <cstring>

#include "PhysicsFixture.h"

using namespace engine;

namespace {

class DeterminismTest : public testing_support::PhysicsTest {
protected:
    // A heap of boxes, balls and capsules dropped on a slope and a floor, 6 s,
    // hashed bit for bit (FNV-1a over every position and rotation).
    std::uint64_t run(float nudge) {
        startEngine();
        spawn(testing_support::kGround);
        spawn(R"({"name": "Slope", "transform": {"position": [0, 0, 4], "rotation": [20, 0, 0]},
          "components": [{"type": "BoxCollider", "size": [8, 0.5, 6]}]})");
        const char* shapes[] = {R"({"type": "BoxCollider"})", R"({"type": "SphereCollider", "radius": 0.4})",
                                R"({"type": "CapsuleCollider", "radius": 0.3, "height": 1.2, "direction": "Z"})"};
        std::vector<GameObject*> bodies;
        for (int i = 0; i < 12; ++i) {
            // Only piece 5 takes the nudge. As x repeats every 4 pieces and z every 3, no two of
            // the 12 start in the same column.
            const float x = (i % 4) * 1.1f - 1.6f + (i == 5 ? nudge : 0);
            const float y = 2 + i * 0.7f, z = (i % 3) * 1.3f;
            // std::to_string writes six decimals, so the nudge of 0.001 survives the way through
            // the JSON text.
            bodies.push_back(&spawn(R"({"name": "Piece", "transform": {"position": [)" + std::to_string(x) + ", " +
                                    std::to_string(y) + ", " + std::to_string(z) + R"(], "rotation": [)" +
                                    std::to_string(i * 17) + R"(, 0, 0]}, "components": [)" + shapes[i % 3] +
                                    R"(, {"type": "Rigidbody", "mass": )" + std::to_string(1 + i % 4) + "}]}"));
        }
        steps(300);
        std::uint64_t hash = 14695981039346656037ull;
        auto mix = [&](float f) {
            std::uint32_t bits;
            // Hashing the bits instead of comparing with a tolerance makes even the smallest drift
            // count; 0.0 and -0.0 differ too.
            std::memcpy(&bits, &f, sizeof bits);
            for (int b = 0; b < 4; ++b) hash = (hash ^ ((bits >> (8 * b)) & 0xFF)) * 1099511628211ull;
        };
        // The hash depends on order, so the bodies are visited in the order they were spawned.
        for (GameObject* o : bodies) {
            const Vec3 p = o->transform().position();
            const Quat q = o->transform().rotation();
            for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mix(f);
        }
        return hash;
    }
};

TEST_F(DeterminismTest, TheSameStartGivesTheSamePositionsBitForBit) {
    const std::uint64_t first = run(0);
    EXPECT_EQ(run(0), first);
    EXPECT_NE(run(0.001f), first);  // and the hash does see a millimetre
}

}  // namespace
