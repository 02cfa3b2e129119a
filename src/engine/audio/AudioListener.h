#pragma once

namespace engine {

// The global listener, for game code: the master volume (0 to 1) over every
// source, and a pause that holds every sound where it is.
struct AudioListener {
    static float volume();
    static void setVolume(float volume);
    static bool pause();
    static void setPause(bool paused);
};

}  // namespace engine
