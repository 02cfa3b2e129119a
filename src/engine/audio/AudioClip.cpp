/*
 * Creates sound clips from WAV or Ogg bytes or from raw samples. WAV data is decoded at load,
 * while an Ogg clip keeps its encoded bytes until samples is first called, with decoded_ marking
 * which state it is in.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/AudioClipRequest.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::string lastSegment(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool sameText(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::fromAsset(const AssetBytes& bytes, std::string_view path) {
    std::string error;
    std::shared_ptr<AudioClip> clip;
    if (sameText(bytes.ext, "wav")) {
        if (auto decoded = decodeWav(bytes.data, error))
            clip = fromSamples(lastSegment(path), decoded->format.channels, decoded->format.sampleRate,
                               std::move(decoded->samples));
    } else if (sameText(bytes.ext, "ogg")) {
        if (auto format = probeVorbis(bytes.data, error)) {
            clip.reset(new AudioClip(lastSegment(path), *format));
            // bytes.data is a view, so the clip copies the stream for the later decode.
            clip->encoded_ = bytes.data;
        }
    } else {
        error = "not a sound file (." + std::string(bytes.ext) + ")";
    }
    if (!clip) Log::error("AudioClip \"" + std::string(path) + "\": " + error);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, int channels, int sampleRate,
                                                  std::vector<std::int16_t> samples) {
    // Counts whole frames: 7 samples in 2 channels make 3 frames, and the resize below drops the
    // seventh. Without a positive channel count the clip is empty.
    const std::size_t frames = channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), {channels, sampleRate, frames}));
    samples.resize(frames * static_cast<std::size_t>(channels));
    clip->samples_ = std::move(samples);
    clip->decoded_ = true;
    return clip;
}

std::shared_ptr<AudioClipRequest> AudioClip::loadAsync(std::string_view path) {
    return Engine::current().service<AudioSystem>().loadClipAsync(path);
}

float AudioClip::length() const {
    // 44100 frames at 22050 Hz last 2 seconds; a rate of zero gives 0 instead of a division by
    // zero.
    return format_.sampleRate > 0 ? static_cast<float>(static_cast<double>(format_.frames) / format_.sampleRate) : 0.0f;
}

const std::vector<std::int16_t>& AudioClip::samples() const {
    if (!decoded_) {
        // Set before decoding, so a damaged stream is tried and logged once. Its samples stay
        // empty although frames still reports the header's count.
        decoded_ = true;
        std::string error;
        if (auto decoded = decodeVorbis(encoded_, error)) samples_ = std::move(*decoded);
        else Log::error("AudioClip \"" + name_ + "\": " + error);
        // Swapping with an empty string releases the memory, which clear needn't do.
        std::string().swap(encoded_);
    }
    return samples_;
}

}  // namespace engine
