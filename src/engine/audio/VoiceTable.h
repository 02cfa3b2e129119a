#pragma once
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A backend's voices by id; ids are never reused, so a stale id finds nothing.
template <class Voice>
class VoiceTable {
public:
    VoiceId add(Voice voice) {
        voices_.emplace(next_, std::move(voice));
        return next_++;
    }
    void erase(VoiceId id) { voices_.erase(id); }
    Voice* find(VoiceId id) {
        auto it = voices_.find(id);
        return it == voices_.end() ? nullptr : &it->second;
    }
    const Voice* find(VoiceId id) const {
        auto it = voices_.find(id);
        return it == voices_.end() ? nullptr : &it->second;
    }
    auto begin() { return voices_.begin(); }
    auto end() { return voices_.end(); }
    std::size_t size() const { return voices_.size(); }

private:
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace engine
