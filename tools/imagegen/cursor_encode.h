#pragma once
// The bytes of cursor files: a ".cur" of one 32-bit picture with its hot
// spot, and an animated ".ani" of such pictures shown in turn at one rate.
#include <cstdint>
#include <vector>

namespace imagegen {

// B G R A bytes, 4 a pixel, rows from the top.
struct CursorPicture {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> bgra;
};

std::vector<uint8_t> EncodeCursor(const CursorPicture& picture, uint32_t hotX, uint32_t hotY);
// `jiffies`: sixtieths of a second each frame shows.
std::vector<uint8_t> EncodeAnimatedCursor(const std::vector<CursorPicture>& frames, uint32_t hotX, uint32_t hotY,
                                          uint32_t jiffies);

} // namespace imagegen
