/*
 * Builds image files in memory for texture tests by setting up the options of the shared test
 * kit's writers. One function draws the kit's test picture and encodes it as the kind asked for,
 * and the other wraps pixel data supplied by the caller in a DDS header.
 */
#include "tests/platform/d3dx9/texture_fixtures.h"

#include "tests/support/image_fixtures.h"

namespace texture_test {

std::vector<uint8_t> MakeFile(Kind kind, uint32_t width, uint32_t height)
{
    // Decides both whether the picture has transparency and the TGA depth, so the two cannot
    // disagree.
    const bool alpha = kind == Kind::PngAlpha || kind == Kind::Tga32;
    const testkit::Picture picture = testkit::TestPicture(width, height, alpha);
    testkit::PngOptions opaque;
    opaque.kind = testkit::PngKind::Rgb;
    testkit::TgaOptions tga;
    tga.depth = alpha ? 32 : 24;
    switch (kind) {
    case Kind::PngAlpha: return testkit::MakePng(picture, {});
    case Kind::PngOpaque: return testkit::MakePng(picture, opaque);
    case Kind::Jpeg: return testkit::MakeJpeg(picture, 90);
    case Kind::Tga24:
    case Kind::Tga32: return testkit::MakeTga(picture, tga);
    case Kind::Bmp24: return testkit::MakeBmp(picture, {});
    }
    // Reached only by a value outside the enumeration.
    return {};
}

std::vector<uint8_t> MakeDdsFile(uint32_t width, uint32_t height, uint32_t mipCount, bool cube,
                                 const std::string& fourCc, const std::vector<uint8_t>& data)
{
    testkit::DdsHeader header;
    header.width = width;
    header.height = height;
    header.mipCount = mipCount;
    header.cube = cube;
    header.fourCc = fourCc;
    if (fourCc.empty()) {
        header.pixelFlags = 0x41;
        header.alpha = 0xFF000000;
    }
    return testkit::MakeDds(header, data);
}

} // namespace texture_test
