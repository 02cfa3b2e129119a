/*
 * Checks that the hum follows the engine: playing while it runs, pitch rising with speed, volume
 * with throttle, silent once it stops.
 */
#include "VehicleFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "packages/vehicle/EngineSound.h"

using namespace engine;
using vehicle::VehicleController;

namespace {

class EngineSoundTest : public testing_support::VehicleTest {};

TEST_F(EngineSoundTest, HumsWhileTheEngineRunsPitchedUpWithSpeed) {
    VehicleController& v = place(1200, R"("topSpeed": 50, )");
    GameObject& speaker = GameObject::create("EngineHum", &v.gameObject());
    auto& source = speaker.addComponent<AudioSource>();
    // 800 samples at 8000 a second last 0.1 s, so the clip must loop to be still playing after
    // half a second.
    source.setClip(AudioClip::fromSamples("Hum", 1, 8000, std::vector<std::int16_t>(800, 1000)));
    auto& sound = speaker.addComponent<vehicle::EngineSound>();
    seconds(0.5f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(source.loop());
    EXPECT_NEAR(source.pitch(), sound.idlePitch, 0.01f);
    EXPECT_NEAR(source.volume(), sound.idleVolume, 0.01f);
    v.setThrottle(1);
    seconds(12);
    // Close to the top speed of 50, as the pitch only nears topPitch there.
    ASSERT_GT(v.speedKmh(), 48);
    EXPECT_NEAR(source.pitch(), sound.topPitch, 0.06f);
    EXPECT_NEAR(source.volume(), sound.throttleVolume, 0.01f);
    v.stopEngine();
    steps(1);
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
