#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDecoding.h"
#include "engine/assets/Resources.h"

namespace engine {

class AudioClipRequest;

// A sound asset: Resources::load<AudioClip>("Sounds/Button") from an .ogg or
// .wav file. Ogg clips read only their header when loaded and decode their
// samples the first time a mixing backend asks, so headless runs (which only
// need the length) never decode.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> fromAsset(const AssetBytes& bytes, std::string_view path);
    static std::shared_ptr<AudioClip> fromSamples(std::string name, int channels, int sampleRate,
                                                  std::vector<std::int16_t> samples);
    // Loads on a later frame; see AudioClipRequest.
    static std::shared_ptr<AudioClipRequest> loadAsync(std::string_view path);

    // The last segment of the resource path ("Button").
    const std::string& name() const { return name_; }
    int channels() const { return format_.channels; }
    int sampleRate() const { return format_.sampleRate; }
    std::size_t frames() const { return format_.frames; }
    // Seconds.
    float length() const;

    // Interleaved 16-bit samples; empty (with an error logged once) if the
    // stream turns out to be damaged.
    const std::vector<std::int16_t>& samples() const;

private:
    AudioClip(std::string name, AudioFormat format) : name_(std::move(name)), format_(format) {}

    std::string name_;
    AudioFormat format_;
    mutable std::string encoded_;  // Ogg bytes until decoded
    mutable std::vector<std::int16_t> samples_;
    mutable bool decoded_ = false;
};

}  // namespace engine
