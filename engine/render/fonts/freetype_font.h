#pragma once
// The font whose glyphs FreeType rasterises on demand from a TrueType or
// OpenType face and packs into square cells of one texture per font. The
// face file is looked for in the program's folder "fonts", then in the
// system's fonts folder, and read from disk (never from the archives).
// Further faces of the same file and one fallback system face supply the
// characters the main face lacks. When every cell is taken, the least
// recently used glyph gives its cell up.
//
// The texture itself belongs to the back end: CreateTexture and the
// operations after it are implemented there.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/fonts/font.h"

struct FT_FaceRec_;

class FreetypeFont : public Font {
public:
    // The texture starts at kMinTextureWidth x kMinTextureHeight and grows
    // (width first when square) until it holds kMinCells cells or reaches
    // kMaxTextureSide on both sides.
    static constexpr int32_t kMinTextureWidth = 512;
    static constexpr int32_t kMinTextureHeight = 256;
    static constexpr int32_t kMaxTextureSide = 2048;
    static constexpr int32_t kMinCells = 160;

    explicit FreetypeFont(const std::string& name);
    // Leaves the library's use count; the last font out shuts it down.
    ~FreetypeFont() override;

    // Loads the face, selects the character map of the Windows character
    // set on every face and builds the cells and the texture. Without a
    // face the font draws nothing. `styleB` is not used.
    void Setup(const std::string& faceName, uint32_t size, uint32_t height, uint32_t weight, int32_t charSet,
               uint8_t styleB) override;
    void DrawTextW(const std::u16string& text, const math::Vec2& position, const math::Vec2& box, uint32_t flags,
                   uint32_t colour, uint32_t extra = 0) override;
    // Drops the texture only; the glyphs keep their cells until Reload.
    void Unload() override;
    // Creates and sets up again from the stored values, with character set 0.
    void Reload() override;
    void Release() override;
    // Renders every pending glyph into the texture in one locked pass.
    void BuildPendingGlyphs() override;
    // The code's glyph; a missing one takes a spare cell, else the cell of
    // the least recently used glyph, and waits to be rendered. Null when no
    // cell can be had.
    FontGlyph* Glyph(uint16_t code) override;

    // Drops the texture and the spare cells and closes every face.
    virtual void ReleaseFaces();
    // The back end's texture of textureWidth x textureHeight pixels.
    virtual bool CreateTexture() = 0;
    virtual bool ReleaseTexture() = 0;
    virtual bool LockTexture() = 0;
    virtual bool UnlockTexture() = 0;
    // Writes a glyph's pixels into its cell: `pixels` holds width x rows
    // values with the coverage in the high byte and the grey level in the
    // low byte; `left` and `top` place the bitmap against the pen and the
    // baseline. False while the texture is not locked.
    virtual bool CopyGlyphBitmap(FontGlyph& glyph, const uint16_t* pixels, int32_t width, int32_t rows,
                                 int32_t left, int32_t top) = 0;

    // The main face's file as opened; empty while the font has no face.
    const std::string& FacePath() const { return facePath_; }
    uint32_t ExtraFaceCount() const { return static_cast<uint32_t>(extraFaces_.size()); }

protected:
    // The main face's baseline below the top of a cell, in pixels.
    int32_t MainBaseline() const { return baseline_; }

private:
    struct ExtraFace {
        FT_FaceRec_* face;
        int32_t lineHeight;
        int32_t baseline;
    };

    // Starts the library when needed, opens the main face and the extra
    // faces and sizes them.
    bool LoadFace(const std::string& fileName);
    bool OpenFaceFile(const std::string& name);
    void LoadExtraFaces();
    // On the main face and every extra face.
    void SelectCharMaps(int32_t charSet);
    // Sets the pixel size and derives the face's line height and baseline.
    void SetPixelSizes(FT_FaceRec_* face, int32_t& faceLineHeight, int32_t& faceBaseline) const;
    void BuildCells(int32_t cell);
    void CloseFaces();
    void DeleteSpareGlyphs();
    FontGlyph* AllocateGlyph(uint16_t code);
    // Loads the code from the first face that has it; null when none can.
    FT_FaceRec_* LoadCharacter(uint16_t code);
    void RenderGlyph(FontGlyph& glyph, int32_t maxBaseline);

    std::vector<FontGlyph*> spareGlyphs_; // owned; taken from the back
    int32_t lineHeight_ = 0; // of the main face, pixels
    int32_t baseline_ = 0;
    int32_t pendingCount_ = 0;
    FT_FaceRec_* mainFace_ = nullptr;
    std::string facePath_;
    std::vector<ExtraFace> extraFaces_;
    bool counted_ = false; // counted in the library's use count
};
