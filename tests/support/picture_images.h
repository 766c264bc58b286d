#pragma once
// Images of pictures held in memory, for tests that draw through the
// recording renderer: the image has the picture's size and a surface of
// its own that answers its pixels and builds an alpha mask from them, as
// a surface built from an image file does (depth 1). Binding draws nothing.
#include <string>

#include "engine/render/image.h"
#include "engine/render/surface.h"
#include "tests/support/picture.h"

namespace testkit {

class PictureSurface : public Surface {
public:
    // Named as a file of that name would be; nothing is read.
    PictureSurface(const std::string& name, const Picture& picture);

    bool Load() override;
    bool Bind(uint32_t) override { return true; }
    AlphaMask* BuildAlphaMask() override;
    std::vector<uint32_t> GetPixels() override { return picture_.argb; }
    std::vector<float> GetPixelsFloat() override;
    void InitTexture() override {}
    void GetMemoryUsage(uint32_t& total, uint32_t& compressed, uint32_t& uncompressed,
                        uint32_t& palettized) override;

private:
    Picture picture_;
};

class PictureImage : public Image {
public:
    PictureImage(const std::string& name, const Picture& picture);
};

// A width x height picture of one colour.
Picture SolidPicture(uint32_t width, uint32_t height, uint32_t argb);

} // namespace testkit
