#pragma once
// Where the first stage chooses among textures by an index, a software
// rasteriser builds its shading code for the program together with what it
// knows of each texture the program may read: the GL form of its pixels,
// whether its sides are powers of two, whether it has smaller levels. A
// batch whose textures are all of one kind, with the program's unused
// slots filled by a small texture of that kind, thus needs the same code as
// every other batch of that kind, whatever its number of textures.
#include <epoxy/gl.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace d3d9::detail {

class ImageStore;

struct SlotKind {
    GLenum internalFormat = 0;  // 0: no texture (the driver's stand-in)
    GLenum format = 0;
    GLint swizzle[4] = {};
    bool compressed = false;
    bool potWidth = false, potHeight = false, mipmapped = false;
    // How the fill's texels go up; the texels a form is uploaded as do not
    // change what is stored (16-bit pixels widened to 32 bits are kept as
    // 32-bit ones), so kinds are compared without it.
    GLenum type = 0;
    bool operator==(const SlotKind& o) const
    {
        return internalFormat == o.internalFormat && format == o.format && std::equal(swizzle, swizzle + 4, o.swizzle) &&
               compressed == o.compressed && potWidth == o.potWidth && potHeight == o.potHeight &&
               mipmapped == o.mipmapped;
    }
};

// The kind of a two-dimensional texture's store; null: no texture.
SlotKind KindOf(const ImageStore* store);

// Small textures, one of each kind asked for, made on first use (main
// thread, GL current) and kept until the pipeline goes.
class SlotFill {
public:
    SlotFill() = default;
    ~SlotFill();
    SlotFill(const SlotFill&) = delete;
    SlotFill& operator=(const SlotFill&) = delete;

    // The GL texture of the kind; 0 for no texture. Made on the upload
    // unit, which it leaves bound there.
    GLuint For(const SlotKind& kind);

private:
    std::vector<std::pair<SlotKind, GLuint>> made_;
};

} // namespace d3d9::detail
