#pragma once
// Textures and surfaces written to image files. Every format is read back
// as B G R A (blocks decoded, render targets read through the device, so on
// the main thread) and written by the encoders of image_encode.h; formats
// without alpha are written opaque. A texture is saved from its largest
// level, a cube texture from its +X face.
#include <string>

#include "platform/d3d9/types.h"
#include "platform/d3dx9/image_types.h"

namespace d3d9 {
class BaseTexture;
class Device;
class Surface;
} // namespace d3d9

namespace d3dx9 {

// The file format a saving caller names: "tga", "jpg", "dds" or "bmp" in
// any letter case; PNG for anything else.
FileFormat SaveFormatFromName(const std::string& name);

// A null rectangle saves the whole surface. CannotWriteFile when the file
// cannot be written.
Result SaveSurfaceToFile(d3d9::Device* device, const std::string& path, FileFormat format, d3d9::Surface* surface,
                         const d3d9::Rect* rect);
Result SaveTextureToFile(d3d9::Device* device, const std::string& path, FileFormat format,
                         d3d9::BaseTexture* texture);

} // namespace d3dx9
