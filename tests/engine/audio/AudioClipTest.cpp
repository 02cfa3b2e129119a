/*
 * Loads sound files through the asset store and checks what AudioClip makes of them: decoded
 * samples, length, name, and the error for files it refuses. Most tests build their bytes by hand,
 * register them in memory and load them back through Resources, while the Ogg tests start from
 * shipped clips. A WAV is judged by its samples. An Ogg clip gets its length at load time and its
 * samples on request, so the last tests look at those two steps separately.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "WavBytes.h"
#include "engine/audio/AudioClip.h"

using namespace engine;
using testing_support::putLe;
using testing_support::wavFile;

namespace {

class AudioClipTest : public testing_support::EngineTest {
protected:
    std::shared_ptr<const AudioClip> loadBytes(const std::string& ext, std::string bytes) {
        // The table tests call this repeatedly with one path, so they rely on each registration
        // replacing the one before and on load giving the new bytes.
        AssetStore::current().addMemoryAsset("Sounds/Test", ext, std::move(bytes));
        return Resources::load<AudioClip>("Sounds/Test");
    }
};

// Packs the low width bytes of each value, lowest byte first: 0x1234 at width 2 becomes 34 12.
std::string bytesOf(std::initializer_list<std::uint32_t> values, int width) {
    std::string out;
    for (auto v : values) putLe(out, v, width);
    return out;
}

TEST_F(AudioClipTest, WavSampleFormatsDecodeToSixteenBit) {
    struct Case {
        const char* what;
        std::string file;
        int channels, rate;
        std::size_t frames;
        std::int16_t first, second;
    };
    // Full scale is 32767 both ways: 0.5 * 32767 = 16383.5 rounds to 16384, and -1 gives -32767,
    // not -32768.
    const std::string floats = bytesOf({0x3F000000u /* 0.5 */, 0xBF800000u /* -1 */, 0x40000000u /* 2: clipped */}, 4);
    // Silence in 8-bit files is 0x80, so 0xFF decodes to (255 - 128) * 256 = 32512. 24-bit samples
    // lose their low byte: 0x123456 becomes 0x1234. The stereo case holds five values, ten bytes,
    // at four bytes a frame: two whole frames, and the odd value is dropped.
    const Case cases[] = {
        {"16-bit mono", wavFile(1, 1, 22050, 16, bytesOf({0x1234, 0xFFFF, 7}, 2)), 1, 22050, 3, 0x1234, -1},
        {"8-bit is unsigned", wavFile(1, 1, 8000, 8, bytesOf({0x80, 0xFF, 0x00}, 1)), 1, 8000, 3, 0, 127 * 256},
        {"24-bit keeps the top", wavFile(1, 1, 8000, 24, bytesOf({0x123456, 0x800000}, 3)), 1, 8000, 2, 0x1234,
         -32768},
        {"float is scaled", wavFile(3, 1, 8000, 32, floats), 1, 8000, 3, 16384, -32767},
        {"stereo frames", wavFile(1, 2, 44100, 16, bytesOf({1, 2, 3, 4, 5}, 2)), 2, 44100, 2, 1, 2},
    };
    for (const Case& c : cases) {
        auto clip = loadBytes("wav", c.file);
        ASSERT_TRUE(clip) << c.what;
        EXPECT_EQ(clip->channels(), c.channels) << c.what;
        EXPECT_EQ(clip->sampleRate(), c.rate) << c.what;
        EXPECT_EQ(clip->frames(), c.frames) << c.what;
        // Samples are interleaved, so the vector counts values and not frames: the stereo case has
        // 2 * 2 = 4.
        EXPECT_EQ(clip->samples().size(), c.frames * c.channels) << c.what;
        EXPECT_EQ(clip->samples()[0], c.first) << c.what;
        EXPECT_EQ(clip->samples()[1], c.second) << c.what;
    }
}

TEST_F(AudioClipTest, LengthOfAGeneratedWavAndTheClipName) {
    // The upper-case extension is deliberate input: the loader has to recognise it as a WAV too.
    AssetStore::current().addMemoryAsset("Sounds/Voice/Hello", "WAV", testing_support::toneWav(1.5, 22050));
    auto clip = Resources::load<AudioClip>("Sounds/Voice/Hello");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    EXPECT_EQ(clip->name(), "Hello");
    EXPECT_EQ(Resources::load<AudioClip>("Sounds/Voice/Hello"), clip);  // cached
}

TEST_F(AudioClipTest, DamagedOrForeignFilesAreRefusedWithAReason) {
    std::string pcm = bytesOf({1, 2}, 2);
    std::string truncated = wavFile(1, 1, 8000, 16, pcm);
    truncated.resize(truncated.size() - 2);  // the data chunk now claims more than there is
    // 36 bytes are the 12-byte RIFF header and the 24-byte format chunk, so the file stops just
    // where the data chunk would begin.
    std::string noData = wavFile(1, 1, 8000, 16, pcm).substr(0, 36);
    struct Case {
        const char* ext;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"wav", "", "not a RIFF WAVE"},
        {"wav", "RIFF\x04\0\0\0AVI ", "not a RIFF WAVE"},
        {"wav", truncated, "runs past the end"},
        {"wav", noData, "no data chunk"},
        {"wav", wavFile(1, 3, 8000, 16, pcm), "3 channels"},
        {"wav", wavFile(1, 0, 8000, 16, pcm), "0 channels"},
        {"wav", wavFile(1, 1, 0, 16, pcm), "sample rate 0"},
        {"wav", wavFile(2, 1, 8000, 4, pcm), "unsupported sample format"},
        {"wav", wavFile(3, 1, 8000, 64, pcm), "unsupported sample format"},
        {"ogg", "OggS but not really a vorbis stream", "unreadable stream"},
        {"json", "{}", "not a sound file"},
    };
    for (const Case& c : cases) {
        // Without this, a message left by an earlier case could satisfy a later one with the same
        // reason.
        log.clear();
        EXPECT_FALSE(loadBytes(c.ext, c.bytes)) << c.reason;
        EXPECT_TRUE(log.contains(LogLevel::Error, c.reason)) << c.reason;
    }
}

TEST_F(AudioClipTest, OggClipsKnowTheirLengthBeforeDecoding) {
    // The jingle, not the menu music: the web build fetches that after its start.
    auto jingle = Resources::load<AudioClip>("Sounds/Win");
    ASSERT_TRUE(jingle);
    EXPECT_EQ(jingle->name(), "Win");
    EXPECT_NEAR(jingle->length(), 1.9f, 0.05f);
    auto click = Resources::load<AudioClip>("Sounds/Button");
    ASSERT_TRUE(click);
    EXPECT_LT(click->length(), 0.5f);
    // Asking for the samples decodes the clip, and the result must fill exactly the frames
    // announced at load.
    EXPECT_EQ(click->samples().size(), click->frames() * click->channels());
}

TEST_F(AudioClipTest, AClipWithADamagedSetupHeaderLoadsAndPlaysNothing) {
    // Loading reads the first page only; the setup header is parsed when decoding.
    std::string bytes(AssetStore::current().find("Sounds/Button")->data);
    // Each Vorbis header packet starts with a type byte and the word vorbis; type 5 is the setup
    // header. Changing one letter in place keeps all sizes and page offsets as they were.
    const std::size_t setup = bytes.find("\x05vorbis");
    ASSERT_NE(setup, std::string::npos);
    bytes[setup + 1] = 'V';
    auto clip = loadBytes("ogg", bytes);
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->frames(), 0u);
    EXPECT_TRUE(clip->samples().empty());
    EXPECT_TRUE(log.contains(LogLevel::Error, "AudioClip \"Test\": Ogg Vorbis: the stream cannot be decoded"));
    // A second request for the samples must stay empty without reporting the failure again.
    log.clear();
    EXPECT_TRUE(clip->samples().empty());
    EXPECT_FALSE(log.contains(LogLevel::Error, "cannot be decoded"));  // once
}

}  // namespace
