/*
 * Gathers quads in one static vertex array and sends them to the renderer in a single draw. The
 * add calls append behind the current count, and the flush draws what has gathered and sets the
 * count back to zero. A caller must therefore flush its own quads before another picture or
 * another caller needs the array.
 */
#include "engine/gameflow/transitions/screen_quads.h"

#include <array>

#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"

namespace gameflow::quads {

namespace {

struct Array {
    std::array<ScreenVertex, kCapacity> vertices;
    uint32_t count = 0;
};

Array& Shared()
{
    static Array array;
    return array;
}

// Asked before building, because the builders write straight into the array and a whole quad has
// to fit.
bool HasRoom() { return Shared().count + Graphics::kQuadVertexCount <= kCapacity; }

} // namespace

bool Add(const math::Vec2& position, const math::Vec2& size, uint32_t colour, const math::Vec2& uvTopLeft,
         const math::Vec2& uvBottomRight)
{
    if (!HasRoom())
        return false;
    Array& array = Shared();
    array.count += Graphics::BuildQuad(position, size, uvTopLeft, uvBottomRight, colour,
                                       array.vertices.data() + array.count);
    return true;
}

bool AddCorners(const math::Vec2 corners[4], uint32_t colour)
{
    if (!HasRoom())
        return false;
    const uint32_t colours[4] = {colour, colour, colour, colour};
    Array& array = Shared();
    array.count += Graphics::BuildQuadFromCorners(corners, nullptr, colours, array.vertices.data() + array.count);
    return true;
}

uint32_t Count() { return Shared().count; }

void Flush(ImageCache* picture)
{
    Array& array = Shared();
    Graphics* graphics = Graphics::Get();
    if (graphics && array.count > 0) {
        if (picture)
            picture->Bind(0);
        else
            graphics->SetTexture(0, nullptr);
        graphics->DrawArray(array.vertices.data(), array.count, kPrimTriangleList);
    }
    // Reset even without a renderer, so undrawn quads do not pile up into a later frame.
    array.count = 0;
}

} // namespace gameflow::quads
