#pragma once
// How each pixel format lives in OpenGL: the internal format, the
// format/type pair that matches its memory layout for uploads and reads, and
// the swizzle that makes it sample as the device format does.
#include <epoxy/gl.h>

#include "platform/d3d9/types.h"

namespace d3d9::detail {

struct GlFormat {
    GLenum internalFormat = 0;  // 0: no GL form
    GLenum format = 0;
    GLenum type = 0;
    GLint swizzle[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
    bool compressed = false;    // uploaded as S3TC blocks
    bool decoded = false;       // blocks decoded to B G R A bytes before upload
    bool renderable = false;
    bool alphaOnly = false;     // alpha kept in the red channel
    bool opaqueFill = false;    // 32-bit pixels go up with their top byte as 255
};

GlFormat GetGlFormat(Format format, bool hasS3tc);

} // namespace d3d9::detail
