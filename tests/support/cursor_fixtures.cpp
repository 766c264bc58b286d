/*
 * Builds cursor and icon files in memory by appending little-endian fields to a byte vector.
 * Bitmap makes one image, Directory wraps finished images into a file, and Animated packs its
 * frames as chunks of a RIFF container. Words turns numbers into byte payloads, and OnePixel
 * chains Words, Bitmap and Directory into a complete small cursor.
 */
#include "tests/support/cursor_fixtures.h"

#include "platform/d3dx9/byte_io.h"

namespace testkit {

Bytes Directory(uint16_t type, const std::vector<std::pair<Bytes, uint8_t>>& images, uint16_t hotX, uint16_t hotY)
{
    Bytes out;
    d3dx9::PutLe16(out, 0);
    d3dx9::PutLe16(out, type);
    d3dx9::PutLe16(out, static_cast<uint16_t>(images.size()));
    // Image data starts after the 6-byte header and one 16-byte record per image, so with two
    // images the first lies at 6 + 32 = 38. Each record moves the offset on by its image's size,
    // so the data must follow in the same order as the records.
    uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
    for (const auto& [image, side] : images) {
        out.insert(out.end(), {side, side, 0, 0});
        d3dx9::PutLe16(out, hotX);
        d3dx9::PutLe16(out, hotY);
        d3dx9::PutLe32(out, static_cast<uint32_t>(image.size()));
        d3dx9::PutLe32(out, offset);
        offset += static_cast<uint32_t>(image.size());
    }
    for (const auto& image : images)
        out.insert(out.end(), image.first.begin(), image.first.end());
    return out;
}

// A bitmap of `side` x `side` pixels: colours bottom-up, then the mask.
Bytes Bitmap(uint32_t side, uint16_t bits, const Bytes& palette, const Bytes& colours, const Bytes& mask)
{
    Bytes out;
    d3dx9::PutLe32(out, 40);
    d3dx9::PutLe32(out, side);
    // The height field counts colour rows and mask rows together, so an image of side 1 records 2.
    d3dx9::PutLe32(out, side * 2);
    d3dx9::PutLe16(out, 1);
    d3dx9::PutLe16(out, bits);
    d3dx9::PutLe32(out, 0);
    d3dx9::PutLe32(out, 0);
    d3dx9::PutLe32(out, 0);
    d3dx9::PutLe32(out, 0);
    d3dx9::PutLe32(out, static_cast<uint32_t>(palette.size() / 4));
    d3dx9::PutLe32(out, 0);
    out.insert(out.end(), palette.begin(), palette.end());
    out.insert(out.end(), colours.begin(), colours.end());
    out.insert(out.end(), mask.begin(), mask.end());
    return out;
}

void PutChunk(Bytes& out, const char* id, const Bytes& data)
{
    // Exactly four characters are copied and no terminator is looked for, so a shorter id has to
    // be padded, as "seq " is.
    out.insert(out.end(), id, id + 4);
    d3dx9::PutLe32(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    // The padding byte is not part of the recorded size: 5 data bytes record 5 but take up 6.
    if (data.size() % 2)
        out.push_back(0);
}

Bytes Words(const std::vector<uint32_t>& values)
{
    Bytes out;
    for (uint32_t v : values)
        d3dx9::PutLe32(out, v);
    return out;
}

// A one-pixel 32-bit cursor of the colour (0xAARRGGBB) with hot spot 0, 0.
Bytes OnePixel(uint32_t argb)
{
    return Directory(2, {{Bitmap(1, 32, {}, Words({argb}), Words({0})), 1}}, 0, 0);
}

// RIFF "ACON" with a header of `steps` steps at `jiffies`, the frames, and
// the optional sequence and rate chunks.
Bytes Animated(const std::vector<Bytes>& frames, uint32_t steps, uint32_t jiffies, const Bytes& sequence,
               const Bytes& rates)
{
    Bytes body = {'A', 'C', 'O', 'N'};
    // The nine words make 36 bytes, the size that the first of them records.
    PutChunk(body, "anih", Words({36, static_cast<uint32_t>(frames.size()), steps, 0, 0, 0, 0, jiffies, 1}));
    if (!rates.empty())
        PutChunk(body, "rate", rates);
    if (!sequence.empty())
        PutChunk(body, "seq ", sequence);
    Bytes list = {'f', 'r', 'a', 'm'};
    for (const Bytes& frame : frames)
        PutChunk(list, "icon", frame);
    // PutChunk writes the size ahead of the data, so a container has to be complete before it is
    // wrapped: the frames first, then the body.
    PutChunk(body, "LIST", list);
    Bytes out;
    PutChunk(out, "RIFF", body);
    return out;
}

} // namespace testkit
