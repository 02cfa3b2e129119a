#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// A fuzz target of the replay program: its name and its entry point.
struct FuzzTarget {
    std::string_view name;
    int (*testOneInput)(const std::uint8_t* data, std::size_t size);
};

// Every target, from the build's list of them.
extern const std::span<const FuzzTarget> kFuzzTargets;
