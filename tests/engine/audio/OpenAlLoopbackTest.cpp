#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EngineFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlBackend.h"

using namespace engine;

namespace {

// The real mixer, rendering into memory through OpenAL Soft's loopback
// device instead of speakers: proof that the music is audible.
class OpenAlLoopbackTest : public testing_support::EngineTest {
protected:
    static constexpr int kRate = 22050;

    void SetUp() override {
        EngineTest::SetUp();
        auto backend = OpenAlBackend::openLoopback(kRate);
        if (!backend) GTEST_SKIP() << "OpenAL has no ALC_SOFT_loopback here";
        mixer_ = backend.get();
        ASSERT_TRUE(engine().service<AudioSystem>().useBackend(std::move(backend)));
    }

    // Root mean square of the next stretch of the mix, 0 to 1.
    double renderRms(double seconds) {
        std::vector<std::int16_t> out(static_cast<std::size_t>(seconds * kRate) * 2);
        EXPECT_TRUE(mixer_->render(out));
        double sum = 0;
        for (std::int16_t s : out) sum += (s / 32768.0) * (s / 32768.0);
        return std::sqrt(sum / static_cast<double>(out.size()));
    }

    // OpenAL Soft applies a change at its next mixing update, and for a clip
    // resampled to the mix's rate (the music is stored at a lower one) its
    // gain ramp runs on into the render after that: measure after both.
    double settledRms(double seconds) {
        renderRms(0.05);
        renderRms(0.05);
        return renderRms(seconds);
    }

    AudioSource& music() {
        auto& s = GameObject::create("Music").addComponent<AudioSource>();
        s.setClip(Resources::load<AudioClip>("Sounds/BGM2"));
        s.setLoop(true);
        return s;
    }

    OpenAlBackend* mixer_ = nullptr;
};

TEST_F(OpenAlLoopbackTest, TheMenuMusicIsAudible) {
    EXPECT_LT(renderRms(0.2), 1e-4);  // nothing plays yet
    AudioSource& s = music();
    s.play();
    frames(1);
    EXPECT_TRUE(s.isPlaying());
    const double loud = renderRms(2.0);
    EXPECT_GT(loud, 0.05);

    s.setVolume(0.25f);
    const double quiet = settledRms(2.0);
    EXPECT_GT(quiet, loud * 0.1);
    EXPECT_LT(quiet, loud * 0.5);
}

TEST_F(OpenAlLoopbackTest, ListenerVolumePauseAndStopSilenceTheMix) {
    AudioSource& s = music();
    s.play();
    ASSERT_GT(renderRms(0.5), 0.05);

    AudioListener::setVolume(0);
    EXPECT_LT(settledRms(0.5), 1e-4);
    AudioListener::setVolume(1);

    AudioListener::setPause(true);
    EXPECT_LT(settledRms(0.5), 1e-4);
    EXPECT_TRUE(s.isPlaying());
    AudioListener::setPause(false);
    EXPECT_GT(settledRms(0.5), 0.05);

    s.stop();
    frames(1);
    EXPECT_LT(settledRms(0.5), 1e-4);
}

TEST_F(OpenAlLoopbackTest, AOneShotEffectEndsAndIsReportedEnded) {
    auto& s = GameObject::create("Click").addComponent<AudioSource>();
    s.setClip(Resources::load<AudioClip>("Sounds/Button"));
    s.play();
    EXPECT_GT(renderRms(s.clip()->length()), 0.01);
    renderRms(0.1);
    frames(1);
    EXPECT_FALSE(s.isPlaying());
}

}  // namespace
