/*
 * Supplies the small textures that fill a program's unused slots. KindOf reduces a store to the
 * traits that tell kinds apart, and SlotFill::For turns such a kind into a GL texture, looking in
 * made_ first and creating one only on a miss. The names in made_ belong to SlotFill until its
 * destructor deletes them.
 */
#include "platform/d3d9/slot_fill.h"

#include <algorithm>

#include "platform/d3d9/fixed_pipeline.h"
#include "platform/d3d9/image_store.h"

namespace d3d9::detail {

namespace {

// n & (n - 1) clears the lowest set bit: 8 & 7 is 0, but 6 & 5 leaves 4. Zero would pass that
// test, so it is ruled out first.
bool PowerOfTwo(uint32_t n) { return n != 0 && (n & (n - 1)) == 0; }

// One block of S3TC holds up to 4 x 4 texels: 8 bytes for DXT1, 16 for the others.
GLsizei BlockBytes(GLenum internalFormat) { return internalFormat == GL_COMPRESSED_RGBA_S3TC_DXT1_EXT ? 8 : 16; }

} // namespace

SlotKind KindOf(const ImageStore* store)
{
    SlotKind kind;
    if (!store)
        return kind;
    const GlFormat& gl = store->Gl();
    const ImageStore::Shape& shape = store->GetShape();
    kind.internalFormat = gl.internalFormat;
    kind.format = gl.format;
    kind.type = gl.type;
    std::copy(std::begin(gl.swizzle), std::end(gl.swizzle), kind.swizzle);
    kind.compressed = gl.compressed;
    kind.potWidth = PowerOfTwo(shape.width);
    kind.potHeight = PowerOfTwo(shape.height);
    kind.mipmapped = shape.levels > 1;
    return kind;
}

SlotFill::~SlotFill()
{
    // Deletion acts on the current GL context, so the one that owns these names must still be
    // current here.
    for (const auto& [kind, name] : made_)
        glDeleteTextures(1, &name);
}

GLuint SlotFill::For(const SlotKind& kind)
{
    if (kind.internalFormat == 0)
        return 0;
    // A hit leaves the GL state alone; only a miss changes the active unit and its binding.
    for (const auto& [made, name] : made_)
        if (made == kind)
            return name;
    // The smallest sides of the kind: 1 (2 with a smaller level) for a power
    // of two, else 3; the texels are never read.
    const auto side = [&kind](bool pot) { return pot ? (kind.mipmapped ? 2 : 1) : 3; };
    const GLsizei width = side(kind.potWidth), height = side(kind.potHeight);
    const GLint levels = kind.mipmapped ? 2 : 1;
    // Enough for a 3 x 3 level of 4-byte pixels (36 bytes) or one compressed block.
    const unsigned char zeros[64] = {};
    GLuint name = 0;
    glGenTextures(1, &name);
    glActiveTexture(FixedPipeline::kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // Without this limit the texture would count as incomplete under a mipmapping filter, as GL
    // expects levels down to 1 x 1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, kind.swizzle);
    for (GLint level = 0; level < levels; ++level) {
        const GLsizei w = std::max(width >> level, 1), h = std::max(height >> level, 1);
        if (kind.compressed)
            glCompressedTexImage2D(GL_TEXTURE_2D, level, kind.internalFormat, w, h, 0, BlockBytes(kind.internalFormat),
                                   zeros);
        else
            glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(kind.internalFormat), w, h, 0, kind.format, kind.type,
                         zeros);
    }
    made_.emplace_back(kind, name);
    return name;
}

} // namespace d3d9::detail
