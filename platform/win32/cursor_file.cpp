/*
 * Reads still and animated cursor files into pixels and step timings, and turns them into SDL
 * cursors. DecodeCursorAnimation chooses between a RIFF animation and a plain directory file; both
 * end in DecodeDirectory, which picks one picture and decodes it as PNG or bitmap.
 * Cursor::FromFile makes one SDL cursor per frame, which the Cursor then owns. After that
 * CursorTimeline decides which frame is current, and Show and Advance touch the display only when
 * the pointer has to change.
 */
#include "platform/win32/cursor_file.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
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

// Always answers false, so a decoder can set the reason and give up in one statement. A null
// reason is allowed.
bool Fail(std::string* reason, const char* text)
{
    if (reason)
        *reason = text;
    return false;
}

// Rows are padded to a multiple of 4 bytes: 33 pixels of 1 bit take 8 bytes, and 5 pixels of 24
// bits take 16 rather than 15.
size_t RowBytes(uint32_t width, uint32_t bits) { return ((size_t(width) * bits + 31) / 32) * 4; }

// For 1, 4 or 8 bits per pixel, with the leftmost pixel in the highest bits. At 4 bits, x = 3
// starts at bit 12: byte 1, shifted by 0, which is the low half of that byte.
uint32_t PixelIndex(const uint8_t* row, uint32_t x, uint32_t bits)
{
    const size_t bit = size_t(x) * bits;
    return (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
}

// A device-independent bitmap with its colour image over twice the height:
// the colours, then the 1-bit mask whose set bits are transparent.
bool DecodeBitmap(const uint8_t* bytes, size_t size, CursorImage* out, std::string* reason)
{
    // The size test comes first, so the header fields read below lie inside the data.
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
    // A count of 0 means the full palette, 16 colours at 4 bits. Images of 24 and 32 bits are read
    // as having none.
    const size_t paletteCount = bits <= 8 ? (used ? used : (1u << bits)) : 0;
    if (paletteCount > 256)
        return Fail(reason, "bad palette");
    // The palette starts where the header says it ends, so headers longer than 40 bytes are
    // skipped correctly.
    const size_t palette = Le32(bytes), colours = palette + paletteCount * 4;
    const size_t colourRow = RowBytes(w, bits), maskRow = RowBytes(w, 1);
    const size_t mask = colours + colourRow * h;
    // The mask must be present even when the image has alpha. A 32x32 image at 32 bits with a
    // 40-byte header needs 40 + 4096 + 128 = 4264 bytes.
    if (mask + maskRow * h > size)
        return Fail(reason, "image data cut short");

    out->width = w;
    out->height = h;
    out->bgra.assign(size_t(w) * h * 4, 0);
    // Only 32-bit images can set this; for all others the mask below supplies the alpha.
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
                // An index past the palette leaves the pixel black. Three bytes are copied because
                // the fourth byte of a palette entry is not alpha.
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

// A PNG picture brings its own alpha and has no mask. Neither kind sets the hot spot, which comes
// from the directory entry.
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

// Handles a whole cursor or icon file as well as a single frame of an animation, since each "icon"
// chunk holds such a file. Offsets count from the start of `bytes`.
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
        // Only the width byte is compared; among equal widths the first entry wins.
        const uint32_t side = entry[0] ? entry[0] : 256;
        if (!best || side > bestSide) {
            best = entry;
            bestSide = side;
        }
    }
    const uint32_t length = Le32(best + 8), offset = Le32(best + 12);
    // Subtracting instead of adding offset and length keeps a huge value from wrapping around and
    // passing.
    if (offset > size || length > size - offset)
        return Fail(reason, "image data cut short");
    if (!DecodePicture(bytes + offset, length, out, reason))
        return false;
    // An icon's entry uses these two fields for something else, so only a cursor takes its hot
    // spot from them. It is held inside the picture: 40 in a 32-pixel width becomes 31.
    if (type == kTypeCursor) {
        out->hotX = std::min(Le16(best + 4), out->width - 1);
        out->hotY = std::min(Le16(best + 6), out->height - 1);
    }
    return true;
}

// A chunk of a RIFF file: its four-letter id and its data.
struct Chunk {
    // Points into the caller's bytes, which must outlive the chunk. Null means the chunk was not
    // found, and DecodeAnimated then falls back to defaults.
    const uint8_t* data = nullptr;
    uint32_t length = 0;
};

// Calls `visit` (id, chunk) for each whole chunk in [at, end).
template <typename Visit> void WalkChunks(const uint8_t* bytes, size_t at, size_t end, Visit visit)
{
    while (at + 8 <= end) {
        const uint32_t length = Le32(bytes + at + 4);
        // The loop condition guarantees that end - at - 8 does not wrap. A chunk running past the
        // end stops the walk, and those before it stay accepted.
        if (length > end - at - 8)
            return;
        visit(bytes + at, Chunk{bytes + at + 8, length});
        // Odd-sized data is followed by a padding byte: a length of 5 advances by 8 + 5 + 1 = 14.
        at += 8 + size_t(length) + (length & 1);
    }
}

bool IsId(const uint8_t* id, const char* name) { return std::memcmp(id, name, 4) == 0; }

// Without a header an animation shows each frame for a sixth of a second.
constexpr uint32_t kDefaultJiffies = 10;
constexpr size_t kHeaderBytes = 36;

// RIFF "ACON": the header "anih" (frame and step counts, the default rate),
// the frames as "icon" chunks of the list "fram", and optionally the
// order of the frames ("seq ") and each step's rate ("rate").
bool DecodeAnimated(const uint8_t* bytes, size_t size, CursorAnimation* out, std::string* reason)
{
    Chunk header, sequence, rates;
    std::vector<Chunk> icons;
    bool tooMany = false;
    // Starts after "RIFF", the size field and "ACON"; the size field itself is not consulted. If a
    // header, order or rate chunk is repeated, the last one counts.
    WalkChunks(bytes, 12, size, [&](const uint8_t* id, const Chunk& chunk) {
        if (IsId(id, "anih"))
            header = chunk;
        else if (IsId(id, "seq "))
            sequence = chunk;
        else if (IsId(id, "rate"))
            rates = chunk;
        else if (IsId(id, "LIST") && chunk.length >= 4 && IsId(chunk.data, "fram"))
            WalkChunks(chunk.data, 4, chunk.length, [&](const uint8_t* innerId, const Chunk& inner) {
                if (!IsId(innerId, "icon"))
                    return;
                // The visitor cannot stop the walk, so the excess is noted here and refused
                // afterwards.
                if (icons.size() == kMaxCursorFrames)
                    tooMany = true;
                else
                    icons.push_back(inner);
            });
    });
    if (tooMany)
        return Fail(reason, "too many animation frames");
    if (icons.empty())
        return Fail(reason, "animated cursor without frames");
    // A missing header is accepted and replaced by defaults, but one that is too short is refused.
    if (header.data && header.length < kHeaderBytes)
        return Fail(reason, "damaged animation header");

    const uint32_t declaredSteps = header.data ? Le32(header.data + 8) : 0;
    uint32_t stepCount = declaredSteps ? declaredSteps : uint32_t(icons.size());
    // Limits the count before it drives the loop below, as it may come straight from the file.
    if (stepCount > kMaxCursorSteps)
        return Fail(reason, "too many animation steps");
    // Without an order the steps are the frames, one each.
    if (!sequence.data)
        stepCount = std::min(stepCount, uint32_t(icons.size()));
    else if (sequence.length / 4 < stepCount)
        return Fail(reason, "damaged animation sequence");
    // Dividing the length avoids the overflow that multiplying the step count could bring.
    if (rates.data && rates.length / 4 < stepCount)
        return Fail(reason, "damaged animation rates");
    const uint32_t defaultJiffies = header.data && Le32(header.data + 28) ? Le32(header.data + 28) : kDefaultJiffies;

    // stepCount is at least 1 here, because there is at least one icon. DecodeCursorFile relies on
    // that when it takes the first step.
    for (uint32_t i = 0; i < stepCount; ++i) {
        CursorStep step;
        step.frame = sequence.data ? Le32(sequence.data + 4 * i) : i;
        if (step.frame >= icons.size())
            return Fail(reason, "damaged animation sequence");
        // A rate of 0 takes the default, so jiffies is never 0; CursorTimeline::Advance takes a
        // remainder by the summed step times.
        const uint32_t jiffies = rates.data && Le32(rates.data + 4 * i) ? Le32(rates.data + 4 * i) : defaultJiffies;
        step.seconds = float(jiffies) * kCursorJiffy;
        out->steps.push_back(step);
    }
    out->frames.resize(icons.size());
    // Every frame is decoded, even one that no step uses, and a single bad frame fails the whole
    // animation.
    for (size_t i = 0; i < icons.size(); ++i)
        if (!DecodeDirectory(icons[i].data, icons[i].length, &out->frames[i], reason))
            return false;
    return true;
}

} // namespace

bool DecodeCursorAnimation(const uint8_t* bytes, size_t size, CursorAnimation* out, std::string* reason)
{
    *out = CursorAnimation();
    bool ok = false;
    if (size >= 12 && IsId(bytes, "RIFF") && IsId(bytes + 8, "ACON")) {
        ok = DecodeAnimated(bytes, size, out, reason);
    } else {
        out->frames.resize(1);
        // A still picture is an animation of one step. Its length of 0 is never used, since
        // Advance ignores timelines with fewer than two steps.
        out->steps.push_back(CursorStep{0, 0.0f});
        ok = DecodeDirectory(bytes, size, &out->frames[0], reason);
    }
    // Frames decoded before the failure are dropped, so a caller gets a complete animation or an
    // empty one.
    if (!ok)
        *out = CursorAnimation();
    return ok;
}

bool DecodeCursorFile(const uint8_t* bytes, size_t size, CursorImage* out, std::string* reason)
{
    CursorAnimation animation;
    *out = CursorImage();
    // The still image is the frame of the first step, not necessarily frame 0: with the order 2,
    // 0, 1 it is frame 2. A damaged later frame still makes this fail.
    if (!DecodeCursorAnimation(bytes, size, &animation, reason))
        return false;
    *out = std::move(animation.frames[animation.steps.front().frame]);
    return true;
}

// Adds to the time spent in the current step and moves on through as many steps as that covers.
// With three steps of 0.5 s, 0.25 s into the first, advancing 1.75 s gives 2.0; a cycle of 1.5 is
// taken off, and the remaining 0.5 leads to the start of the second step.
bool CursorTimeline::Advance(float seconds)
{
    // Written as a negation so that NaN is turned away too.
    if (steps_.size() < 2 || !(seconds > 0.0f))
        return false;
    const uint32_t before = Frame();
    into_ += seconds;
    // A long pause (the window in the background) skips whole cycles.
    float cycle = 0.0f;
    for (const CursorStep& step : steps_)
        cycle += step.seconds;
    // Whole cycles end on the step they began on, so dropping them leaves step_ correct.
    if (into_ > cycle)
        into_ = std::fmod(into_, cycle);
    while (into_ >= steps_[step_].seconds) {
        into_ -= steps_[step_].seconds;
        step_ = (step_ + 1) % steps_.size();
    }
    // Compares frames, not steps, because neighbouring steps may show the same frame and need no
    // redraw.
    return Frame() != before;
}

std::unique_ptr<Cursor> Cursor::FromFile(const std::string& path, std::string* reason)
{
    // Opened at the end, so tellg gives the file's length, which is checked before memory is set
    // aside.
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
    CursorAnimation animation;
    if (!DecodeCursorAnimation(bytes.data(), bytes.size(), &animation, reason) || !StartVideo())
        return nullptr;
    std::vector<SDL_Cursor*> frames;
    for (CursorImage& image : animation.frames) {
        // The surface borrows image.bgra without copying, so it must be freed while the animation
        // still exists. On a little-endian machine ARGB8888 lies in memory as B, G, R, A.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            image.bgra.data(), int(image.width), int(image.height), 32, int(image.width * 4), SDL_PIXELFORMAT_ARGB8888);
        SDL_Cursor* cursor = surface ? SDL_CreateColorCursor(surface, int(image.hotX), int(image.hotY)) : nullptr;
        SDL_FreeSurface(surface);
        // Where no display shows a pointer (the offscreen driver) the
        // cursor is read but has nothing to show.
        if (!cursor && HasVisibleDisplay()) {
            if (reason)
                *reason = VideoError();
            // No Cursor owns the earlier frames yet, so they have to be freed here.
            for (SDL_Cursor* made : frames)
                SDL_FreeCursor(made);
            return nullptr;
        }
        // A null is stored as well, keeping positions in line with the frame numbers in the steps.
        frames.push_back(cursor);
    }
    return std::unique_ptr<Cursor>(new Cursor(std::move(frames), std::move(animation.steps)));
}

Cursor::~Cursor()
{
    for (SDL_Cursor* frame : frames_) {
        // A frame on display is replaced by the default cursor before it is freed.
        if (frame && SDL_GetCursor() == frame)
            SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(frame);
    }
}

void Cursor::Show() const
{
    // Shown every frame: only a change reaches the display.
    SDL_Cursor* cursor = Current();
    if (cursor && SDL_GetCursor() != cursor)
        SDL_SetCursor(cursor);
}

void Cursor::Advance(float seconds)
{
    // Remembered before the timeline moves, to tell whether this cursor is the one on display. If
    // another is showing, time still advances but the pointer is left alone.
    SDL_Cursor* shown = Current();
    if (timeline_.Advance(seconds) && shown && SDL_GetCursor() == shown)
        Show();
}

} // namespace platform
