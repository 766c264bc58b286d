#include "tests/support/ogg_damage.h"

#include <cstdint>

namespace testkit {
namespace {

constexpr size_t kPageHeaderBytes = 27;
constexpr size_t kChecksumOffset = 22;

// The page checksum: CRC-32 with the polynomial 0x04C11DB7, no reflection,
// starting from 0, taken over the page with its checksum field zeroed.
uint32_t PageChecksum(const std::string& page)
{
    uint32_t crc = 0;
    for (unsigned char byte : page) {
        crc ^= static_cast<uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

void FixChecksums(std::string& file)
{
    size_t at = 0;
    while (at + kPageHeaderBytes <= file.size() && file.compare(at, 4, "OggS") == 0) {
        const size_t segments = static_cast<unsigned char>(file[at + 26]);
        size_t size = kPageHeaderBytes + segments;
        for (size_t i = 0; i < segments && at + kPageHeaderBytes + i < file.size(); ++i)
            size += static_cast<unsigned char>(file[at + kPageHeaderBytes + i]);
        if (at + size > file.size()) return;
        std::string page = file.substr(at, size);
        page.replace(kChecksumOffset, 4, 4, '\0');
        const uint32_t crc = PageChecksum(page);
        for (int i = 0; i < 4; ++i) file[at + kChecksumOffset + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
        at += size;
    }
}

} // namespace

std::vector<std::string> DamagedSetupOggs(const std::string& ogg, size_t count)
{
    const std::string kind("\x05vorbis", 7);
    const size_t header = ogg.find(kind);
    if (header == std::string::npos) return {};
    // The packet's body up to the next page: the flips stay clear of the
    // page headers, which libogg would check before the decoder.
    const size_t from = header + kind.size();
    const size_t to = ogg.find("OggS", from);
    const size_t span = (to == std::string::npos ? ogg.size() : to) - from;
    std::vector<std::string> damaged;
    for (size_t i = 0; i < count; ++i) {
        std::string copy = ogg;
        copy[from + i * span / count] ^= static_cast<char>(1 << (i % 8));
        FixChecksums(copy);
        damaged.push_back(std::move(copy));
    }
    return damaged;
}

} // namespace testkit
