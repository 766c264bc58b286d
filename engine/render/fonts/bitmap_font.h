#pragma once
// A font whose glyphs are rectangles of a prepared image. A Lua description
// file names the image, an optional alternate image (switched to by the
// vertical-bar markup) and the rectangle and spacing of every glyph:
//
//   Offset = 2          -- line spacing, pixels between lines beyond the height
//   PreOffset = 1       -- added to every line's top
//   Img = "fonts/big.png"
//   AltImg = "fonts/big_gold.png"   -- optional
//   Font = {
//     { Glyph = "A", x = 0, y = 0, w = 12, h = 16, Offset = 1, PreOffset = 0,
//       u1 = 0, v1 = 0, u2 = 12, v2 = 16 },
//     { GlyphID = 1046, x = 12, y = 0, w = 14, h = 16 },
//   }
//
// Per glyph: the rectangle in the image, Offset (extra advance after it),
// PreOffset (horizontal shift of its quad) and a cell u1 v1 u2 v2 that is
// kept but not drawn. Entries without a code only count for the height.
//
// The images are held as handles; their surfaces belong to the resource
// manager.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/fonts/font.h"
#include "engine/render/image.h"

class BitmapFont : public Font {
public:
    explicit BitmapFont(const std::string& name);
    ~BitmapFont() override;

    // Loads the description file; the other values are not used.
    bool Create(const std::string& fileName, uint32_t size, uint32_t height, uint8_t styleB, uint8_t styleA,
                uint32_t weight) override;
    // An empty name keeps the current alternate image.
    void SetAltImage(const std::string& name) override;
    // Nothing to set up: everything comes from the description file.
    void Setup(const std::string& faceName, uint32_t size, uint32_t height, uint32_t weight, int32_t charSet,
               uint8_t styleB) override;
    void DrawTextW(const std::u16string& text, const math::Vec2& position, const math::Vec2& box, uint32_t flags,
                   uint32_t colour, uint32_t extra = 0) override;
    // Releases the image's texture resource; the handle stays.
    void Unload() override;
    // Loads the description file again. Glyphs already in the table stay:
    // new entries for their codes are dropped.
    void Reload() override;
    void BindTexture(bool alternate) override;

    // Reads the description file into the glyph table. False, logged, when
    // the script does not run; false when it names no image that loads
    // (then no glyph is read).
    virtual bool Load(const std::string& fileName);

private:
    std::string imageName_;
    std::string altImageName_;
    std::string fileName_;
    std::unique_ptr<Image> image_;
    std::unique_ptr<Image> altImage_;
};
