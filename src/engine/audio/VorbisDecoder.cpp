#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/AudioDecoding.h"
#include "engine/audio/LittleEndian.h"

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {
namespace {

constexpr std::size_t kPageHeaderSize = 27;
constexpr std::size_t kIdentificationSize = 30;
constexpr unsigned char kFirstPage = 0x02;
// The granule position of a page on which no packet ends.
constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};

// An Ogg page whose header, segment table and body all lie inside the bytes.
struct OggPage {
    unsigned char flags = 0;
    std::uint64_t granule = 0;
    std::uint64_t serial = 0;
    std::string_view lacing;
    std::string_view body;
};

std::optional<OggPage> pageAt(std::string_view bytes, std::size_t at) {
    if (bytes.size() - at < kPageHeaderSize || bytes.substr(at, 4) != "OggS" || bytes[at + 4] != 0)
        return std::nullopt;
    const std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
    const std::size_t bodyAt = at + kPageHeaderSize + segments;
    if (bodyAt > bytes.size()) return std::nullopt;
    const std::string_view lacing = bytes.substr(at + kPageHeaderSize, segments);
    std::size_t bodySize = 0;
    for (char value : lacing) bodySize += static_cast<unsigned char>(value);
    if (bytes.size() - bodyAt < bodySize) return std::nullopt;
    return OggPage{static_cast<unsigned char>(bytes[at + 5]), readLittleEndian(bytes, at + 6, 8), readLittleEndian(bytes, at + 14, 4),
                   lacing, bytes.substr(bodyAt, bodySize)};
}

// The page's first packet, when it ends on this page.
std::optional<std::string_view> firstPacket(const OggPage& page) {
    std::size_t size = 0;
    for (char value : page.lacing) {
        size += static_cast<unsigned char>(value);
        if (static_cast<unsigned char>(value) < 255) return page.body.substr(0, size);
    }
    return std::nullopt;
}

bool isIdentificationHeader(std::string_view packet) {
    if (packet.size() < kIdentificationSize) return false;
    const auto blocks = static_cast<unsigned char>(packet[28]);
    const unsigned shortBlock = blocks & 0x0F, longBlock = blocks >> 4;
    return packet[0] == 1 && packet.substr(1, 6) == "vorbis" && readLittleEndian(packet, 7, 4) == 0 && shortBlock >= 6 &&
           shortBlock <= longBlock && longBlock <= 13 && (packet[29] & 1) == 1;
}

// The granule position (frames decoded so far) of the stream's last page
// that ends a packet; damaged or foreign bytes after it are passed over.
std::uint64_t lastGranule(std::string_view bytes, std::uint64_t serial) {
    for (std::size_t at = bytes.rfind("OggS"); at != std::string_view::npos; at = bytes.rfind("OggS", at - 1)) {
        const auto page = pageAt(bytes, at);
        if (page && page->serial == serial && page->granule != kNoGranule) return page->granule;
        if (at == 0) break;
    }
    return 0;
}

bool fitsDecoder(std::string_view bytes, std::string& error) {
    if (bytes.size() <= static_cast<std::size_t>(INT_MAX)) return true;
    error = "Ogg Vorbis: file too large";
    return false;
}

}  // namespace

// Reads the Ogg framing alone: the codebooks in the setup header are parsed
// only when the clip is decoded, so a damaged one is found then.
std::optional<AudioFormat> probeVorbis(std::string_view bytes, std::string& error) {
    if (!fitsDecoder(bytes, error)) return std::nullopt;
    const auto first = pageAt(bytes, 0);
    if (!first || !(first->flags & kFirstPage)) {
        error = "Ogg Vorbis: unreadable stream (no Ogg page at its start)";
        return std::nullopt;
    }
    const auto header = firstPacket(*first);
    if (!header || !isIdentificationHeader(*header)) {
        error = "Ogg Vorbis: unreadable stream (no Vorbis identification header)";
        return std::nullopt;
    }
    const auto channels = static_cast<unsigned char>((*header)[11]);
    if (channels < 1 || channels > 2) {
        error = "Ogg Vorbis: " + std::to_string(channels) + " channels (1 or 2 supported)";
        return std::nullopt;
    }
    const std::uint64_t rate = readLittleEndian(*header, 12, 4);
    if (rate == 0 || rate > static_cast<std::uint64_t>(INT_MAX)) {
        error = "Ogg Vorbis: unreadable stream (sample rate " + std::to_string(rate) + ")";
        return std::nullopt;
    }
    // The decoder counts its frames in an int.
    const std::uint64_t frames = lastGranule(bytes, first->serial);
    if (frames == 0 || frames > static_cast<std::uint64_t>(INT_MAX)) {
        error = "Ogg Vorbis: the stream's length cannot be read";
        return std::nullopt;
    }
    return AudioFormat{channels, static_cast<int>(rate), static_cast<std::size_t>(frames)};
}

std::optional<std::vector<std::int16_t>> decodeVorbis(std::string_view bytes, std::string& error) {
    if (!fitsDecoder(bytes, error)) return std::nullopt;
    int channels = 0, rate = 0;
    short* raw = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &channels, &rate, &raw);
    std::unique_ptr<short, decltype(&std::free)> owned(raw, &std::free);
    if (frames < 0 || !raw) {
        error = "Ogg Vorbis: the stream cannot be decoded";
        return std::nullopt;
    }
    return std::vector<std::int16_t>(raw, raw + static_cast<std::size_t>(frames) * channels);
}

}  // namespace engine
