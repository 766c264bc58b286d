/*
 * Keeps the pixels of a texture, cube or render target as a grid of faces and levels, and carries
 * them between system memory and a GL texture. Writes come in through Lock and Unlock, AdoptLevel
 * or CopyLevelFrom; each grows a level's dirty rectangle, and QueueUpload then syncs at once on
 * the main thread or queues the store with the context. SyncToGpu sends what is dirty, or makes
 * the whole texture the first time, and Texture runs it on demand before handing out the GL name.
 * A mutex guards the levels' bytes, dirty areas and lock flags; it is not recursive, so it is
 * released before anything that syncs. ReadLevelInto goes the other way, from a render target or
 * the window into another store's system copy.
 */
#include "platform/d3d9/image_store.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/d3d9/dxt.h"
#include "platform/d3d9/fixed_pipeline.h"
#include "platform/d3d9/format.h"
#include "platform/d3d9/rects.h"
#include "platform/d3d9/report.h"

namespace d3d9::detail {

namespace {

// Rows of a level as the system copy holds them: 4-byte aligned, one level
// width long.
void SetUnpackRows(uint32_t width, int32_t skipPixels, int32_t skipRows)
{
    // With alignment 4, GL rounds each row up to a multiple of four bytes: 5 pixels of 2 bytes
    // take 10 bytes and the next row starts at 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(width));
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, skipPixels);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, skipRows);
}

// One counter for all stores, so two changes never share a number, even in different stores.
std::atomic<uint64_t> versions{0};

// Puts back the defaults that other uploads count on. The alignment needs no reset, since 4 is
// GL's own default.
void ResetUnpackRows()
{
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
}

// The GL form a store's pixels take. A sampled A4R4G4B4 texture is held
// with 8 bits a channel, which GL fills exactly (v * 17) from the 4-bit
// rows on upload, and a sampled X8R8G8B8 one with an alpha of 255 written
// in place of its unused byte: a software rasteriser builds a shading
// routine for each combination of the formats a draw samples, and pictures
// of these formats share the first stage's slots with A8R8G8B8 ones in
// every order, each order a routine of its own, built in the middle of a
// frame; held as A8R8G8B8 is, they join its batches. A render target keeps
// its own form, so that what is drawn into it is rounded as it always was
// and blending reads its alpha as 1.
GlFormat StoredForm(const ImageStore::Shape& shape, bool hasS3tc)
{
    GlFormat f = GetGlFormat(shape.format, hasS3tc);
    if (shape.usage & kUsageRenderTarget)
        return f;
    if (shape.format == Format::A4R4G4B4)
        f.internalFormat = GL_RGBA8;
    if (shape.format == Format::X8R8G8B8) {
        f.internalFormat = GL_RGBA8;
        // Makes UploadLevel go through UploadOpaque, which sets the alpha on the way up.
        f.opaqueFill = true;
    }
    return f;
}

// Texels of a strip that an X8R8G8B8 level goes up in: small enough to
// stay in the cache between being filled and read.
constexpr uint32_t kStripTexels = 64u << 10;

// Copies `rows` rows of `width` 32-bit pixels with the top byte as 255;
// four at a time, which the compiler turns into one vector operation.
void CopyOpaque(const uint8_t* from, size_t fromPitch, uint32_t width, uint32_t rows, uint32_t* to)
{
    // The source steps by its pitch while the target is packed, one row right after another.
    for (uint32_t y = 0; y < rows; ++y, from += fromPitch, to += width) {
        uint32_t x = 0;
        for (; x + 4 <= width; x += 4) {
            uint32_t four[4];
            // Copied by memcpy because the source is a plain byte pointer, which need not be
            // aligned for 32-bit reads.
            std::memcpy(four, from + size_t(x) * 4, sizeof four);
            for (uint32_t& pixel : four)
                pixel |= 0xFF000000u;
            std::memcpy(to + x, four, sizeof four);
        }
        // The pixels left over when the width is no multiple of four: of 10, two rounds above take
        // 8 and this loop the last 2.
        for (; x < width; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, from + size_t(x) * 4, 4);
            to[x] = pixel | 0xFF000000u;
        }
    }
}

} // namespace

ImageStore::ImageStore(const std::shared_ptr<GlContext>& context, const Shape& shape)
    : context_(context), shape_(shape), gl_(StoredForm(shape, context->HasS3tc())), inWindow_(shape.window)
{
}

// Checks the request and lays out the levels, without making a GL texture. On failure `out` stays
// null: InvalidCall for a shape that breaks the rules, NotAvailable for a format that cannot be
// held or drawn into.
Result ImageStore::Create(const std::shared_ptr<GlContext>& context, const Shape& requested,
                          std::shared_ptr<ImageStore>* out)
{
    *out = nullptr;
    Shape shape = requested;
    const FormatInfo info = GetFormatInfo(shape.format);
    if (shape.width == 0 || shape.height == 0 || (shape.faces != 1 && shape.faces != 6))
        return Result::InvalidCall;
    if (shape.faces == 6 && shape.width != shape.height)
        return Result::InvalidCall;
    if (shape.width > context->MaxTextureSize() || shape.height > context->MaxTextureSize())
        return Result::InvalidCall;
    if ((info.bytesPerPixel == 0 && info.blockBytes == 0) || info.depthStencil)
        return Result::NotAvailable;
    const uint32_t chain = FullChainLevels(shape.width, shape.height);
    // Zero asks for the full chain, down to 1x1: a 256x64 texture gets 9 levels. It is settled
    // before the store is built, so the store's own level count is never 0.
    if (shape.levels == 0)
        shape.levels = chain;
    if (shape.levels > chain)
        return Result::InvalidCall;

    std::shared_ptr<ImageStore> store(new ImageStore(context, shape));
    // A store that stands for the window must be a render target of one level and one face; it
    // then has to pass the render target checks below as well.
    if (shape.window && (!store->IsRenderTarget() || shape.levels != 1 || shape.faces != 1))
        return Result::InvalidCall;
    if (store->IsRenderTarget()) {
        if (shape.pool != Pool::Default || shape.offscreenPlain)
            return Result::InvalidCall;
        if (!store->gl_.renderable)
            return Result::NotAvailable;
    } else if (store->LivesOnGpu() && store->gl_.internalFormat == 0) {
        return Result::NotAvailable;
    }

    store->levels_.resize(shape.faces * shape.levels);
    for (uint32_t face = 0; face < shape.faces; ++face) {
        for (uint32_t level = 0; level < shape.levels; ++level) {
            Level& l = store->At(face, level);
            l.width = LevelSize(shape.width, level);
            l.height = LevelSize(shape.height, level);
            // For block formats a row here is a row of 4x4 blocks, as Lock's offset assumes: a
            // level 64 texels high has 16 rows.
            l.pitch = RowPitch(shape.format, l.width);
            l.rows = RowCount(shape.format, l.height);
        }
    }
    // Made on any thread; the GL texture waits for the first unlock or the
    // first use (drawn with, bound or read), so that its storage is made
    // with the pixels in one call: the driver clears new storage, which
    // costs the time of a full fill for pixels about to be written over.
    *out = std::move(store);
    return Result::Ok;
}

// Returns a level's system copy, allocating it on first need. It is null when the store keeps no
// such copy or when memory runs out, so callers must check. Call it with lock_ held, as it may
// replace l.bytes.
uint8_t* ImageStore::Bytes(Level& l)
{
    if (!l.bytes.data() && HasSystemCopy())
        l.bytes.Allocate(static_cast<size_t>(l.pitch) * l.rows);
    return l.bytes.data();
}

ImageStore::~ImageStore()
{
    // The context may have been handed this raw pointer by QueueSync, so it has to drop it before
    // the object goes.
    context_->Forget(this);
    if (texture_) {
        context_->DeleteTexture(texture_);
        context_->AddTextureBytes(-gpuBytes_);
    }
}

// Adding 1 makes the first version 1, so 0 is never handed out. Relaxed order is enough: the
// numbers need only differ, and they do not publish other data.
uint64_t ImageStore::NewVersion() { return versions.fetch_add(1, std::memory_order_relaxed) + 1; }

// Moves the store from the window to a texture of its own. Texture() is called for its effect,
// making the storage right away when on the main thread; the storage starts without defined
// contents, since nothing is copied from the window.
void ImageStore::LeaveWindow()
{
    inWindow_ = false;
    Touch();
    Texture();
}

// Makes the window hold the pixels from here on, and gives up the texture together with whatever
// was drawn in it.
void ImageStore::EnterWindow()
{
    inWindow_ = true;
    Touch();
    if (texture_) {
        context_->DeleteTexture(texture_);
        context_->AddTextureBytes(-gpuBytes_);
        texture_ = 0;
        // AllocateTexture adds to this count rather than setting it, so a stale value would be
        // counted twice after a later LeaveWindow.
        gpuBytes_ = 0;
    }
}

uint32_t ImageStore::LevelWidth(uint32_t level) const { return LevelSize(shape_.width, level); }
uint32_t ImageStore::LevelHeight(uint32_t level) const { return LevelSize(shape_.height, level); }

SurfaceDesc ImageStore::Describe(uint32_t level, ResourceType type) const
{
    SurfaceDesc d;
    d.format = shape_.format;
    d.type = type;
    d.usage = shape_.usage;
    d.pool = shape_.pool;
    d.width = LevelWidth(level);
    d.height = LevelHeight(level);
    return d;
}

// Opens a level, or a part of it, for the caller to read or write directly. The mutex is held just
// for this call; afterwards the level's `locked` flag keeps out a second Lock and AdoptLevel, so
// the returned pointer stays good until Unlock. A failed call leaves the level unlocked.
Result ImageStore::Lock(uint32_t face, uint32_t level, const Rect* rect, uint32_t flags, LockedRect* out)
{
    if (!out || !ValidLevel(face, level) || !HasSystemCopy())
        return Result::InvalidCall;
    std::lock_guard<std::mutex> hold(lock_);
    Level& l = At(face, level);
    if (l.locked)
        return Result::InvalidCall;
    Rect r{0, 0, static_cast<int32_t>(l.width), static_cast<int32_t>(l.height)};
    if (rect) {
        if (rect->left < 0 || rect->top < 0 || rect->right > r.right || rect->bottom > r.bottom ||
            IsEmptyRect(*rect))
            return Result::InvalidCall;
        r = *rect;
    }
    uint8_t* bytes = Bytes(l);
    if (!bytes)
        return Result::OutOfMemory;
    const FormatInfo info = GetFormatInfo(shape_.format);
    size_t offset = 0;
    if (info.blockBytes) {
        // Memory can be addressed only at whole blocks, so the corner must lie on one. With 8-byte
        // blocks, left 8 and top 4 give one pitch plus 2 * 8 = 16 bytes.
        if (r.left % 4 || r.top % 4)
            return Result::InvalidCall;
        offset = static_cast<size_t>(r.top / 4) * l.pitch + static_cast<size_t>(r.left / 4) * info.blockBytes;
    } else {
        offset = static_cast<size_t>(r.top) * l.pitch + static_cast<size_t>(r.left) * info.bytesPerPixel;
    }
    l.locked = true;
    // Kept for Unlock, which gets neither the flags nor the rectangle from its caller.
    l.lockFlags = flags;
    l.lockRect = r;
    out->pitch = static_cast<int32_t>(l.pitch);
    out->bits = bytes + offset;
    return Result::Ok;
}

Result ImageStore::Unlock(uint32_t face, uint32_t level)
{
    if (!ValidLevel(face, level))
        return Result::InvalidCall;
    bool changed = false;
    {
        std::lock_guard<std::mutex> hold(lock_);
        Level& l = At(face, level);
        if (!l.locked)
            return Result::InvalidCall;
        l.locked = false;
        // A read-only lock changed nothing, and with kLockNoDirtyUpdate the caller names the
        // changed area itself through AddDirtyRect; neither starts an upload.
        if (!(l.lockFlags & (kLockReadOnly | kLockNoDirtyUpdate))) {
            MarkDirty(l, l.lockRect);
            changed = true;
        }
    }
    // Must wait until the mutex is released: on the main thread this runs SyncToGpu, which takes
    // it again and would deadlock.
    if (changed)
        QueueUpload();
    return Result::Ok;
}

// Marks an area, given in level 0 texels, as changed on every level of one face; without a
// rectangle, the whole of each level.
Result ImageStore::AddDirtyRect(uint32_t face, const Rect* rect)
{
    if (face >= shape_.faces || !HasSystemCopy())
        return Result::InvalidCall;
    {
        std::lock_guard<std::mutex> hold(lock_);
        for (uint32_t level = 0; level < shape_.levels; ++level) {
            Level& l = At(face, level);
            Rect r{0, 0, static_cast<int32_t>(l.width), static_cast<int32_t>(l.height)};
            if (rect) {
                // The same area on a smaller level, rounded outwards.
                const int32_t shift = static_cast<int32_t>(level);
                // Left and top round down, right and bottom up. Columns 5 to 9 become 2 to 5 on
                // level 1 and 1 to 3 on level 2, so a texel touched in part is still included.
                r.left = std::max(0, rect->left >> shift);
                r.top = std::max(0, rect->top >> shift);
                r.right = std::min(r.right, (rect->right + (1 << shift) - 1) >> shift);
                r.bottom = std::min(r.bottom, (rect->bottom + (1 << shift) - 1) >> shift);
            }
            MarkDirty(l, r);
        }
    }
    QueueUpload();
    return Result::Ok;
}

// Takes over a ready buffer as a level's system copy instead of copying it in. The buffer must be
// exactly pitch times rows long, since uploads and locks compute offsets from those; when the call
// is refused, the caller still has its buffer.
Result ImageStore::AdoptLevel(uint32_t face, uint32_t level, ZeroedBytes&& bytes)
{
    if (!ValidLevel(face, level) || !HasSystemCopy())
        return Result::InvalidCall;
    {
        std::lock_guard<std::mutex> hold(lock_);
        Level& l = At(face, level);
        if (l.locked || !bytes.data() || bytes.size() != static_cast<size_t>(l.pitch) * l.rows)
            return Result::InvalidCall;
        l.bytes = std::move(bytes);
        MarkDirty(l, Rect{0, 0, static_cast<int32_t>(l.width), static_cast<int32_t>(l.height)});
    }
    QueueUpload();
    return Result::Ok;
}

// Grows the one dirty rectangle of a level; call with lock_ held. Two small changes in opposite
// corners therefore send the whole area between them. An empty rectangle changes neither the area
// nor the version.
void ImageStore::MarkDirty(Level& l, const Rect& r)
{
    if (IsEmptyRect(r))
        return;
    l.dirty = UnionRects(l.dirty, r);
    Touch();
}

// GL may be called on the main thread alone, so other threads leave the store with the context for
// later. Call it without lock_, which SyncToGpu takes.
void ImageStore::QueueUpload()
{
    if (!LivesOnGpu())
        return;
    if (context_->OnMainThread())
        SyncToGpu();
    else
        context_->QueueSync(this);
}

// Copies a whole level between stores of the same format and size. Equal format and size mean
// equal row layout, so a single memcpy will do. The source must not be locked already, which also
// refuses copying a level onto itself.
Result ImageStore::CopyLevelFrom(uint32_t face, uint32_t level, ImageStore& source, uint32_t sourceFace,
                                 uint32_t sourceLevel)
{
    if (!ValidLevel(face, level) || !source.ValidLevel(sourceFace, sourceLevel) || !source.HasSystemCopy() ||
        source.shape_.format != shape_.format || source.LevelWidth(sourceLevel) != LevelWidth(level) ||
        source.LevelHeight(sourceLevel) != LevelHeight(level))
        return Result::InvalidCall;
    LockedRect from;
    Result r = source.Lock(sourceFace, sourceLevel, nullptr, kLockReadOnly, &from);
    if (Failed(r))
        return r;
    const Level& l = At(face, level);
    const size_t bytes = static_cast<size_t>(l.pitch) * l.rows;
    if (HasSystemCopy()) {
        LockedRect to;
        r = Lock(face, level, nullptr, 0, &to);
        if (Succeeded(r)) {
            std::memcpy(to.bits, from.bits, bytes);
            // Marks the level dirty and starts its upload, as for any other write.
            Unlock(face, level);
        }
    } else if (!context_->OnMainThread()) {
        r = Result::InvalidCall;
    } else {
        // A render target: straight into its GL texture.
        context_->SendDrawsUsing(this);
        // The order matters: pending draws that use the old pixels go out first, and the texture
        // must exist before glTexSubImage2D can write into it.
        Touch();
        Texture();
        glActiveTexture(FixedPipeline::kUploadUnit);
        glBindTexture(Target(), texture_);
        SetUnpackRows(l.width, 0, 0);
        glTexSubImage2D(FaceTarget(face), static_cast<GLint>(level), 0, 0, static_cast<GLsizei>(l.width),
                        static_cast<GLsizei>(l.height), gl_.format, gl_.type, from.bits);
        ResetUnpackRows();
    }
    source.Unlock(sourceFace, sourceLevel);
    return r;
}

// Reads a render target's level back into another store's system copy, of the same format and
// size. It works on the main thread only and waits for the GPU, as glReadPixels into memory does.
Result ImageStore::ReadLevelInto(uint32_t face, uint32_t level, ImageStore& target, uint32_t targetFace,
                                 uint32_t targetLevel)
{
    if (!IsRenderTarget() || !context_->OnMainThread() || !ValidLevel(face, level) ||
        !target.ValidLevel(targetFace, targetLevel) || !target.HasSystemCopy() ||
        target.shape_.format != shape_.format || target.LevelWidth(targetLevel) != LevelWidth(level) ||
        target.LevelHeight(targetLevel) != LevelHeight(level))
        return Result::InvalidCall;
    // Makes the texture before the target is locked, so that this failure leaves no lock behind.
    if (!inWindow_ && !Texture())
        return Result::DriverInternalError;
    LockedRect to;
    // Locked without flags, so the Unlock at the end marks the target's level dirty and its own
    // texture follows.
    Result r = target.Lock(targetFace, targetLevel, nullptr, 0, &to);
    if (Failed(r))
        return r;
    GLuint fbo = 0;
    if (!inWindow_) {
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
        AttachColour(GL_READ_FRAMEBUFFER, face, level);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(LevelWidth(level)));
    glReadPixels(0, 0, static_cast<GLsizei>(LevelWidth(level)), static_cast<GLsizei>(LevelHeight(level)),
                 gl_.format, gl_.type, to.bits);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // In the window's case the name is 0, which GL ignores here.
    glDeleteFramebuffers(1, &fbo);
    if (inWindow_) {
        // The window keeps its rows from the bottom.
        uint8_t* bytes = static_cast<uint8_t*>(to.bits);
        // Swaps rows from both ends towards the middle: of 5 rows, 0 with 4 and 1 with 3, while
        // row 2 stays.
        for (uint32_t top = 0, bottom = LevelHeight(level) - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(bytes + size_t(top) * to.pitch, bytes + size_t(top + 1) * to.pitch,
                             bytes + size_t(bottom) * to.pitch);
    }
    if (shape_.format == Format::X8R8G8B8) {
        // The unused byte reads as opaque, as a saved picture expects.
        for (uint32_t y = 0; y < LevelHeight(level); ++y) {
            uint8_t* row = static_cast<uint8_t*>(to.bits) + static_cast<size_t>(y) * to.pitch;
            for (uint32_t x = 0; x < LevelWidth(level); ++x)
                row[x * 4 + 3] = 0xFF;
        }
    }
    target.Unlock(targetFace, targetLevel);
    return r;
}

// Gives the GL name with pending changes sent up, making the texture if there is none. It returns
// 0 off the main thread or for a store that does not live on the GPU. Do not call it with lock_
// held, since IsSynced takes it.
GLuint ImageStore::Texture()
{
    if (!LivesOnGpu() || !context_->OnMainThread())
        return 0;
    if (!texture_ || !IsSynced())
        SyncToGpu();
    return texture_;
}

void ImageStore::AttachColour(GLenum binding, uint32_t face, uint32_t level)
{
    glFramebufferTexture2D(binding, GL_COLOR_ATTACHMENT0, FaceTarget(face), Texture(), static_cast<GLint>(level));
}

// Tells only that no level has a dirty area. It can be true before any texture exists, which is
// why Texture tests for that separately.
bool ImageStore::IsSynced() const
{
    std::lock_guard<std::mutex> hold(lock_);
    for (const Level& l : levels_)
        if (!IsEmptyRect(l.dirty))
            return false;
    return true;
}

// Gives the box of texels that can be seen, judged by alpha over all levels together. It answers
// false for cubes, for formats other than A8R8G8B8 and A8, and while a level is locked, when its
// bytes may be changing.
bool ImageStore::SeenUv(UvBox* out)
{
    const bool a8 = shape_.format == Format::A8;
    if ((shape_.format != Format::A8R8G8B8 && !a8) || !HasSystemCopy() || IsCube())
        return false;
    std::lock_guard<std::mutex> hold(lock_);
    for (const Level& l : levels_)
        if (l.locked)
            return false;
    const uint64_t version = Version();
    // The scan reads every texel, so its result is kept until the version moves on.
    if (seenVersion_ != version) {
        seen_ = {};
        // Alpha is the only byte of A8, the last of A8R8G8B8 (B G R A); a
        // level without its copy yet is all zero, nothing of it seen.
        for (const Level& l : levels_)
            if (l.bytes.data())
                AddSeenTexels(l.bytes.data(), l.pitch, l.width, l.height, a8 ? 1 : 4, a8 ? 0 : 3, seen_);
        seenVersion_ = version;
    }
    *out = seen_;
    return true;
}

// Brings the GL texture up to date with the system copies. IsSynced and the sending of draws come
// before the mutex is taken, as IsSynced takes it too.
void ImageStore::SyncToGpu()
{
    if (!LivesOnGpu() || !context_->OnMainThread())
        return;
    // Draws still pending were made with the pixels the GPU has now.
    if (texture_ && !IsSynced())
        context_->SendDrawsUsing(this);
    std::lock_guard<std::mutex> hold(lock_);
    if (!texture_) {
        // Sends every level whole and clears its dirty area, so nothing is left for the loop
        // below.
        AllocateTexture();
        return;
    }
    glActiveTexture(FixedPipeline::kUploadUnit);
    glBindTexture(Target(), texture_);
    for (uint32_t face = 0; face < shape_.faces; ++face) {
        for (uint32_t level = 0; level < shape_.levels; ++level) {
            Level& l = At(face, level);
            // A locked level may be half written; it keeps its dirty area and goes up in a later
            // sync.
            if (l.locked || IsEmptyRect(l.dirty))
                continue;
            UploadLevel(face, level, l, false);
            // Cleared only after the upload, which reads the area from here.
            l.dirty = {};
        }
    }
}

// Makes the GL texture with storage for every level, filled from the system copies where it is no
// render target. Runs on the main thread with lock_ held.
void ImageStore::AllocateTexture()
{
    // Each call takes one old error away, so that the check at the end speaks of this texture
    // alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenTextures(1, &texture_);
    glActiveTexture(FixedPipeline::kUploadUnit);
    glBindTexture(Target(), texture_);
    glTexParameteri(Target(), GL_TEXTURE_BASE_LEVEL, 0);
    // GL otherwise expects a chain down to 1x1, and a shorter one would count as incomplete under
    // mipmapped filters.
    glTexParameteri(Target(), GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(shape_.levels - 1));
    glTexParameteriv(Target(), GL_TEXTURE_SWIZZLE_RGBA, gl_.swizzle);
    for (uint32_t face = 0; face < shape_.faces; ++face) {
        for (uint32_t level = 0; level < shape_.levels; ++level) {
            Level& l = At(face, level);
            UploadLevel(face, level, l, true);
            l.dirty = {};
            // Counts what GL holds, not the system copy: a 64x64 A4R4G4B4 level kept as RGBA8 is
            // 16384 bytes, though its rows here take 8192.
            const bool fourBytes = gl_.decoded || gl_.internalFormat == GL_RGBA8;
            gpuBytes_ += fourBytes ? int64_t(l.width) * l.height * 4 : int64_t(l.pitch) * l.rows;
        }
    }
    context_->AddTextureBytes(gpuBytes_);
    // The failure is only reported; the name stays in texture_, so the allocation is not tried
    // again at each use.
    if (glGetError() != GL_NO_ERROR)
        Report(Severity::Error, "the driver refused a texture of " + std::to_string(shape_.width) + "x" +
                                    std::to_string(shape_.height));
}

// Sends one level to the texture bound on the active unit, with lock_ held. With `whole` it
// creates the level's storage; without, it writes into storage that must already exist.
void ImageStore::UploadLevel(uint32_t face, uint32_t level, Level& l, bool whole)
{
    const GLenum target = FaceTarget(face);
    const GLint lv = static_cast<GLint>(level);
    const GLsizei w = static_cast<GLsizei>(l.width), h = static_cast<GLsizei>(l.height);
    if (IsRenderTarget()) {
        glTexImage2D(target, lv, static_cast<GLint>(gl_.internalFormat), w, h, 0, gl_.format, gl_.type, nullptr);
        return;
    }
    // A level never written gets its zeroed copy here, so its texels go up as zero rather than
    // undefined.
    const uint8_t* bytes = Bytes(l);
    if (!bytes) {
        Report(Severity::Error, "no memory for a texture level of " + std::to_string(l.width) + "x" +
                                    std::to_string(l.height));
        return;
    }
    // Compressed and decoded levels go up entire even for a small change; the dirty area decides
    // only whether they go.
    if (gl_.compressed) {
        const GLsizei size = static_cast<GLsizei>(l.bytes.size());
        if (whole)
            glCompressedTexImage2D(target, lv, gl_.internalFormat, w, h, 0, size, bytes);
        else
            glCompressedTexSubImage2D(target, lv, 0, 0, w, h, gl_.internalFormat, size, bytes);
        return;
    }
    if (gl_.decoded) {
        std::vector<uint8_t> pixels(static_cast<size_t>(l.width) * l.height * 4);
        DecodeBlocks(shape_.format, bytes, l.width, l.height, l.pitch, pixels.data(), l.width * 4);
        SetUnpackRows(l.width, 0, 0);
        if (whole)
            glTexImage2D(target, lv, static_cast<GLint>(gl_.internalFormat), w, h, 0, gl_.format, gl_.type,
                         pixels.data());
        else
            glTexSubImage2D(target, lv, 0, 0, w, h, gl_.format, gl_.type, pixels.data());
        ResetUnpackRows();
        return;
    }
    if (gl_.opaqueFill) {
        UploadOpaque(target, lv, l, whole, bytes);
        return;
    }
    if (whole) {
        SetUnpackRows(l.width, 0, 0);
        glTexImage2D(target, lv, static_cast<GLint>(gl_.internalFormat), w, h, 0, gl_.format, gl_.type, bytes);
    } else {
        const Rect& r = l.dirty;
        // The pointer stays at the level's start and GL skips to the area: with width 64, left 8
        // and top 4 it begins 4 * 64 + 8 = 264 texels in.
        SetUnpackRows(l.width, r.left, r.top);
        glTexSubImage2D(target, lv, r.left, r.top, r.right - r.left, r.bottom - r.top, gl_.format, gl_.type,
                        bytes);
    }
    ResetUnpackRows();
}

void ImageStore::UploadOpaque(GLenum target, GLint level, const Level& l, bool whole, const uint8_t* bytes)
{
    // The system copy keeps the bytes as written; the texels that go up
    // carry an alpha of 255, whatever the unused byte holds. They go up in
    // strips, so that no copy of a whole picture is made (and left to the
    // heap) for the change; a new level's storage is made first.
    const Rect r = whole ? Rect{0, 0, static_cast<int32_t>(l.width), static_cast<int32_t>(l.height)} : l.dirty;
    const uint32_t width = static_cast<uint32_t>(r.right - r.left), height = static_cast<uint32_t>(r.bottom - r.top);
    if (whole)
        glTexImage2D(target, level, static_cast<GLint>(gl_.internalFormat), static_cast<GLsizei>(width),
                     static_cast<GLsizei>(height), 0, gl_.format, gl_.type, nullptr);
    // A 1024 wide area gets strips of 64 rows; one wider than a strip's texels still gets 1 row,
    // and a low one no more than its height. The area must not be empty, or this would divide by
    // zero.
    const uint32_t stripRows = std::clamp(kStripTexels / width, 1u, height);
    std::unique_ptr<uint32_t[]> strip(new uint32_t[size_t(stripRows) * width]);
    // The strip is packed to the area's width, so rows are that long, not as long as the level's.
    SetUnpackRows(width, 0, 0);
    for (uint32_t y = 0; y < height; y += stripRows) {
        // The last strip may be shorter: 150 rows in strips of 64 go as 64, 64 and 22.
        const uint32_t rows = std::min(stripRows, height - y);
        CopyOpaque(bytes + size_t(r.top + y) * l.pitch + size_t(r.left) * 4, l.pitch, width, rows, strip.get());
        glTexSubImage2D(target, level, r.left, r.top + static_cast<GLint>(y), static_cast<GLsizei>(width),
                        static_cast<GLsizei>(rows), gl_.format, gl_.type, strip.get());
    }
    ResetUnpackRows();
}

} // namespace d3d9::detail
