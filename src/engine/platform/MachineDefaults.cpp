/*
 * Fills in only what the caller left empty, so a folder or clock already set is kept.
 */
#include "engine/core/Clock.h"
#include "engine/platform/Platform.h"

namespace engine::platform {

EngineConfig withMachineDefaults(EngineConfig config) {
    if (config.dataFolder.empty()) config.dataFolder = defaultDataFolder();
    if (!config.clock) config.clock = makeSystemClock();
    return config;
}

}  // namespace engine::platform
