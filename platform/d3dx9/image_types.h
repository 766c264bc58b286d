#pragma once
// What the image readers hand back and the writers take. Decoded pixels are
// always 4 bytes a pixel in the order B, G, R, A: the memory layout of
// A8R8G8B8, so that a level copies straight into such a texture.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/d3d9/types.h"
#include "platform/d3dx9/result_codes.h"

namespace d3dx9 {

enum class FileFormat : uint32_t { Bmp, Jpg, Tga, Png, Dds };

// Images beyond these are refused before any pixel memory is taken. The
// pixel count covers every face and level together.
constexpr uint32_t kMaxImageSide = 16384;
constexpr uint64_t kMaxImagePixels = uint64_t(1) << 26;

// What a file says about itself.
struct ImageInfo {
    uint32_t width = 0, height = 0;
    uint32_t depth = 0;      // 1 for flat images and cube maps
    uint32_t mipLevels = 0;  // levels the file holds
    // The form of the file's pixels: A8R8G8B8 where they carry alpha,
    // X8R8G8B8 for opaque colour, R8G8B8 for 24-bit TGA and BMP, L8 for
    // grey TGA, the stored format for DDS. Palettes count as the colours
    // they hold.
    d3d9::Format format = d3d9::Format::Unknown;
    d3d9::ResourceType resourceType = d3d9::ResourceType::Texture;
    FileFormat fileFormat = FileFormat::Bmp;
};

// One level of one face, rows packed from the top, B G R A.
struct PixelLevel {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> bgra;
};

struct DecodedImage {
    ImageInfo info;
    uint32_t faces = 0;   // 1, or 6 for a cube map (+X, -X, +Y, -Y, +Z, -Z)
    uint32_t levels = 0;  // decoded levels per face, largest first
    std::vector<PixelLevel> surfaces;  // face by face

    const PixelLevel& At(uint32_t face, uint32_t level) const { return surfaces[face * levels + level]; }
    PixelLevel& At(uint32_t face, uint32_t level) { return surfaces[face * levels + level]; }

    // Replaces the surfaces by faces x levels zeroed ones, each level half
    // the size of the one before (at least 1); `info` is left alone.
    // NotAvailable beyond the limits above, OutOfMemory when the memory is
    // not there.
    Result Allocate(uint32_t faceCount, uint32_t levelCount, uint32_t width, uint32_t height);
    void Clear();
};

// Pixels to encode: B G R A, rows `pitch` bytes apart. Without alpha the
// fourth byte is ignored and writers store opaque forms.
struct ImageView {
    const uint8_t* bgra = nullptr;
    uint32_t width = 0, height = 0, pitch = 0;
    bool hasAlpha = true;

    const uint8_t* Row(uint32_t y) const { return bgra + size_t(y) * pitch; }
};

// InvalidData for a zero side, NotAvailable for one beyond the limits.
Result CheckImageSize(uint32_t width, uint32_t height);
// InvalidCall for a view without pixels, with a zero side or a pitch below
// the row size; NotAvailable beyond the limits.
Result CheckView(const ImageView& view);

// A library-backed decoder's one pass: it fills `info` from the header and,
// when `pixels` is given, the picture too.
using DecodePass = Result (*)(const uint8_t* bytes, size_t size, ImageInfo* info, DecodedImage* pixels);
// The header only, when the signature matched; `out` is empty on failure.
Result ReadInfoWith(DecodePass pass, bool signatureMatches, const uint8_t* bytes, size_t size, ImageInfo* out);
// The whole picture, when the signature matched; `out` is empty on failure.
Result DecodeWith(DecodePass pass, bool signatureMatches, const uint8_t* bytes, size_t size, DecodedImage* out);

} // namespace d3dx9
