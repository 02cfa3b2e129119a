/*
 * Maps voices onto a pool of OpenAL sources and clips onto cached buffers. A voice's settings live
 * in its Voice record, so they can be set before any device is open; play() opens a deferred
 * device, finds the clip's buffer, borrows a source and applies the settings to it. Stopping,
 * changing the clip or running to the end returns the source to freeSources_. update() must run
 * regularly to collect finished sources and the buffers of expired clips.
 */
#include "engine/audio/OpenAlBackend.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Reading the error also clears it, and OpenAL keeps the first one since the last read, so one
// check after a group of calls covers them all.
bool alFailed(const char* what) {
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR) return false;
    Log::error(std::string("OpenAL: ") + what + " failed (error " + std::to_string(error) + ")");
    return true;
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::openDefault() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::warning("OpenAL: no sound device; sound stays silent");
        return nullptr;
    }
    return withContext(device, nullptr, nullptr);
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::openOnFirstSound() {
    std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend(nullptr, nullptr, nullptr));
    backend->deferred_ = true;
    return backend;
}

// Takes over the device: on failure it is closed here, so callers must not close it again. The
// distance model belongs to the current context and can be set only after that context is made
// current.
ALCcontext* OpenAlBackend::createContext(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::error("OpenAL: the mixing context cannot be created");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    // Every source is 2-D: no distance attenuation, heard at the listener.
    alDistanceModel(AL_NONE);
    return context;
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::withContext(ALCdevice* device, const ALCint* attributes,
                                                          RenderFn render) {
    ALCcontext* context = createContext(device, attributes);
    return context ? std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context, render)) : nullptr;
}

OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context, RenderFn render)
    : device_(device), context_(context), render_(render) {}

bool OpenAlBackend::opened() {
    if (context_) return true;
    if (!deferred_ || openFailed_) return false;
    // Set before the attempt and cleared only on success, so a missing device costs one try and
    // one warning, not one for each sound.
    openFailed_ = true;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::warning("OpenAL: no sound device; sound stays silent");
        return false;
    }
    ALCcontext* context = createContext(device, nullptr);
    if (!context) return false;
    device_ = device;
    context_ = context;
    openFailed_ = false;
    // Until now setListenerGain() could only store the value, as there was no context to receive
    // it.
    alListenerf(AL_GAIN, listenerGain_);
    return true;
}

// The order matters. Releasing the voices detaches their buffers and puts their sources in the
// pool, which is then deleted; OpenAL refuses to delete a buffer still attached to a source. The
// context must stop being current before it is destroyed, and the device closes last. Without a
// context no source or buffer was ever made.
OpenAlBackend::~OpenAlBackend() {
    if (!context_) return;
    for (auto& [id, v] : voices_) release(v);
    if (!freeSources_.empty()) alDeleteSources(static_cast<ALsizei>(freeSources_.size()), freeSources_.data());
    for (auto& [clip, buffer] : buffers_)
        if (buffer.id) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

bool OpenAlBackend::render(std::span<std::int16_t> out) {
    // out holds left and right samples in turn, so 1024 values are 512 frames; an odd count is
    // refused.
    if (!render_ || out.size() % 2) return false;
    render_(device_, out.data(), static_cast<ALCsizei>(out.size() / 2));
    return true;
}

VoiceId OpenAlBackend::createVoice() { return voices_.add({}); }

void OpenAlBackend::destroyVoice(VoiceId voice) {
    if (Voice* v = voices_.find(voice)) release(*v);
    voices_.erase(voice);
}

void OpenAlBackend::setClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
    if (Voice* v = voices_.find(voice)) {
        // The source still carries the old clip's buffer, so it goes back to the pool; the new
        // clip is heard only after another play().
        release(*v);
        v->clip = std::move(clip);
    }
}

void OpenAlBackend::setGain(VoiceId voice, float gain) {
    if (Voice* v = voices_.find(voice)) {
        v->gain = gain;
        if (v->source) alSourcef(v->source, AL_GAIN, gain);
    }
}

void OpenAlBackend::setPitch(VoiceId voice, float pitch) {
    if (Voice* v = voices_.find(voice)) {
        v->pitch = pitch;
        if (v->source) alSourcef(v->source, AL_PITCH, pitch);
    }
}

void OpenAlBackend::setLooping(VoiceId voice, bool looping) {
    if (Voice* v = voices_.find(voice)) {
        v->looping = looping;
        if (v->source) alSourcei(v->source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    }
}

void OpenAlBackend::play(VoiceId voice) {
    Voice* v = voices_.find(voice);
    // opened() is asked last, so a voice without a clip does not open a deferred device.
    if (!v || !v->clip || !opened()) return;
    const ALuint buffer = bufferFor(v->clip);
    // The buffer comes before the source, so a clip without samples takes no source from the pool.
    if (!buffer) return;
    if (!v->source && !(v->source = acquireSource())) return;
    const ALuint s = v->source;
    // OpenAL rejects a new buffer on a playing or paused source, so a restart must stop it first.
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
    // A pooled source keeps the settings of the voice that used it before, so all of them are
    // written again.
    alSourcef(s, AL_GAIN, v->gain);
    alSourcef(s, AL_PITCH, v->pitch);
    alSourcei(s, AL_LOOPING, v->looping ? AL_TRUE : AL_FALSE);
    // Position zero relative to the listener puts the source at the listener itself.
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0, 0, 0);
    alSourcePlay(s);
    alFailed("playing a source");
}

void OpenAlBackend::pause(VoiceId voice) {
    if (Voice* v = voices_.find(voice); v && sourceState(*v) == AL_PLAYING) alSourcePause(v->source);
}

void OpenAlBackend::resume(VoiceId voice) {
    // alSourcePlay on a source that is already playing would restart it from the beginning, so
    // only a paused one is resumed.
    if (Voice* v = voices_.find(voice); v && sourceState(*v) == AL_PAUSED) alSourcePlay(v->source);
}

void OpenAlBackend::stop(VoiceId voice) {
    if (Voice* v = voices_.find(voice)) release(*v);
}

VoiceState OpenAlBackend::state(VoiceId voice) const {
    const Voice* v = voices_.find(voice);
    if (!v) return VoiceState::Stopped;
    switch (sourceState(*v)) {
        case AL_PLAYING: return VoiceState::Playing;
        case AL_PAUSED: return VoiceState::Paused;
        default: return VoiceState::Stopped;
    }
}

void OpenAlBackend::setListenerGain(float gain) {
    listenerGain_ = gain;
    if (context_) alListenerf(AL_GAIN, gain);
}

void OpenAlBackend::update(double) {
    if (!context_) return;
    // Sources that ran to their end go back to the pool; buffers of clips
    // nobody holds any more are freed (a voice holds its clip, so no
    // source still uses them).
    for (auto& [id, v] : voices_) {
        const ALenum s = sourceState(v);
        if (v.source && s != AL_PLAYING && s != AL_PAUSED) release(v);
    }
    // Voices release their source before they drop a clip, so the buffer of an expired clip is no
    // longer attached and can be deleted.
    std::erase_if(buffers_, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        if (entry.second.id) alDeleteBuffers(1, &entry.second.id);
        return true;
    });
}

// Buffers are cached by the clip's address, which a new clip may reuse after the old one dies; the
// weak pointer tells the two apart. An id of 0, for an empty clip or a failed upload, is cached
// too, so that clip is not tried again while it lives.
ALuint OpenAlBackend::bufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end() && !it->second.clip.expired()) return it->second.id;
    if (it != buffers_.end() && it->second.id) alDeleteBuffers(1, &it->second.id);  // an old clip at the same address

    Buffer buffer{clip, 0};
    const std::vector<std::int16_t>& samples = clip->samples();
    if (!samples.empty()) {
        alGenBuffers(1, &buffer.id);
        if (!alFailed("creating a buffer")) {
            alBufferData(buffer.id, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->sampleRate());
            if (alFailed("filling a buffer")) {
                alDeleteBuffers(1, &buffer.id);
                buffer.id = 0;
            }
        } else {
            buffer.id = 0;
        }
    }
    buffers_[clip.get()] = buffer;
    return buffer.id;
}

ALuint OpenAlBackend::acquireSource() {
    if (!freeSources_.empty()) {
        const ALuint s = freeSources_.back();
        freeSources_.pop_back();
        return s;
    }
    ALuint s = 0;
    alGenSources(1, &s);
    // On 0 play() gives up and the voice stays stopped; a later play() asks again.
    return alFailed("creating a source") ? 0 : s;
}

// Stops before detaching, since a playing or paused source cannot change its buffer. Detaching
// lets the buffer be deleted while the source waits in the pool.
void OpenAlBackend::release(Voice& voice) {
    if (!voice.source) return;
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    freeSources_.push_back(voice.source);
    voice.source = 0;
}

ALenum OpenAlBackend::sourceState(const Voice& voice) const {
    // Voices without a source need no OpenAL call, so states can be read before a deferred device
    // is open.
    if (!voice.source) return AL_STOPPED;
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace engine
