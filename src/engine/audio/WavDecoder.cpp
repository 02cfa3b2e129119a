/*
 * Turns the bytes of a RIFF WAVE file into interleaved 16-bit samples. decodeWav walks the chunks
 * in file order; readFormat checks the fmt chunk, and the format it yields tells toInt16 how to
 * read each sample of the data chunk. The fmt chunk must therefore come before the data, and the
 * first data chunk reached ends the walk. Failures return nullopt with the reason in error.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioDecoding.h"
#include "engine/audio/LittleEndian.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 192000;

struct WavFormat {
    std::uint16_t code = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

std::optional<WavFormat> readFormat(std::string_view chunk, std::string& error) {
    if (chunk.size() < 16) {
        error = "WAV: fmt chunk too short";
        return std::nullopt;
    }
    WavFormat f;
    f.code = static_cast<std::uint16_t>(readLittleEndian(chunk, 0, 2));
    f.channels = static_cast<int>(readLittleEndian(chunk, 2, 2));
    // A stored rate above INT_MAX turns negative in the cast, so the kMinRate test below refuses
    // it.
    f.sampleRate = static_cast<int>(readLittleEndian(chunk, 4, 4));
    f.bits = static_cast<int>(readLittleEndian(chunk, 14, 2));
    // The extensible header carries the real format code in its sub-format.
    if (f.code == kFormatExtensible && chunk.size() >= 26) f.code = static_cast<std::uint16_t>(readLittleEndian(chunk, 24, 2));
    // An extensible header too short for a sub-format keeps code 0xFFFE and is refused here.
    // toInt16 relies on this check, as it handles only these widths.
    const bool intPcm = f.code == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool floatPcm = f.code == kFormatFloat && f.bits == 32;
    if (!intPcm && !floatPcm) error = "WAV: unsupported sample format " + std::to_string(f.code) + "/" + std::to_string(f.bits) + " bits";
    else if (f.channels < 1 || f.channels > 2) error = "WAV: " + std::to_string(f.channels) + " channels (1 or 2 supported)";
    else if (f.sampleRate < kMinRate || f.sampleRate > kMaxRate) error = "WAV: sample rate " + std::to_string(f.sampleRate);
    else return f;
    return std::nullopt;
}

std::int16_t toInt16(std::string_view data, std::size_t at, const WavFormat& f) {
    if (f.code == kFormatFloat) {
        float x;
        std::memcpy(&x, data.data() + at, sizeof x);
        // NaN would pass through clamp and has no integer value for lround to give; infinities
        // also become silence, not full scale.
        if (!std::isfinite(x)) return 0;
        return static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
    }
    switch (f.bits) {
        // 8-bit samples are unsigned around 128: 0 gives -32768, 128 gives 0 and 255 gives 32512.
        case 8: return static_cast<std::int16_t>((static_cast<int>(readLittleEndian(data, at, 1)) - 128) * 256);
        case 16: return static_cast<std::int16_t>(readLittleEndian(data, at, 2));
        default:  // 24 and 32 bits: keep the top 16
            // The high bytes come last, so 24-bit samples skip one byte and 32-bit samples skip
            // two.
            return static_cast<std::int16_t>(readLittleEndian(data, at + static_cast<std::size_t>(f.bits / 8 - 2), 2));
    }
}

}  // namespace

std::optional<DecodedAudio> decodeWav(std::string_view bytes, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "WAV: not a RIFF WAVE file";
        return std::nullopt;
    }
    std::optional<WavFormat> format;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const auto size = static_cast<std::size_t>(readLittleEndian(bytes, at + 4, 4));
        const std::size_t body = at + 8;
        // The loop condition keeps body within the bytes, so this subtraction cannot wrap.
        if (size > bytes.size() - body) {
            error = "WAV: chunk \"" + std::string(id) + "\" runs past the end of the file";
            return std::nullopt;
        }
        const std::string_view chunk = bytes.substr(body, size);
        if (id == "fmt ") {
            if (!(format = readFormat(chunk, error))) return std::nullopt;
        } else if (id == "data") {
            if (!format) break;
            const std::size_t width = static_cast<std::size_t>(format->bits / 8);
            DecodedAudio out;
            // The division drops a partial last frame: 10 bytes of 16-bit stereo give 10 / 4 = 2
            // frames, and the last 2 bytes are ignored.
            out.format = {format->channels, format->sampleRate, size / (width * format->channels)};
            out.samples.resize(out.format.frames * format->channels);
            for (std::size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = toInt16(chunk, i * width, *format);
            return out;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    error = format ? "WAV: no data chunk" : "WAV: no fmt chunk before the data";
    return std::nullopt;
}

}  // namespace engine
