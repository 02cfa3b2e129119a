/*
 * Checks probeVorbis, which finds a clip's channels, rate and length without decoding it, against
 * a full decode by stb_vorbis. Shipped clips must give the same numbers both ways. The other tests
 * take a shipped clip, change single fields, cut it short or append pages, and then expect either
 * a named reason or a known frame count. The offsets they use follow the Ogg page header and the
 * Vorbis identification packet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "EngineFixture.h"
#include "WavBytes.h"
#include "engine/audio/AudioDecoding.h"

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

using namespace engine;
using testing_support::putLe;

namespace {

// A granule position of all ones is Ogg's mark for a page on which no packet ends, so it says
// nothing about the length.
constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};

class VorbisProbeTest : public testing_support::EngineTest {
protected:
    static std::string shipped(std::string_view path) {
        auto bytes = AssetStore::current().find(path);
        // ASSERT cannot be used in a function that returns a value, so a missing clip is recorded
        // here and the caller goes on with an empty string.
        EXPECT_TRUE(bytes) << path;
        return bytes ? std::string(bytes->data) : std::string();
    }
};

// Takes its bytes by value, so each case damages its own copy. The position must lie inside the
// string, as nothing checks it.
std::string withByte(std::string bytes, std::size_t at, char value) {
    bytes[at] = value;
    return bytes;
}

// Overwrites size bytes in place, lowest first: 0x0102 with size 2 writes 02 01.
std::string withLe(std::string bytes, std::size_t at, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

// The frame count starts below zero, like the negative result stb_vorbis returns on failure, so it
// cannot pass for a decoded length.
struct Decoded {
    int channels = 0, rate = 0, frames = -1;
};

Decoded decodeWhole(std::string_view bytes) {
    Decoded d;
    short* samples = nullptr;
    d.frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &d.channels, &d.rate, &samples);
    // The decoder allocates the buffer with malloc and hands it over. After a failure the pointer
    // is still null, which free accepts.
    std::free(samples);
    return d;
}

// A page with one segment; its checksum is not filled in (the probe reads none).
std::string oggPage(std::uint64_t granule, std::string_view serial, std::string_view body) {
    // The fields must come in this order to land on Ogg's offsets: version at 4, flags at 5,
    // granule at 6, serial at 14, sequence at 18, checksum at 22, segment count at 26. The serial
    // has to be four bytes long. The body must stay under 255 bytes, since a segment of 255 means
    // that the packet continues.
    std::string page = "OggS";
    page += '\0';
    page += '\0';
    // putLe writes at most 32 bits here, so the granule goes in as two halves, low half first.
    putLe(page, static_cast<std::uint32_t>(granule), 4);
    putLe(page, static_cast<std::uint32_t>(granule >> 32), 4);
    page += serial;
    putLe(page, 99, 4);  // sequence number
    putLe(page, 0, 4);   // checksum
    page += '\1';
    page += static_cast<char>(body.size());
    page += body;
    return page;
}

TEST_F(VorbisProbeTest, ShippedClipsProbeAsTheyDecode) {
    const std::vector<std::string> clips = AssetStore::current().list("ogg");
    // The music is the one clip of many pages; on the web too it is compiled into the tests.
    ASSERT_NE(std::find(clips.begin(), clips.end(), "Sounds/BGM2"), clips.end());
    for (const std::string& path : clips) {
        const std::string bytes = shipped(path);
        std::string error;
        const auto format = probeVorbis(bytes, error);
        ASSERT_TRUE(format) << path << ": " << error;
        const Decoded decoded = decodeWhole(bytes);
        ASSERT_GT(decoded.frames, 0) << path;
        EXPECT_EQ(format->channels, decoded.channels) << path;
        EXPECT_EQ(format->sampleRate, decoded.rate) << path;
        // The counts must agree exactly, since a clip takes its length from the probe before
        // anything is decoded.
        EXPECT_EQ(format->frames, static_cast<std::size_t>(decoded.frames)) << path;
    }
}

TEST_F(VorbisProbeTest, DamagedHeadersAreRefusedWithAReason) {
    const std::string clip = shipped("Sounds/Button");
    ASSERT_GT(clip.size(), 100u);
    // A page header is 27 bytes plus one byte per segment, and byte 26 holds the segment count;
    // with one segment the packet starts at 28. The cast keeps counts above 127 from turning
    // negative where char is signed.
    const std::size_t id = 27 + static_cast<unsigned char>(clip[26]);  // the identification packet
    const std::size_t lastPage = clip.rfind("OggS");
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // Offsets from id follow the 30-byte identification packet: type at 0, signature at 1, version
    // at 7, channels at 11, rate at 12, block sizes at 28, framing bit at 29. Block sizes are
    // powers of two packed in one byte, short one in the low half: 0x9B means short 2^11 = 2048
    // and long 2^9 = 512, which is not allowed.
    const Case cases[] = {
        {"empty", "", "unreadable stream"},
        {"first page cut short", clip.substr(0, id + 20), "unreadable stream"},
        {"first page's segment table cut short", clip.substr(0, 27), "unreadable stream"},
        {"capture pattern", withByte(clip, 0, 'o'), "unreadable stream"},
        {"stream structure version", withByte(clip, 4, 1), "unreadable stream"},
        {"not marked as the stream's first page", withByte(clip, 5, 0), "unreadable stream"},
        {"comment header first", withByte(clip, id, 3), "unreadable stream"},
        {"signature", withByte(clip, id + 1, 'V'), "unreadable stream"},
        {"Vorbis version", withByte(clip, id + 7, 1), "unreadable stream"},
        {"short blocks longer than long ones", withByte(clip, id + 28, static_cast<char>(0x9B)), "unreadable stream"},
        {"framing bit", withByte(clip, id + 29, 0), "unreadable stream"},
        {"three channels", withByte(clip, id + 11, 3), "3 channels (1 or 2 supported)"},
        {"no channels", withByte(clip, id + 11, 0), "0 channels (1 or 2 supported)"},
        {"sample rate 0", withLe(clip, id + 12, 0, 4), "sample rate 0"},
        {"the headers alone", clip.substr(0, lastPage), "the stream's length cannot be read"},
        {"no page with a granule after the headers", withLe(clip, lastPage + 6, kNoGranule, 8),
         "the stream's length cannot be read"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(probeVorbis(c.bytes, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(VorbisProbeTest, TheLengthIsTheLastCompletePageOfTheStreamThatEndsAPacket) {
    const std::string clip = shipped("Sounds/Win");
    std::string error;
    const auto whole = probeVorbis(clip, error);
    ASSERT_TRUE(whole) << error;
    const std::string serial = clip.substr(14, 4);
    const std::string cutAtLastPage = clip.substr(0, clip.rfind("OggS"));
    // What the pages before the last hold, as the decoder finds it.
    const auto beforeLastPage = static_cast<std::size_t>(decodeWhole(cutAtLastPage).frames);
    // Both bounds matter: if the last page added no frames, the cases below could not tell which
    // page the length came from.
    ASSERT_GT(beforeLastPage, 0u);
    ASSERT_LT(beforeLastPage, whole->frames);
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t frames;
    };
    // The foreign page carries granule 7, so a probe that ignored serials would report 7 frames.
    // In the final case 30 bytes are the 27-byte header and three entries of the segment table. A
    // last page that is cut anywhere no longer counts, and the length falls back to the page
    // before it.
    const Case cases[] = {
        {"a page that ends no packet after the last", clip + oggPage(kNoGranule, serial, "abc"), whole->frames},
        {"another stream's page after the last", clip + oggPage(7, "XXXX", "abc"), whole->frames},
        {"a page header cut short after the last", clip + "OggS" + std::string(10, '\0'), whole->frames},
        {"the pages before the last", cutAtLastPage, beforeLastPage},
        {"the last page cut short", clip.substr(0, clip.size() - 1), beforeLastPage},
        {"the last page's segment table cut short", cutAtLastPage + clip.substr(cutAtLastPage.size(), 30),
         beforeLastPage},
    };
    for (const Case& c : cases) {
        const auto format = probeVorbis(c.bytes, error);
        ASSERT_TRUE(format) << c.what << ": " << error;
        EXPECT_EQ(format->frames, c.frames) << c.what;
        EXPECT_EQ(format->sampleRate, whole->sampleRate) << c.what;
    }
}

}  // namespace
