/*
 * Sets up a font's faces, texture size and glyph cells, then hands the cells to characters as they
 * are looked up. Setup opens the faces, sizes the texture from their line heights and fills the
 * spare list. Glyph moves cells from that list into glyphTable and, once the list is empty, reuses
 * the cell of the least recently used glyph. A newly assigned glyph is only marked pending, and
 * BuildPendingGlyphs has to run before its pixels exist. The use stamps are shared by all fonts of
 * this class.
 */
#include "engine/render/fonts/freetype_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/num/named_set.h"
#include "engine/render/fonts/freetype_font_library.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"

namespace {

#define FONT_LOG(level) LOG_MSG((level), "freetype_font")

// Face family names whose file has another name (without extension).
class FaceFileNameMap : public num::NamedSet<std::string*> {
public:
    FaceFileNameMap() : NamedSet(true, true, false)
    {
        Add("times new roman", new std::string("times"));
        Add("Kozuka Gothic Pro M", new std::string("KozGoPro-Medium"));
        Add("Kozuka Mincho Pro M", new std::string("KozMinPro-Medium"));
        Add("Kozuka Gothic Pro B", new std::string("KozGoPro-Bold"));
    }
};

FaceFileNameMap& FaceFileNames()
{
    static FaceFileNameMap names;
    return names;
}

// The stamp of the latest glyph lookup: the frame time, and a sequence that
// orders the lookups within one frame time.
struct UseStamp {
    // Below zero, so a first frame time of 0 already counts as new.
    float time = -1.0f;
    int32_t sequence = 0;
};
UseStamp gStamp;

// The overload message is armed once per new frame time.
struct OverloadReport {
    float time = -1.0f;
    bool armed = false;
};
OverloadReport gReport;

float FrameTime()
{
    return util::FrameTimer::Instance().Total();
}

} // namespace

FreetypeFont::FreetypeFont(const std::string& fontName) : Font(fontName)
{
    FaceFileNames();
}

// ReleaseFaces is not used here because it calls ReleaseTexture, which is pure virtual in this
// class, and the derived part is already gone. A back end has to drop its texture in its own
// destructor.
FreetypeFont::~FreetypeFont()
{
    // The faces close before the library can go with the last user.
    CloseFaces();
    DeleteSpareGlyphs();
    if (counted_)
        FreetypeLibrary::RemoveUser();
}

void FreetypeFont::Setup(const std::string& face, uint32_t sizeValue, uint32_t heightValue, uint32_t weightValue,
                         int32_t charSet, uint8_t /*styleB*/)
{
    glyphTable.Clear();
    pendingCount_ = 0;
    ReleaseFaces();

    // Stored before LoadFace, which sizes the faces from size and height.
    size = sizeValue;
    height = heightValue;
    weight = weightValue;
    const std::string* mapped = FaceFileNames().Find(face);
    if (!LoadFace(mapped ? *mapped : face))
        return;
    SelectCharMaps(charSet);

    // The tallest face sets the cell, since a character may come from any of them.
    int32_t cell = lineHeight_;
    for (const ExtraFace& extra : extraFaces_)
        cell = std::max(cell, extra.lineHeight);
    if (cell < 1) {
        // Only a face with broken metrics gets here; its glyphs would not fit.
        FONT_LOG(util::MSG_ERROR) << "Font face " << facePath_ << " has no usable line height";
        ReleaseFaces();
        return;
    }

    int32_t texWidth = kMinTextureWidth;
    int32_t texHeight = kMinTextureHeight;
    // With a cell of 40, 512 x 256 gives 6 * 12 = 72 and 512 x 512 gives 144, so the width doubles
    // and 1024 x 512 stops the loop with 12 * 25 = 300.
    while ((texWidth < kMaxTextureSide || texHeight < kMaxTextureSide) &&
           ((texHeight - 2) / cell) * ((texWidth - 2) / cell) < kMinCells) {
        if (texWidth == texHeight)
            texWidth *= 2;
        else
            texHeight *= 2;
    }
    textureWidth = texWidth;
    textureHeight = texHeight;
    BuildCells(cell);
    CreateTexture();
}

void FreetypeFont::BuildCells(int32_t cell)
{
    const float texWidth = static_cast<float>(textureWidth);
    const float texHeight = static_cast<float>(textureHeight);
    // Cells start one pixel in, and the bounds keep the last one inside the texture: 1024 / 40 =
    // 25 gives columns 0 to 23, the last ending at pixel 961. A cell over half a side yields none.
    for (int32_t column = 0; column <= textureWidth / cell - 2; ++column) {
        for (int32_t row = 0; row <= textureHeight / cell - 2; ++row) {
            auto* glyph = new FontGlyph;
            glyph->pending = 1;
            glyph->cellX = 1 + column * cell;
            glyph->cellY = 1 + row * cell;
            glyph->cellWidth = cell;
            glyph->cellHeight = cell;
            glyph->u = static_cast<float>(glyph->cellX) / texWidth;
            glyph->v = static_cast<float>(glyph->cellY) / texHeight;
            glyph->uSpan = static_cast<float>(cell) / texWidth;
            glyph->vSpan = static_cast<float>(cell) / texHeight;
            spareGlyphs_.push_back(glyph);
        }
    }
}

void FreetypeFont::DrawTextW(const std::u16string& text, const math::Vec2& position, const math::Vec2& box,
                             uint32_t flags, uint32_t colour, uint32_t /*extra*/)
{
    LayoutAndDraw(text, position, box, flags, colour);
}

void FreetypeFont::Unload()
{
    ReleaseTexture();
}

void FreetypeFont::Reload()
{
    Create(faceName, size, height, styleB, styleA, weight);
    // Character set 0 is not in the table SelectCharMap searches, so the faces keep the maps they
    // were opened with.
    Setup(faceName, size, height, weight, 0, 0);
}

void FreetypeFont::Release()
{
    ReleaseFaces();
}

void FreetypeFont::ReleaseFaces()
{
    // Setup comes through here before its first CreateTexture, so ReleaseTexture must accept
    // having no texture.
    ReleaseTexture();
    DeleteSpareGlyphs();
    CloseFaces();
}

void FreetypeFont::DeleteSpareGlyphs()
{
    for (FontGlyph* glyph : spareGlyphs_)
        delete glyph;
    spareGlyphs_.clear();
}

void FreetypeFont::CloseFaces()
{
    if (mainFace_)
        FT_Done_Face(mainFace_);
    mainFace_ = nullptr;
    facePath_.clear();
    for (ExtraFace& extra : extraFaces_)
        FT_Done_Face(extra.face);
    extraFaces_.clear();
}

FontGlyph* FreetypeFont::Glyph(uint16_t code)
{
    const float now = FrameTime();
    if (now > gStamp.time) {
        gStamp.time = now;
        gStamp.sequence = 0;
    } else {
        // Two lookups at one frame time get sequences such as 0 and 1, so the later one ranks as
        // more recent.
        ++gStamp.sequence;
    }
    FontGlyph* glyph = glyphTable.Find(code);
    if (!glyph)
        glyph = AllocateGlyph(code);
    if (!glyph)
        return nullptr;
    // New glyphs are stamped here too, as AllocateGlyph leaves the old stamp in place.
    glyph->lastUseTime = gStamp.time;
    glyph->lastUseSequence = gStamp.sequence;
    return glyph;
}

FontGlyph* FreetypeFont::AllocateGlyph(uint16_t code)
{
    const float now = FrameTime();
    if (now > gReport.time) {
        gReport.time = now;
        gReport.armed = true;
    }
    if (!spareGlyphs_.empty()) {
        FontGlyph* glyph = spareGlyphs_.back();
        spareGlyphs_.pop_back();
        glyph->code = code;
        glyph->offset = 0;
        glyph->preOffset = 0;
        glyph->pending = 1;
        glyphTable.Insert(glyph);
        ++pendingCount_;
        return glyph;
    }

    FontGlyph* victim = nullptr;
    float oldestTime = 10000000000.0f;
    int32_t oldestSequence = 1000000;
    for (FontGlyph* glyph = glyphTable.First(); glyph; glyph = glyphTable.Next(glyph)) {
        if (glyph->placeholder || glyph->cellWidth <= 0)
            continue;
        // Of the stamps (4.0, 7), (5.0, 0) and (4.0, 2), the last is the oldest and loses its
        // cell.
        if (glyph->lastUseTime < oldestTime ||
            (glyph->lastUseTime == oldestTime && glyph->lastUseSequence < oldestSequence)) {
            victim = glyph;
            oldestTime = glyph->lastUseTime;
            oldestSequence = glyph->lastUseSequence;
        }
    }
    if (!victim)
        return nullptr;
    if (gReport.armed && victim->lastUseTime == gReport.time) {
        // The cell was needed in this very frame: the texture is too small.
        FONT_LOG(util::MSG_ERROR) << "FreeTypeFont glyph texture overloaded!";
        gReport.armed = false;
    }
    // Removed under the old code before that changes, then inserted under the new one. Pointers to
    // this glyph held from earlier lookups now describe the new character.
    glyphTable.Remove(victim->code);
    victim->code = code;
    victim->pending = 1;
    glyphTable.Insert(victim);
    // A victim still pending is counted again, so this is no exact count. BuildPendingGlyphs only
    // tests it for being above zero.
    ++pendingCount_;
    return victim;
}
