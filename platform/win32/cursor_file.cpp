#include "platform/win32/cursor_file.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/d3dx9/byte_io.h"
#include "platform/d3dx9/png_codec.h"
#include "platform/win32/sdl_video.h"
#include "platform/win32/sys_files.h"

namespace platform {

namespace {

using d3dx9::Le16;
using d3dx9::Le32;

constexpr size_t kDirectoryBytes = 6;
constexpr size_t kEntryBytes = 16;
constexpr size_t kInfoHeaderBytes = 40;
constexpr uint32_t kTypeIcon = 1, kTypeCursor = 2;
// Cursors are small; anything larger is no cursor.
constexpr uint32_t kMaxSide = 256;
constexpr std::streamoff kMaxFileBytes = 4 << 20;

bool Fail(std::string* reason, const char* text)
{
    if (reason)
        *reason = text;
    return false;
}

size_t RowBytes(uint32_t width, uint32_t bits) { return ((size_t(width) * bits + 31) / 32) * 4; }

uint32_t PixelIndex(const uint8_t* row, uint32_t x, uint32_t bits)
{
    const size_t bit = size_t(x) * bits;
    return (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
}

// A device-independent bitmap with its colour image over twice the height:
// the colours, then the 1-bit mask whose set bits are transparent.
bool DecodeBitmap(const uint8_t* bytes, size_t size, CursorImage* out, std::string* reason)
{
    if (size < kInfoHeaderBytes || Le32(bytes) < kInfoHeaderBytes || Le32(bytes) > size)
        return Fail(reason, "damaged image header");
    const int32_t width = int32_t(Le32(bytes + 4)), doubled = int32_t(Le32(bytes + 8));
    const uint32_t bits = Le16(bytes + 14), compression = Le32(bytes + 16), used = Le32(bytes + 32);
    if (width <= 0 || doubled <= 0 || doubled % 2 != 0 || uint32_t(width) > kMaxSide ||
        uint32_t(doubled / 2) > kMaxSide)
        return Fail(reason, "bad image size");
    if (compression != 0 || (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32))
        return Fail(reason, "unsupported image format");
    const uint32_t w = uint32_t(width), h = uint32_t(doubled / 2);
    const size_t paletteCount = bits <= 8 ? (used ? used : (1u << bits)) : 0;
    if (paletteCount > 256)
        return Fail(reason, "bad palette");
    const size_t palette = Le32(bytes), colours = palette + paletteCount * 4;
    const size_t colourRow = RowBytes(w, bits), maskRow = RowBytes(w, 1);
    const size_t mask = colours + colourRow * h;
    if (mask + maskRow * h > size)
        return Fail(reason, "image data cut short");

    out->width = w;
    out->height = h;
    out->bgra.assign(size_t(w) * h * 4, 0);
    bool anyAlpha = false;
    for (uint32_t y = 0; y < h; ++y) {
        // Bottom-up rows.
        const uint8_t* src = bytes + colours + colourRow * (h - 1 - y);
        uint8_t* dst = out->bgra.data() + size_t(y) * w * 4;
        for (uint32_t x = 0; x < w; ++x, dst += 4) {
            if (bits == 32) {
                std::memcpy(dst, src + x * 4, 4);
                anyAlpha = anyAlpha || dst[3] != 0;
            } else if (bits == 24) {
                std::memcpy(dst, src + x * 3, 3);
            } else {
                const uint32_t index = PixelIndex(src, x, bits);
                if (index < paletteCount)
                    std::memcpy(dst, bytes + palette + index * 4, 3);
            }
        }
    }
    // Without alpha of its own the mask decides what shows.
    if (!anyAlpha)
        for (uint32_t y = 0; y < h; ++y) {
            const uint8_t* row = bytes + mask + maskRow * (h - 1 - y);
            for (uint32_t x = 0; x < w; ++x)
                out->bgra[(size_t(y) * w + x) * 4 + 3] = PixelIndex(row, x, 1) ? 0 : 255;
        }
    return true;
}

bool DecodePicture(const uint8_t* bytes, size_t size, CursorImage* out, std::string* reason)
{
    if (!d3dx9::LooksLikePng(bytes, size))
        return DecodeBitmap(bytes, size, out, reason);
    d3dx9::DecodedImage image;
    if (d3dx9::Failed(d3dx9::DecodePng(bytes, size, &image)) || image.surfaces.empty())
        return Fail(reason, "damaged PNG image");
    const d3dx9::PixelLevel& level = image.surfaces.front();
    if (level.width > kMaxSide || level.height > kMaxSide)
        return Fail(reason, "bad image size");
    out->width = level.width;
    out->height = level.height;
    out->bgra = level.bgra;
    return true;
}

bool DecodeDirectory(const uint8_t* bytes, size_t size, CursorImage* out, std::string* reason)
{
    if (size < kDirectoryBytes || Le16(bytes) != 0)
        return Fail(reason, "not a cursor file");
    const uint32_t type = Le16(bytes + 2), count = Le16(bytes + 4);
    if ((type != kTypeCursor && type != kTypeIcon) || count == 0 || kDirectoryBytes + count * kEntryBytes > size)
        return Fail(reason, "not a cursor file");
    // The largest picture (a side of 0 means 256).
    const uint8_t* best = nullptr;
    uint32_t bestSide = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* entry = bytes + kDirectoryBytes + i * kEntryBytes;
        const uint32_t side = entry[0] ? entry[0] : 256;
        if (!best || side > bestSide) {
            best = entry;
            bestSide = side;
        }
    }
    const uint32_t length = Le32(best + 8), offset = Le32(best + 12);
    if (offset > size || length > size - offset)
        return Fail(reason, "image data cut short");
    if (!DecodePicture(bytes + offset, length, out, reason))
        return false;
    if (type == kTypeCursor) {
        out->hotX = std::min(Le16(best + 4), out->width - 1);
        out->hotY = std::min(Le16(best + 6), out->height - 1);
    }
    return true;
}

// RIFF "ACON": the first "icon" chunk inside the "fram" list.
bool DecodeAnimated(const uint8_t* bytes, size_t size, CursorImage* out, std::string* reason)
{
    size_t at = 12;
    while (at + 8 <= size) {
        const uint8_t* chunk = bytes + at;
        const uint32_t length = Le32(chunk + 4);
        if (length > size - at - 8)
            break;
        if (std::memcmp(chunk, "LIST", 4) == 0 && length >= 4 && std::memcmp(chunk + 8, "fram", 4) == 0) {
            size_t inner = at + 12;
            const size_t end = at + 8 + length;
            while (inner + 8 <= end) {
                const uint32_t frameLength = Le32(bytes + inner + 4);
                if (frameLength > end - inner - 8)
                    break;
                if (std::memcmp(bytes + inner, "icon", 4) == 0)
                    return DecodeDirectory(bytes + inner + 8, frameLength, out, reason);
                inner += 8 + frameLength + (frameLength & 1);
            }
        }
        at += 8 + length + (length & 1);
    }
    return Fail(reason, "animated cursor without frames");
}

} // namespace

bool DecodeCursorFile(const uint8_t* bytes, size_t size, CursorImage* out, std::string* reason)
{
    *out = CursorImage();
    if (size >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "ACON", 4) == 0)
        return DecodeAnimated(bytes, size, out, reason);
    return DecodeDirectory(bytes, size, out, reason);
}

std::unique_ptr<Cursor> Cursor::FromFile(const std::string& path, std::string* reason)
{
    std::ifstream file(ResolvePath(path), std::ios::binary | std::ios::ate);
    if (!file) {
        Fail(reason, "cannot be opened");
        return nullptr;
    }
    const std::streamoff length = file.tellg();
    if (length < 0 || length > kMaxFileBytes) {
        Fail(reason, "too large for a cursor file");
        return nullptr;
    }
    file.seekg(0);
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), length)) {
        Fail(reason, "cannot be read");
        return nullptr;
    }
    CursorImage image;
    if (!DecodeCursorFile(bytes.data(), bytes.size(), &image, reason) || !StartVideo())
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.bgra.data(), int(image.width), int(image.height),
                                                              32, int(image.width * 4), SDL_PIXELFORMAT_ARGB8888);
    SDL_Cursor* cursor = surface ? SDL_CreateColorCursor(surface, int(image.hotX), int(image.hotY)) : nullptr;
    SDL_FreeSurface(surface);
    if (!cursor) {
        if (reason)
            *reason = VideoError();
        return nullptr;
    }
    return std::unique_ptr<Cursor>(new Cursor(cursor));
}

Cursor::~Cursor() { SDL_FreeCursor(cursor_); }

void Cursor::Show() const { SDL_SetCursor(cursor_); }

} // namespace platform
