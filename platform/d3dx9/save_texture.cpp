/*
 * Saves a surface, or the first level of a texture, as an image file. SaveTextureToFile picks the
 * surface and passes it to SaveSurfaceToFile, which reads the pixels, describes the wanted part as
 * a view, encodes it in memory and writes the bytes. The file is touched only after encoding has
 * succeeded.
 */
#include "platform/d3dx9/save_texture.h"

#include <vector>

#include "platform/d3d9/format.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "platform/d3dx9/image_encode.h"
#include "platform/d3dx9/surface_copy.h"
#include "platform/win32/sys_files.h"

namespace d3dx9 {

namespace {

Result WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // No half-written picture stays behind, and nothing but the picture
    // itself is removed.
    return platform::WriteWholeFile(platform::ResolvePath(path), bytes.data(), bytes.size()) ? Result::Ok
                                                                                             : Result::CannotWriteFile;
}

} // namespace

FileFormat SaveFormatFromName(const std::string& name)
{
    // Only A to Z are folded, independent of the locale. The name is compared whole and without a
    // dot: "TGA" gives Tga, while ".tga" and "jpeg" fall through to Png.
    std::string lower = name;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    if (lower == "tga")
        return FileFormat::Tga;
    if (lower == "jpg")
        return FileFormat::Jpg;
    if (lower == "dds")
        return FileFormat::Dds;
    if (lower == "bmp")
        return FileFormat::Bmp;
    return FileFormat::Png;
}

Result SaveSurfaceToFile(d3d9::Device* device, const std::string& path, FileFormat format, d3d9::Surface* surface,
                         const d3d9::Rect* rect)
{
    d3d9::SurfaceDesc desc;
    if (path.empty() || !surface || d3d9::Failed(surface->GetDesc(&desc)))
        return Result::InvalidCall;
    const d3d9::Rect whole{0, 0, int32_t(desc.width), int32_t(desc.height)};
    const d3d9::Rect r = rect ? *rect : whole;
    // Negative left and top are refused first; right and bottom are then above zero, so their
    // casts to unsigned keep the value. Empty rectangles are refused too.
    if (r.left < 0 || r.top < 0 || r.left >= r.right || r.top >= r.bottom || uint32_t(r.right) > desc.width ||
        uint32_t(r.bottom) > desc.height)
        return Result::InvalidCall;
    PixelLevel pixels;
    if (const Result read = ReadSurface(device, surface, &pixels); Failed(read))
        return read;
    ImageView view;
    view.width = uint32_t(r.right - r.left);
    view.height = uint32_t(r.bottom - r.top);
    // The view points into pixels without copying, so the pitch is that of the whole surface and
    // pixels must outlive the encoding. With a surface 256 wide and a rectangle at left 16, top 8,
    // the pitch is 1024 and the view starts at byte (8 * 256 + 16) * 4 = 8256.
    view.pitch = pixels.width * 4;
    view.bgra = pixels.bgra.data() + (size_t(r.top) * pixels.width + size_t(r.left)) * 4;
    view.hasAlpha = d3d9::GetFormatInfo(desc.format).hasAlpha;
    std::vector<uint8_t> bytes;
    if (const Result encoded = EncodeImage(format, view, &bytes); Failed(encoded))
        return encoded;
    return WriteFile(path, bytes);
}

Result SaveTextureToFile(d3d9::Device* device, const std::string& path, FileFormat format,
                         d3d9::BaseTexture* texture)
{
    if (!texture)
        return Result::InvalidCall;
    d3d9::Ref<d3d9::Surface> level;
    // This value stands when the texture is neither of the two types below, which are the only
    // ones the casts fit.
    d3d9::Result r = d3d9::Result::InvalidCall;
    if (texture->GetType() == d3d9::ResourceType::CubeTexture)
        r = static_cast<d3d9::CubeTexture*>(texture)->GetCubeMapSurface(d3d9::CubeFace::PositiveX, 0, level.Out());
    else if (texture->GetType() == d3d9::ResourceType::Texture)
        r = static_cast<d3d9::Texture*>(texture)->GetSurfaceLevel(0, level.Out());
    if (d3d9::Failed(r))
        return FromDevice(r);
    return SaveSurfaceToFile(device, path, format, level.Get(), nullptr);
}

} // namespace d3dx9
