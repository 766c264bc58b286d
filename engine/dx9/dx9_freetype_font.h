#pragma once
// The FreeType font's texture on Direct3D 9: one level of A4R4G4B4 in the
// managed pool (so it outlives device resets), written through a lock of
// the whole level while pending glyphs are rendered. Glyph pixels arrive
// as coverage and grey bytes and keep their high four bits each.
#include <cstdint>
#include <string>

#include "engine/render/fonts/freetype_font.h"
#include "platform/d3d9/resource.h"
#include "platform/d3d9/texture.h"

class DX9FreetypeFont : public FreetypeFont {
public:
    explicit DX9FreetypeFont(const std::string& name);
    ~DX9FreetypeFont() override;

    // Without a texture the stages are left as they are.
    void BindTexture(bool alternate) override;
    // On the renderer's device; cleared to zero.
    bool CreateTexture() override;
    bool ReleaseTexture() override;
    bool LockTexture() override;
    bool UnlockTexture() override;
    // Clears the glyph's cell and writes the bitmap into it, clipped to the
    // cell, then marks the glyph's rectangle for upload.
    bool CopyGlyphBitmap(FontGlyph& glyph, const uint16_t* pixels, int32_t width, int32_t rows, int32_t left,
                         int32_t top) override;

    // Null while the font has no texture.
    d3d9::Texture* Texture() const { return texture_.Get(); }

private:
    d3d9::Ref<d3d9::Texture> texture_;
    uint8_t* lockedBits_ = nullptr; // null while unlocked
    int32_t lockedPitch_ = 0;       // bytes
};
