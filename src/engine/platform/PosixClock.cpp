// The device's local wall clock through the C library (the same natively and
// under Emscripten, which asks the browser for the time zone).
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/platform/Platform.h"

namespace engine::platform {
namespace {

class SystemClock final : public Clock {
public:
    double localSeconds() const override {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        std::tm local{};
        localtime_r(&ts.tv_sec, &local);
        return static_cast<double>(ts.tv_sec + local.tm_gmtoff) + ts.tv_nsec * 1e-9;
    }
};

}  // namespace

std::unique_ptr<Clock> makeSystemClock() { return std::make_unique<SystemClock>(); }

}  // namespace engine::platform
