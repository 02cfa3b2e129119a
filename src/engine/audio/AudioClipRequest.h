#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace engine {

class AudioClip;

// A clip loading in the background of the frame: done at the start of a
// later frame, never in the frame that asked, and not before an asset on its
// way (AssetStore::expectLater) has arrived. From a waiting routine:
//   auto request = AudioClip::loadAsync("Sounds/Win");
//   co_await request->wait();
//   if (auto clip = request->clip()) ...
class AudioClipRequest : public std::enable_shared_from_this<AudioClipRequest> {
public:
    AudioClipRequest(std::string path, std::int64_t frame) : path_(std::move(path)), frame_(frame) {}

    const std::string& path() const { return path_; }
    bool isDone() const { return done_; }
    // The clip once done; nothing if the asset is missing or unreadable.
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    WaitUntil wait() const;

private:
    friend class AudioSystem;
    std::string path_;
    std::int64_t frame_;  // of the request
    bool done_ = false;
    std::shared_ptr<const AudioClip> clip_;
};

}  // namespace engine
