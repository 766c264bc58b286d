/*
 * Builds image files in memory with the test kit's writers and returns their bytes as strings.
 */
#include "tests/engine/render/image_files.h"

#include "tests/support/image_fixtures.h"

namespace image_test {

namespace {

std::string Text(const std::vector<uint8_t>& bytes)
{
    // Built from the iterators, so zero bytes inside the file are kept.
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

std::string MakeImageFile(Kind kind, uint32_t width, uint32_t height)
{
    const testkit::Picture picture = testkit::TestPicture(width, height, kind == Kind::Png);
    testkit::PngOptions opaque;
    opaque.kind = testkit::PngKind::Rgb;
    switch (kind) {
    case Kind::Png: return Text(testkit::MakePng(picture, {}));
    case Kind::PngOpaque: return Text(testkit::MakePng(picture, opaque));
    case Kind::Jpeg: return Text(testkit::MakeJpeg(picture, 90));
    case Kind::Tga: return Text(testkit::MakeTga(picture, {}));
    case Kind::Bmp: return Text(testkit::MakeBmp(picture, {}));
    }
    // Reached only if kind holds a value outside the enumeration; the result is then empty.
    return {};
}

std::string MakeDdsFile(uint32_t width, uint32_t height, uint32_t mipCount, bool cube, const std::string& fourCc,
                        const std::vector<uint8_t>& data)
{
    testkit::DdsHeader header;
    header.width = width;
    header.height = height;
    header.mipCount = mipCount;
    header.cube = cube;
    header.fourCc = fourCc;
    // Without a block format the pixel layout has to be described by flags and an alpha mask;
    // otherwise the header's defaults for these stay.
    if (fourCc.empty()) {
        header.pixelFlags = 0x41;
        header.alpha = 0xFF000000;
    }
    return Text(testkit::MakeDds(header, data));
}

} // namespace image_test
