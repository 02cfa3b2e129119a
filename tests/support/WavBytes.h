#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"

namespace testing_support {

inline void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A RIFF WAVE file around raw sample bytes, with any header values (to
// build damaged files too).
inline std::string wavFile(std::uint16_t format, int channels, int rate, int bits, std::string_view data) {
    std::string fmt;
    putLe(fmt, format, 2);
    putLe(fmt, static_cast<std::uint32_t>(channels), 2);
    putLe(fmt, static_cast<std::uint32_t>(rate), 4);
    putLe(fmt, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    putLe(fmt, static_cast<std::uint32_t>(channels * bits / 8), 2);
    putLe(fmt, static_cast<std::uint32_t>(bits), 2);
    std::string body = "WAVEfmt ";
    putLe(body, static_cast<std::uint32_t>(fmt.size()), 4);
    body += fmt;
    body += "data";
    putLe(body, static_cast<std::uint32_t>(data.size()), 4);
    body += data;
    if (data.size() % 2) body.push_back('\0');
    std::string file = "RIFF";
    putLe(file, static_cast<std::uint32_t>(body.size()), 4);
    return file + body;
}

// 16-bit mono of the given length: a quiet square wave, so it is not silent.
inline std::string toneWav(double seconds, int rate = 8000) {
    const auto frames = static_cast<std::size_t>(seconds * rate + 0.5);
    std::string data;
    for (std::size_t i = 0; i < frames; ++i) putLe(data, (i / 20) % 2 ? 0x1000u : 0xF000u, 2);
    return wavFile(1, 1, rate, 16, data);
}

// Adds a clip of that length to the asset store at path.
inline void addToneClip(std::string path, double seconds) {
    engine::AssetStore::current().addMemoryAsset(std::move(path), "wav", toneWav(seconds));
}

}  // namespace testing_support
