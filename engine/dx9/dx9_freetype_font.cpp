/*
 * Keeps a font's glyphs in one texture and fills it from rendered bitmaps. Writing is a sequence:
 * LockTexture stores the address and pitch of the texture memory, CopyGlyphBitmap writes through
 * them for as many glyphs as needed, and UnlockTexture drops the address again. A copy outside
 * that span is refused. BindTexture then prepares the device for drawing text with the first stage
 * only.
 */
#include "engine/dx9/dx9_freetype_font.h"

#include <algorithm>
#include <cstring>

#include "engine/dx9/dx9_graphics.h"
#include "engine/dx9/dx9_surface.h"
#include "engine/util/log.h"
#include "platform/d3d9/device.h"

namespace {

#define FONT_LOG(level) LOG_MSG((level), "dx9_freetype_font")

// Coverage and grey bytes to A4R4G4B4: alpha from the coverage, red, green
// and blue from the grey level.
uint16_t ToA4R4G4B4(uint16_t pixel)
{
    // The coverage is in the high byte and the grey level in the low one: 0xF080 has alpha 0xF and
    // grey 0x8 and becomes 0xF888.
    const uint16_t alpha = pixel >> 12;
    const uint16_t grey = (pixel >> 4) & 0xF;
    return static_cast<uint16_t>(alpha << 12 | grey << 8 | grey << 4 | grey);
}

} // namespace

DX9FreetypeFont::DX9FreetypeFont(const std::string& fontName) : FreetypeFont(fontName) {}

DX9FreetypeFont::~DX9FreetypeFont() = default;

void DX9FreetypeFont::BindTexture(bool /*alternate*/)
{
    if (!texture_)
        return;
    if (d3d9::Device* device = DX9Surface::CurrentDevice())
        device->SetTexture(0, texture_.Get());
    // The second stage is emptied and disabled so that a texture left there by an earlier draw
    // cannot mix into the glyphs.
    if (Graphics* graphics = Graphics::Get()) {
        graphics->SetTexture(1, nullptr);
        graphics->SetStageState(1, kStageColourOp, kStageOpDisable);
        graphics->SetStageState(1, kStageAlphaOp, kStageOpDisable);
    }
}

bool DX9FreetypeFont::CreateTexture()
{
    ReleaseTexture();
    d3d9::Device* device = DX9Surface::CurrentDevice();
    // A missing device is turned into InvalidCall, so it takes the same logged failure path as a
    // refused creation.
    const d3d9::Result result =
        device ? device->CreateTexture(static_cast<uint32_t>(textureWidth), static_cast<uint32_t>(textureHeight), 1, 0,
                                       d3d9::Format::A4R4G4B4, d3d9::Pool::Managed, texture_.Out())
               : d3d9::Result::InvalidCall;
    if (d3d9::Failed(result)) {
        texture_.Reset();
        FONT_LOG(util::MSG_ERROR) << "Unable to create Font texture : " << Dx9Graphics::ErrorName(result);
        return false;
    }
    d3d9::LockedRect locked;
    if (d3d9::Succeeded(texture_->LockRect(0, &locked, nullptr, 0))) {
        // Zero is fully transparent in this format, so parts of the texture without a glyph draw
        // nothing.
        std::memset(locked.bits, 0, static_cast<size_t>(locked.pitch) * static_cast<size_t>(textureHeight));
        texture_->UnlockRect(0);
    }
    return true;
}

bool DX9FreetypeFont::ReleaseTexture()
{
    texture_.Reset();
    lockedBits_ = nullptr;
    return true;
}

bool DX9FreetypeFont::LockTexture()
{
    if (!texture_)
        return false;
    // Locked without discarding, so glyphs written earlier keep their pixels while new ones are
    // added.
    d3d9::LockedRect locked;
    if (d3d9::Failed(texture_->LockRect(0, &locked, nullptr, 0))) {
        FONT_LOG(util::MSG_WARNING) << "Unable to lock rect!";
        return false;
    }
    lockedBits_ = static_cast<uint8_t*>(locked.bits);
    lockedPitch_ = locked.pitch;
    return true;
}

bool DX9FreetypeFont::UnlockTexture()
{
    if (lockedBits_ && texture_)
        texture_->UnlockRect(0);
    // The address is valid only during the lock. Clearing it makes later copies fail, and a second
    // unlock does nothing but answer true.
    lockedBits_ = nullptr;
    return true;
}

bool DX9FreetypeFont::CopyGlyphBitmap(FontGlyph& glyph, const uint16_t* pixels, int32_t width, int32_t rows,
                                      int32_t left, int32_t top)
{
    if (!lockedBits_)
        return false;
    // Everything stays inside the glyph's own cell, so that neighbouring
    // glyphs keep their pixels.
    const int32_t cellLeft = std::max(glyph.cellX, 0);
    const int32_t cellTop = std::max(glyph.cellY, 0);
    // The cell is also cut to the texture: a cell at x 500 that is 20 wide ends at 512 in a
    // texture of that width.
    const int32_t cellRight = std::min(glyph.cellX + glyph.cellWidth, textureWidth);
    const int32_t cellBottom = std::min(glyph.cellY + glyph.cellHeight, textureHeight);
    auto row = [this](int32_t y) {
        // The pitch is in bytes, so the row offset is added before the cast to 16-bit pixels.
        return reinterpret_cast<uint16_t*>(lockedBits_ + static_cast<size_t>(y) * lockedPitch_);
    };

    // The inner maximum keeps the range from running backwards: a cell starting at 520 in a 512
    // wide texture would otherwise fill from 520 to 512.
    for (int32_t y = cellTop; y < cellBottom; ++y)
        std::fill(row(y) + cellLeft, row(y) + std::max(cellLeft, cellRight), uint16_t(0));
    for (int32_t r = 0; r < rows; ++r) {
        // Puts the glyph on the shared baseline, top being its height above it. With baseline 20,
        // top 15 and a cell at y 64, the first row lands on 69 and the baseline on 84.
        const int32_t y = MainBaseline() - top + r + glyph.cellY;
        if (y < cellTop || y >= cellBottom)
            continue;
        uint16_t* destination = row(y);
        const uint16_t* source = pixels + static_cast<size_t>(r) * width;
        for (int32_t c = 0; c < width; ++c) {
            // A negative left can start the bitmap before the cell: with cellX 40 and left -2 the
            // columns at 38 and 39 are dropped.
            const int32_t x = glyph.cellX + left + c;
            if (x >= cellLeft && x < cellRight)
                destination[x] = ToA4R4G4B4(source[c]);
        }
    }

    d3d9::Rect dirty;
    dirty.left = glyph.cellX;
    dirty.top = glyph.cellY;
    dirty.right = std::min(glyph.cellX + glyph.width, textureWidth);
    dirty.bottom = std::min(glyph.cellY + glyph.height, textureHeight);
    if (dirty.right > dirty.left && dirty.bottom > dirty.top)
        texture_->AddDirtyRect(&dirty);
    return true;
}
