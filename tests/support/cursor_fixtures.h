#pragma once
// Cursor files made in code, byte by byte, for the cursor readers' tests.
#include <cstdint>
#include <utility>
#include <vector>

namespace testkit {

using Bytes = std::vector<uint8_t>;

// A cursor (type 2) or icon (type 1) directory of the images, each given
// with its side as the directory records it, all with one hot spot.
Bytes Directory(uint16_t type, const std::vector<std::pair<Bytes, uint8_t>>& images, uint16_t hotX, uint16_t hotY);
// A bitmap of `side` x `side` pixels: colours bottom-up, then the mask.
Bytes Bitmap(uint32_t side, uint16_t bits, const Bytes& palette, const Bytes& colours, const Bytes& mask);
// Appends a RIFF chunk, padded to an even length.
void PutChunk(Bytes& out, const char* id, const Bytes& data);
// Little-endian 32-bit words.
Bytes Words(const std::vector<uint32_t>& values);
// A one-pixel 32-bit cursor of the colour (0xAARRGGBB) with hot spot 0, 0.
Bytes OnePixel(uint32_t argb);
// RIFF "ACON" with a header of `steps` steps at `jiffies`, the frames, and
// the optional sequence and rate chunks.
Bytes Animated(const std::vector<Bytes>& frames, uint32_t steps, uint32_t jiffies, const Bytes& sequence,
               const Bytes& rates);

} // namespace testkit
