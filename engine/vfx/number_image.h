#pragma once
// The glyph strip of flying numbers (scores, counters, timers): one image
// holding the digits 0 to 9, a group separator, a colon and a minus sign
// side by side, described by a small Lua file (global table `Number`:
// `Image`, `Size`, `Coords`). It counts the glyphs a value needs and lays
// them out as textured quads; its owner batches and draws them.
//
// Glyph codes: 0 to 9 the digits, 10 the separator, 11 the colon, 12 the
// minus sign; glyph g spans coords[g] to coords[g + 1] of the strip's
// width. In time mode a value is a number of seconds shown as minutes and
// seconds, from 0:00 up to 99:59: values outside that are held to it.
// Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/vector.h"

class Image;
struct ScreenVertex;

namespace vfx {

class NumberImage {
public:
    static constexpr int32_t kCoordCount = 14;
    static constexpr int32_t kSeparator = 10;
    static constexpr int32_t kColon = 11;
    static constexpr int32_t kMinus = 12;
    // The most glyphs a value takes: ten digits, three separators, a minus.
    static constexpr int32_t kMaxGlyphs = 14;
    static constexpr int32_t kVerticesPerGlyph = 6;
    // The largest number of seconds time mode shows (99:59).
    static constexpr int32_t kMaxSeconds = 5999;
    using Coords = std::array<float, kCoordCount>;

    static const Coords& DefaultCoords();

    NumberImage();
    ~NumberImage();
    NumberImage(const NumberImage&) = delete;
    NumberImage& operator=(const NumberImage&) = delete;

    // Reads the file; one that cannot be run is logged and changes nothing,
    // and so does one without a `Number` table.
    void Load(const std::string& path);
    // The image through the renderer (none when it cannot be loaded), its
    // surface kept resident, and the coords and size.
    void SetImage(const std::string& imageName, const Coords& glyphCoords, const math::Vec2& glyphSize);
    // The strip to texture stage 0; nothing without one.
    void Bind() const;

    int32_t CountGlyphs(int32_t value) const;
    // The value's glyphs from the position (screen fractions) to the right,
    // cells of glyphSize, separator and colon 0.3 cells wide; `out` holds
    // kVerticesPerGlyph x CountGlyphs(value) vertices. The count written.
    int32_t BuildQuads(const math::Vec2& glyphSize, const math::Vec2& position, int32_t value, ScreenVertex* out,
                       uint32_t colour) const;

    const Image* GetImage() const { return image_.get(); }

    math::Vec2 size{0.02f, 0.03f};
    Coords coords;
    bool timeMode = false;

private:
    // The value's codes from the most significant glyph on; their count.
    int32_t Codes(int32_t value, int32_t* out) const;

    std::unique_ptr<Image> image_;
};

} // namespace vfx
