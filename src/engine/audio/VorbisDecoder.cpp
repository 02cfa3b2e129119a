#include <climits>
#include <cstdlib>
#include <memory>

#include "engine/audio/AudioDecoding.h"

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {
namespace {

// stb_vorbis reports a missing or saturated last granule position this way.
constexpr unsigned kUnknownLength = 0xfffffffeu;

struct VorbisCloser {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

bool fitsDecoder(std::string_view bytes, std::string& error) {
    if (bytes.size() <= static_cast<std::size_t>(INT_MAX)) return true;
    error = "Ogg Vorbis: file too large";
    return false;
}

}  // namespace

std::optional<AudioFormat> probeVorbis(std::string_view bytes, std::string& error) {
    if (!fitsDecoder(bytes, error)) return std::nullopt;
    int code = 0;
    std::unique_ptr<stb_vorbis, VorbisCloser> v(stb_vorbis_open_memory(
        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), &code, nullptr));
    if (!v) {
        error = "Ogg Vorbis: unreadable stream (stb_vorbis error " + std::to_string(code) + ")";
        return std::nullopt;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(v.get());
    if (info.channels < 1 || info.channels > 2) {
        error = "Ogg Vorbis: " + std::to_string(info.channels) + " channels (1 or 2 supported)";
        return std::nullopt;
    }
    const unsigned frames = stb_vorbis_stream_length_in_samples(v.get());
    if (frames == 0 || frames >= kUnknownLength) {
        error = "Ogg Vorbis: the stream's length cannot be read";
        return std::nullopt;
    }
    return AudioFormat{info.channels, static_cast<int>(info.sample_rate), frames};
}

std::optional<std::vector<std::int16_t>> decodeVorbis(std::string_view bytes, std::string& error) {
    if (!fitsDecoder(bytes, error)) return std::nullopt;
    int channels = 0, rate = 0;
    short* raw = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &channels, &rate, &raw);
    std::unique_ptr<short, decltype(&std::free)> owned(raw, &std::free);
    if (frames < 0 || !raw) {
        error = "Ogg Vorbis: the stream cannot be decoded";
        return std::nullopt;
    }
    return std::vector<std::int16_t>(raw, raw + static_cast<std::size_t>(frames) * channels);
}

}  // namespace engine
