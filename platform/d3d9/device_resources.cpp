// The device's resource creation and its copies between surfaces and
// textures: read-back of render targets, stretch copies and texture updates.
#include "platform/d3d9/buffer_store.h"
#include "platform/d3d9/buffers.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/fixed_pipeline.h"
#include "platform/d3d9/gl_context.h"
#include "platform/d3d9/image_store.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"

namespace d3d9 {

namespace {

// Right and bottom are exclusive, so a rect that ends on the surface's edge passes. On a 64x64
// surface {0,0,64,64} is accepted, {0,0,65,64} reaches outside, and {8,8,8,16} is refused because
// its left is not below its right. Empty and mirrored rects both fail that way.
bool Inside(const Rect& r, uint32_t width, uint32_t height)
{
    return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom &&
           r.right <= static_cast<int32_t>(width) && r.bottom <= static_cast<int32_t>(height);
}

// The window's framebuffer keeps its rows from the bottom: a span of rows
// from the top, as GL counts them there.
void FlipRows(const Surface* s, int32_t* y0, int32_t* y1)
{
    // With a height of 100, rows 10 and 30 become 90 and 70. The pair comes out in descending
    // order, which makes glBlitFramebuffer go through the rows the other way round.
    const int32_t height = static_cast<int32_t>(s->Height());
    *y0 = height - *y0;
    *y1 = height - *y1;
}

Rect Whole(const Surface* s)
{
    return {0, 0, static_cast<int32_t>(s->Width()), static_cast<int32_t>(s->Height())};
}

} // namespace

// Depth-stencil textures, and dynamic ones in the managed pool, are refused before *out is
// touched. After that *out stays null unless the store could be created.
Result Device::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format,
                             Pool pool, Texture** out)
{
    if (!out || (usage & kUsageDepthStencil) || ((usage & kUsageDynamic) && pool == Pool::Managed))
        return Result::InvalidCall;
    *out = nullptr;
    detail::ImageStore::Shape shape{width, height, levels, 1, format, usage, pool, false};
    std::shared_ptr<detail::ImageStore> store;
    const Result r = detail::ImageStore::Create(context_, shape, &store);
    if (Succeeded(r))
        *out = new Texture(std::move(store));
    return r;
}

Result Device::CreateCubeTexture(uint32_t edge, uint32_t levels, uint32_t usage, Format format, Pool pool,
                                 CubeTexture** out)
{
    if (!out || (usage & kUsageDepthStencil) || ((usage & kUsageDynamic) && pool == Pool::Managed))
        return Result::InvalidCall;
    *out = nullptr;
    // A cube is one store with six square faces, so the edge serves as both width and height;
    // CreateTexture asks for a single face instead.
    detail::ImageStore::Shape shape{edge, edge, levels, 6, format, usage, pool, false};
    std::shared_ptr<detail::ImageStore> store;
    const Result r = detail::ImageStore::Create(context_, shape, &store);
    if (Succeeded(r))
        *out = new CubeTexture(std::move(store));
    return r;
}

Result Device::CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool, VertexBuffer** out)
{
    if (!out || length == 0)
        return Result::InvalidCall;
    // Usage, pool and fvf are only kept in the description; the store is made from the length
    // alone.
    VertexBufferDesc desc{length, usage, pool, fvf};
    *out = new VertexBuffer(std::make_shared<detail::BufferStore>(length), desc);
    return Result::Ok;
}

Result Device::CreateIndexBuffer(uint32_t length, uint32_t usage, IndexFormat format, Pool pool, IndexBuffer** out)
{
    if (!out || length == 0)
        return Result::InvalidCall;
    IndexBufferDesc desc{length, usage, pool, format};
    *out = new IndexBuffer(std::make_shared<detail::BufferStore>(length), desc);
    return Result::Ok;
}

Result Device::CreateOffscreenPlainSurface(uint32_t width, uint32_t height, Format format, Pool pool, Surface** out)
{
    if (!out || pool == Pool::Managed)
        return Result::InvalidCall;
    *out = nullptr;
    // A plain surface is a store with one level, one face and no usage flags, so the Surface made
    // below has only zeros to name as its place in it.
    detail::ImageStore::Shape shape{width, height, 1, 1, format, 0, pool, true};
    std::shared_ptr<detail::ImageStore> store;
    const Result r = detail::ImageStore::Create(context_, shape, &store);
    if (Succeeded(r))
        *out = new Surface(std::move(store), 0, 0);
    return r;
}

Result Device::GetRenderTargetData(Surface* renderTarget, Surface* destination)
{
    if (!MainThread("GetRenderTargetData") || !renderTarget || !destination)
        return Result::InvalidCall;
    // Pending draws may still write to the render target, so they go out before its pixels are
    // read.
    SendDraws();
    if (renderTarget->Store() == backBuffer_->Store())
        Resolve();
    // Framebuffer 0 belongs to whichever window is current in the context, so the right one has to
    // be made current before the read.
    if (renderTarget->Store()->InWindow())
        UseWindow();
    return renderTarget->Store()->ReadLevelInto(renderTarget->Face(), renderTarget->Level(), *destination->Store(),
                                                destination->Face(), destination->Level());
}

Result Device::StretchRect(Surface* source, const Rect* sourceRect, Surface* destination,
                           const Rect* destinationRect, TextureFilterType filter)
{
    if (!MainThread("StretchRect") || !source || !destination || !destination->Store()->IsRenderTarget())
        return Result::InvalidCall;
    // A null rect means the whole surface. Each rect is then checked against its own surface and
    // is not clipped: one that reaches outside fails the call.
    const Rect from = sourceRect ? *sourceRect : Whole(source);
    const Rect to = destinationRect ? *destinationRect : Whole(destination);
    if (!Inside(from, source->Width(), source->Height()) || !Inside(to, destination->Width(), destination->Height()))
        return Result::InvalidCall;
    SendDraws();
    // The kept picture is drawn before it is read or copied into; a
    // texture the record reads is drawn with before it changes.
    const bool intoBackBuffer = destination->Store() == backBuffer_->Store();
    if (source->Store() == backBuffer_->Store() || intoBackBuffer)
        Resolve();
    BeforeWriting(destination->Store().get());
    detail::ImageStore& src = *source->Store();
    // A lockable source's scratch copy takes the device's form, the one in
    // which a format without alpha is copied as opaque.
    const detail::GlFormat gl = detail::GetGlFormat(src.GetShape().format, context_->HasS3tc());
    GLuint scratch = 0;
    int32_t sx = from.left, sy = from.top;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, blitFramebuffer_);
    if (src.InWindow()) {
        UseWindow();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    } else if (src.IsRenderTarget()) {
        src.AttachColour(GL_READ_FRAMEBUFFER, source->Face(), source->Level());
    } else {
        // A lockable source goes up through a scratch texture of its own format.
        if (!gl.renderable || gl.compressed || gl.decoded)
            return Result::NotAvailable;
        // Locking comes before the scratch texture is made, so a failed lock leaves no texture to
        // delete. The lock is held until glTexImage2D has taken its copy of the pixels.
        LockedRect locked;
        Result r = source->LockRect(&locked, &from, kLockReadOnly);
        if (Failed(r))
            return r;
        glGenTextures(1, &scratch);
        glActiveTexture(detail::FixedPipeline::kUploadUnit);
        glBindTexture(GL_TEXTURE_2D, scratch);
        // Locked rows are 4-byte aligned rows of the whole level.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Only the rect is uploaded, but its rows lie a whole level's width apart. Five 16-bit
        // pixels, for instance, take 10 bytes padded to 12, which GL works out from a row length
        // of 5 and an alignment of 4. The row length goes back to 0 afterwards, or it would apply
        // to later uploads too.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(source->Width()));
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(gl.internalFormat), from.right - from.left,
                     from.bottom - from.top, 0, gl.format, gl.type, locked.bits);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        source->UnlockRect();
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scratch, 0);
        // The scratch texture holds nothing but the rect, so reading starts at its corner: a
        // source rect of {16,8,48,40} is read from it as 0 to 32 both ways.
        sx = sy = 0;
    }
    int32_t sy0 = sy, sy1 = sy + from.bottom - from.top;
    if (src.InWindow())
        FlipRows(source, &sy0, &sy1);
    // The surface to write is a parameter because check_ can take the same copy as the back
    // buffer. If just one side is the window, one pair of rows runs backwards and the blit turns
    // the picture over; if both are, the two reversals cancel out.
    const auto copyInto = [&](Surface* into) {
        int32_t dy0 = to.top, dy1 = to.bottom;
        if (into->Store()->InWindow()) {
            UseWindow();
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        } else {
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer_);
            into->Store()->AttachColour(GL_DRAW_FRAMEBUFFER, into->Face(), into->Level());
        }
        if (into->Store()->InWindow())
            FlipRows(into, &dy0, &dy1);
        // A scissor left on from an earlier draw would cut the blit off. ApplyScissor sets the
        // test again each time it runs, so nothing has to be marked for it.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        into->Store()->Touch();
        glBlitFramebuffer(sx, sy0, sx + from.right - from.left, sy1, to.left, dy0, to.right, dy1,
                          GL_COLOR_BUFFER_BIT, filter == TextureFilterType::Linear ? GL_LINEAR : GL_NEAREST);
    };
    SignUnknownWrite();
    copyInto(destination);
    // check_ takes the copy as well, so that it receives what the back buffer receives. This has
    // to happen before the scratch texture is deleted, since that may be what is being read.
    if (intoBackBuffer) {
        if (check_)
            copyInto(check_);
        BackBufferOverwritten();
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (scratch)
        glDeleteTextures(1, &scratch);
    // The copy may have changed the colour attachment of drawFramebuffer_ and has opened the
    // colour mask. Both flags make BindTarget and ApplyGlState put the device's own settings back.
    targetDirty_ = glStateDirty_ = true;
    return Result::Ok;
}

Result Device::UpdateTexture(BaseTexture* source, BaseTexture* destination)
{
    if (!source || !destination)
        return Result::InvalidCall;
    detail::ImageStore& src = *source->Store();
    detail::ImageStore& dst = *destination->Store();
    const auto& s = src.GetShape();
    const auto& d = dst.GetShape();
    if (s.pool != Pool::SystemMem || d.pool != Pool::Default || s.format != d.format || s.faces != d.faces ||
        s.levels < d.levels)
        return Result::InvalidCall;
    // Extra levels at the top of the source are skipped: the sizes line up
    // from the smallest level.
    const uint32_t skip = s.levels - d.levels;
    SignUnknownWrite();
    for (uint32_t face = 0; face < d.faces; ++face) {
        for (uint32_t level = 0; level < d.levels; ++level) {
            // With a 256-pixel source of 9 levels and a 128-pixel destination of 8, skip is 1, so
            // destination level 0 takes source level 1, which is also 128 wide. A failure ends the
            // loop, and levels copied before it stay changed.
            const Result r = dst.CopyLevelFrom(face, level, src, face, level + skip);
            if (Failed(r))
                return r;
        }
    }
    return Result::Ok;
}

} // namespace d3d9
