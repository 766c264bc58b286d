#include "tools/imagegen/cursor_encode.h"

#include <string>

#include "platform/d3dx9/byte_io.h"

namespace imagegen {

namespace {

using d3dx9::PutLe16;
using d3dx9::PutLe32;
using Bytes = std::vector<uint8_t>;

// A device-independent bitmap of twice the height: the colour rows from the
// bottom, then an all-clear mask (the alpha decides what shows).
Bytes Bitmap(const CursorPicture& picture)
{
    Bytes out;
    PutLe32(out, 40);
    PutLe32(out, picture.width);
    PutLe32(out, picture.height * 2);
    PutLe16(out, 1);
    PutLe16(out, 32);
    for (int i = 0; i < 6; ++i)
        PutLe32(out, 0);
    const size_t row = size_t(picture.width) * 4;
    for (uint32_t y = picture.height; y-- > 0;)
        out.insert(out.end(), picture.bgra.begin() + long(y * row), picture.bgra.begin() + long((y + 1) * row));
    const size_t maskRow = ((size_t(picture.width) + 31) / 32) * 4;
    out.resize(out.size() + maskRow * picture.height, 0);
    return out;
}

void PutChunk(Bytes& out, const char* id, const Bytes& data)
{
    out.insert(out.end(), id, id + 4);
    PutLe32(out, uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() % 2)
        out.push_back(0);
}

} // namespace

Bytes EncodeCursor(const CursorPicture& picture, uint32_t hotX, uint32_t hotY)
{
    const Bytes image = Bitmap(picture);
    Bytes out;
    PutLe16(out, 0);
    PutLe16(out, 2); // a cursor
    PutLe16(out, 1);
    // A side of 256 is written as 0.
    out.push_back(uint8_t(picture.width));
    out.push_back(uint8_t(picture.height));
    out.push_back(0);
    out.push_back(0);
    PutLe16(out, hotX);
    PutLe16(out, hotY);
    PutLe32(out, uint32_t(image.size()));
    PutLe32(out, 6 + 16);
    out.insert(out.end(), image.begin(), image.end());
    return out;
}

Bytes EncodeAnimatedCursor(const std::vector<CursorPicture>& frames, uint32_t hotX, uint32_t hotY, uint32_t jiffies)
{
    Bytes header;
    PutLe32(header, 36);
    PutLe32(header, uint32_t(frames.size()));
    PutLe32(header, uint32_t(frames.size()));
    for (int i = 0; i < 4; ++i)
        PutLe32(header, 0); // sizes, bits and planes come from the frames
    PutLe32(header, jiffies);
    PutLe32(header, 1); // the frames are cursor files
    Bytes list = {'f', 'r', 'a', 'm'};
    for (const CursorPicture& frame : frames)
        PutChunk(list, "icon", EncodeCursor(frame, hotX, hotY));
    Bytes body = {'A', 'C', 'O', 'N'};
    PutChunk(body, "anih", header);
    PutChunk(body, "LIST", list);
    Bytes out;
    PutChunk(out, "RIFF", body);
    return out;
}

} // namespace imagegen
