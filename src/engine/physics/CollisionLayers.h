/*
 * Keeps one 32-bit mask per layer, where bit b of masks_[a] tells whether layers a and b meet.
 */
#pragma once
#include <array>
#include <cstdint>

namespace engine {

// Which collision layers meet: every pair by default.
class CollisionLayers {
public:
    static constexpr int kCount = 32;

    CollisionLayers() { masks_.fill(~std::uint32_t{0}); }
    // Layers must be 0..31: neither the index nor the shift is checked here.
    bool collide(int a, int b) const { return (masks_[a] >> b) & 1u; }
    void setCollide(int a, int b, bool collide) {
        set(a, b, collide);
        set(b, a, collide);
    }

private:
    // Writes one direction; setCollide() calls it both ways to keep the table symmetric.
    void set(int a, int b, bool on) {
        const std::uint32_t bit = std::uint32_t{1} << b;
        masks_[a] = on ? masks_[a] | bit : masks_[a] & ~bit;
    }
    std::array<std::uint32_t, kCount> masks_;
};

}  // namespace engine
