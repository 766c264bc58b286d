/*
 * Maps each device pixel format to the GL formats, type and swizzle used to store, upload and
 * sample it. GetGlFormat picks the entry, and three small helpers fill in the common shapes:
 * direct layouts, byte formats that need a swizzle, and S3TC blocks.
 */
#include "platform/d3d9/gl_format.h"

namespace d3d9::detail {

namespace {

GlFormat Plain(GLenum internalFormat, GLenum format, GLenum type, bool renderable)
{
    GlFormat f;
    f.internalFormat = internalFormat;
    f.format = format;
    f.type = type;
    f.renderable = renderable;
    return f;
}

// The data is always unsigned bytes, and the result is not renderable unless the caller sets that
// afterwards.
GlFormat Swizzled(GLenum internalFormat, GLenum format, GLint r, GLint g, GLint b, GLint a)
{
    GlFormat f = Plain(internalFormat, format, GL_UNSIGNED_BYTE, false);
    f.swizzle[0] = r;
    f.swizzle[1] = g;
    f.swizzle[2] = b;
    f.swizzle[3] = a;
    return f;
}

// Without S3TC support the texture is plain RGBA8 and takes more memory: a 4 by 4 block grows from
// 8 or 16 bytes to 64.
GlFormat Blocks(GLenum s3tcFormat, bool hasS3tc)
{
    GlFormat f;
    if (hasS3tc) {
        f.internalFormat = s3tcFormat;
        f.compressed = true;
    } else {
        f.internalFormat = GL_RGBA8;
        f.format = GL_BGRA;
        f.type = GL_UNSIGNED_INT_8_8_8_8_REV;
        f.decoded = true;
    }
    return f;
}

} // namespace

GlFormat GetGlFormat(Format format, bool hasS3tc)
{
    switch (format) {
    // The REV types put the first named component in the lowest bits, so 0x80FF4020 reads as blue
    // 0x20, green 0x40, red 0xFF and alpha 0x80.
    case Format::A8R8G8B8: return Plain(GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, true);
    // Formats without alpha get GL forms without alpha, so that blending
    // with the destination's alpha sees 1, as on the device.
    case Format::X8R8G8B8: return Plain(GL_RGB8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, true);
    case Format::R8G8B8: return Plain(GL_RGB8, GL_BGR, GL_UNSIGNED_BYTE, true);
    case Format::R5G6B5: return Plain(GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, true);
    case Format::X1R5G5B5: return Plain(GL_RGB5, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, true);
    case Format::A1R5G5B5: return Plain(GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, true);
    case Format::A4R4G4B4: return Plain(GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, true);
    case Format::A8: {
        // A byte of 0x80 samples as (0, 0, 0, 128/255). Swizzles act on sampling only, so a draw
        // into this texture must put its alpha in red, which alphaOnly signals.
        GlFormat f = Swizzled(GL_R8, GL_RED, GL_ZERO, GL_ZERO, GL_ZERO, GL_RED);
        f.renderable = true;
        f.alphaOnly = true;
        return f;
    }
    case Format::L8: return Swizzled(GL_R8, GL_RED, GL_RED, GL_RED, GL_RED, GL_ONE);
    // The first byte is luminance and the second alpha, hence green feeds alpha.
    case Format::A8L8: return Swizzled(GL_RG8, GL_RG, GL_RED, GL_RED, GL_RED, GL_GREEN);
    case Format::Dxt1: return Blocks(GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, hasS3tc);
    case Format::Dxt3: return Blocks(GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, hasS3tc);
    case Format::Dxt5: return Blocks(GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, hasS3tc);
    case Format::D24S8: return Plain(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, false);
    case Format::D16: return Plain(GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, false);
    case Format::Unknown: break;
    }
    // An unlisted value also ends here, with internalFormat 0, which callers must check before
    // creating a texture.
    return {};
}

} // namespace d3d9::detail
