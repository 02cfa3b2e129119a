#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Shape of a clip's sound: mono or stereo, 16-bit, any rate.
struct AudioFormat {
    int channels = 0;
    int sampleRate = 0;
    std::size_t frames = 0;  // samples per channel
};

struct DecodedAudio {
    AudioFormat format;
    std::vector<std::int16_t> samples;  // interleaved
};

// RIFF WAVE with 8-, 16-, 24- or 32-bit integer PCM or 32-bit float, one or
// two channels. Any other or damaged input gives nothing and the reason.
std::optional<DecodedAudio> decodeWav(std::string_view bytes, std::string& error);

// Ogg Vorbis: the format from the stream's first and last pages alone, so a
// clip's length is known without setting up its decoder (damaged codebooks
// show only when decoding); then the whole stream.
std::optional<AudioFormat> probeVorbis(std::string_view bytes, std::string& error);
std::optional<std::vector<std::int16_t>> decodeVorbis(std::string_view bytes, std::string& error);

}  // namespace engine
