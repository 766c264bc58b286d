/*
 * Turns the bytes of an image file into a filled device texture, or makes an empty one of adjusted
 * size. For a file, the header is read first and yields a Plan, which is settled against the
 * device's caps before anything is created. Build then creates the texture and fills it by one of
 * two routes: the file's blocks copied row by row, or pixels decoded, resampled where needed and
 * packed level by level. Overloads for plain and cube textures let both kinds share the same
 * templates. Output pointers are cleared early and set only on success.
 */
#include "platform/d3dx9/texture_create.h"

#include <algorithm>
#include <cstring>

#include "platform/d3d9/device.h"
#include "platform/d3d9/format.h"
#include "platform/d3d9/image_store.h"
#include "platform/d3d9/texture.h"
#include "platform/d3dx9/dds_reader.h"
#include "platform/d3dx9/decode_ahead.h"
#include "platform/d3dx9/image_decode.h"
#include "platform/d3dx9/pixel_pack.h"

namespace d3dx9 {

namespace {

bool LeftToUs(uint32_t value)
{
    return value == kDefault || value == 0;
}

// What a texture made from a file looks like.
struct Plan {
    uint32_t faces = 1;
    uint32_t width = 0, height = 0, levels = 1;
    d3d9::Format format = d3d9::Format::Unknown;
    Filter filter = Filter::Box;
    bool blocks = false;  // the file's blocks go up as they are
    // Stays as the header gave it while the fields above are adjusted; comparing the two tells
    // whether the picture must be scaled.
    ImageInfo file;
};

// Expects the wanted size, levels and format in the plan and replaces them with what the texture
// will get. The block decision comes after the adjustment, because a size changed by the device's
// caps rules out a plain copy. A 300x200 block file rounded up to 512x256 is therefore decoded
// into A8R8G8B8.
Result MakePlan(d3d9::Device* device, uint32_t usage, Plan* plan)
{
    const ImageInfo& file = plan->file;
    if (const Result r =
            CheckTextureRequirements(device, &plan->width, &plan->height, &plan->levels, usage, &plan->format);
        Failed(r))
        return r;
    const bool blockFormat = d3d9::IsBlockCompressed(plan->format);
    plan->blocks = blockFormat && plan->format == file.format && plan->width == file.width &&
                   plan->height == file.height;
    // Also reached when a block format was asked for but the file holds another format, since
    // nothing here encodes blocks.
    if (blockFormat && !plan->blocks)
        plan->format = d3d9::Format::A8R8G8B8;
    // Blocks cannot be filtered into smaller levels, so the chain ends where the file's does.
    if (plan->blocks)
        plan->levels = std::min(plan->levels, file.mipLevels);
    return Result::Ok;
}

d3d9::Result LockLevel(d3d9::Texture* t, uint32_t, uint32_t level, d3d9::LockedRect* out)
{
    return t->LockRect(level, out, nullptr, 0);
}
d3d9::Result UnlockLevel(d3d9::Texture* t, uint32_t, uint32_t level)
{
    return t->UnlockRect(level);
}
d3d9::Result LockLevel(d3d9::CubeTexture* t, uint32_t face, uint32_t level, d3d9::LockedRect* out)
{
    return t->LockRect(static_cast<d3d9::CubeFace>(face), level, out, nullptr, 0);
}
d3d9::Result UnlockLevel(d3d9::CubeTexture* t, uint32_t face, uint32_t level)
{
    return t->UnlockRect(static_cast<d3d9::CubeFace>(face), level);
}

// Needs plan.blocks: texture and file then agree in size and format, and each level can be copied
// without conversion.
template <class T>
Result CopyBlocks(T* texture, const uint8_t* bytes, size_t size, const Plan& plan)
{
    DdsLayout layout;
    if (const Result r = ParseDds(bytes, size, &layout); Failed(r))
        return r;
    for (uint32_t face = 0; face < plan.faces; ++face) {
        for (uint32_t level = 0; level < plan.levels; ++level) {
            d3d9::LockedRect locked;
            if (const d3d9::Result r = LockLevel(texture, face, level, &locked); d3d9::Failed(r))
                return FromDevice(r);
            const uint8_t* src = bytes + layout.LevelOffset(face, level);
            const uint32_t rows = d3d9::RowCount(plan.format, d3d9::LevelSize(plan.height, level));
            // The locked level and the file may space their rows differently, so each side steps
            // by its own pitch and only the shorter length is copied.
            const size_t rowBytes = std::min<size_t>(layout.LevelPitch(level), size_t(locked.pitch));
            for (uint32_t row = 0; row < rows; ++row)
                std::memcpy(static_cast<uint8_t*>(locked.bits) + size_t(row) * locked.pitch,
                            src + size_t(row) * layout.LevelPitch(level), rowBytes);
            UnlockLevel(texture, face, level);
        }
    }
    return Result::Ok;
}

// Locks one level, hands it to `write` and unlocks it.
template <class T, class Write>
Result WriteLevel(T* texture, uint32_t face, uint32_t level, Write write)
{
    d3d9::LockedRect locked;
    if (const d3d9::Result r = LockLevel(texture, face, level, &locked); d3d9::Failed(r))
        return FromDevice(r);
    // The level is unlocked whether or not the write succeeded; a refusal by `write` becomes
    // NotAvailable only afterwards.
    const bool written = write(locked);
    UnlockLevel(texture, face, level);
    return written ? Result::Ok : Result::NotAvailable;
}

// Hands a level packed by a decode worker to the texture when it is laid
// out as the texture's single level.
template <class T>
bool TakePacked(T* texture, const Plan& plan, PackedLevel& packed)
{
    // On any mismatch the packed bytes stay untouched and the caller fills the texture the
    // ordinary way.
    if (plan.faces != 1 || plan.levels != 1 || packed.format != plan.format || packed.width != plan.width ||
        packed.height != plan.height)
        return false;
    return d3d9::Succeeded(texture->Store()->AdoptLevel(0, 0, std::move(packed.bytes)));
}

// Level 0 comes from the decoded picture, resampled to the texture's size. Later levels come from
// the file while it has them and the size is unchanged, otherwise from the level before. An
// unscaled 256x256 file with 3 levels and a texture of 9 supplies levels 0 to 2; levels 3 to 8 are
// box filtered, starting from level 2.
template <class T>
Result FillDecoded(T* texture, const uint8_t* bytes, size_t size, const Plan& plan)
{
    // The file's own smaller levels serve only a texture of the file's size.
    const bool scaled = plan.width != plan.file.width || plan.height != plan.file.height;
    // A single level that is not filtered takes the file's pixels as they
    // are, cut or padded to the texture's size, without a copy between.
    const bool direct = plan.levels == 1 && (!scaled || plan.filter == Filter::None);
    DecodedImage decoded;
    const uint32_t levels = scaled ? 1 : plan.levels;
    Result decodedResult = Result::Ok;
    PackedLevel packed;
    // Pixels decoded ahead hold one level.
    if (levels != 1 || !DecodeAhead::Instance().Take(bytes, size, &decoded, &decodedResult, direct ? &packed : nullptr))
        decodedResult = DecodeImage(bytes, size, &decoded, levels);
    if (Failed(decodedResult))
        return decodedResult;
    if (direct && TakePacked(texture, plan, packed))
        return Result::Ok;
    for (uint32_t face = 0; face < plan.faces; ++face) {
        // Carries the previous level to the next one. It is declared per face so that no face is
        // filtered from another's pixels.
        PixelLevel pixels;
        for (uint32_t level = 0; level < plan.levels; ++level) {
            const uint32_t w = d3d9::LevelSize(plan.width, level), h = d3d9::LevelSize(plan.height, level);
            Result written;
            if (direct) {
                // Direct filling implies a single level, so level 0 of the face is the only one
                // needed.
                written = WriteLevel(texture, face, level, [&](const d3d9::LockedRect& locked) {
                    return PackPadded(plan.format, decoded.At(face, 0), w, h, locked);
                });
            } else {
                if (level == 0) {
                    Resample(decoded.At(face, 0), w, h, plan.filter, &pixels);
                } else if (!scaled && level < decoded.levels) {
                    pixels = decoded.At(face, level);
                } else {
                    PixelLevel smaller;
                    // The requested filter applies to level 0 alone. The result goes to a separate
                    // level because `pixels` is still being read as the source.
                    Resample(pixels, w, h, Filter::Box, &smaller);
                    pixels = std::move(smaller);
                }
                written = WriteLevel(texture, face, level, [&](const d3d9::LockedRect& locked) {
                    return PackLevel(plan.format, pixels, locked);
                });
            }
            if (Failed(written))
                return written;
        }
    }
    return Result::Ok;
}

d3d9::Result Make(d3d9::Device* device, const Plan& plan, const TextureLoad& load, d3d9::Texture** out)
{
    return device->CreateTexture(plan.width, plan.height, plan.levels, load.usage, plan.format, load.pool, out);
}

// Only the width is passed on, as a cube face has one edge length.
d3d9::Result Make(d3d9::Device* device, const Plan& plan, const TextureLoad& load, d3d9::CubeTexture** out)
{
    return device->CreateCubeTexture(plan.width, plan.levels, load.usage, plan.format, load.pool, out);
}

// Creates the texture of the plan (falling back to A8R8G8B8 for a format
// the device lacks) and fills it from the file.
template <class T>
Result Build(d3d9::Device* device, const uint8_t* bytes, size_t size, Plan plan, const TextureLoad& load, T** out)
{
    T* texture = nullptr;
    d3d9::Result made = Make(device, plan, load, &texture);
    // Only a missing format is worth a second try; other failures go straight back to the caller.
    if (made == d3d9::Result::NotAvailable && plan.format != d3d9::Format::A8R8G8B8) {
        plan.format = d3d9::Format::A8R8G8B8;
        // The file's blocks do not fit an A8R8G8B8 texture, so filling must switch to decoding.
        // The level count is kept, including a cap set earlier by the file's own levels.
        plan.blocks = false;
        made = Make(device, plan, load, &texture);
    }
    if (d3d9::Failed(made))
        return FromDevice(made);
    const Result filled =
        plan.blocks ? CopyBlocks(texture, bytes, size, plan) : FillDecoded(texture, bytes, size, plan);
    if (Failed(filled)) {
        // The texture has not been handed out yet, so it is released here and the caller's pointer
        // stays null.
        texture->Release();
        return filled;
    }
    *out = texture;
    return Result::Ok;
}

} // namespace

uint32_t RoundUpPow2(uint32_t v)
{
    uint32_t p = 1;
    // The second condition stops at 2^31; another shift would turn p into 0 and the loop would not
    // end. 300 gives 512, 512 stays, and 0 gives 1.
    while (p < v && p < 0x80000000u)
        p <<= 1;
    return p;
}

// Width and height are required, while `levels` and `format` may be null. Nothing is written back
// when the call is refused.
Result CheckTextureRequirements(d3d9::Device* device, uint32_t* width, uint32_t* height, uint32_t* levels,
                                uint32_t usage, d3d9::Format* format)
{
    d3d9::Caps caps;
    if (!device || !width || !height || d3d9::Failed(device->GetDeviceCaps(&caps)))
        return Result::InvalidCall;
    uint32_t w = LeftToUs(*width) ? 256 : *width;
    uint32_t h = LeftToUs(*height) ? 256 : *height;
    // The order matters: powers of two, then square, then the device's limits. With both needs
    // set, 300x100 becomes 512x128, then 512x512, and a limit of 256 each way makes it 256x256.
    if (caps.pow2Only) {
        w = RoundUpPow2(w);
        h = RoundUpPow2(h);
    }
    if (caps.squareOnly)
        w = h = std::max(w, h);
    // A limit of zero in the caps counts as no limit.
    if (caps.maxTextureWidth)
        w = std::min(w, caps.maxTextureWidth);
    if (caps.maxTextureHeight)
        h = std::min(h, caps.maxTextureHeight);
    *width = w;
    *height = h;
    if (levels) {
        // Counted from the adjusted size, not the requested one: a 256x256 result has 9 levels, so
        // a request for 20 becomes 9.
        const uint32_t chain = d3d9::FullChainLevels(w, h);
        *levels = LeftToUs(*levels) ? chain : std::min(*levels, chain);
    }
    // Unknown means any; a render target cannot be block-compressed.
    if (format && (*format == d3d9::Format::Unknown ||
                   ((usage & d3d9::kUsageRenderTarget) && d3d9::IsBlockCompressed(*format))))
        *format = d3d9::Format::A8R8G8B8;
    return Result::Ok;
}

Result CreateTexture(d3d9::Device* device, uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                     d3d9::Format format, d3d9::Pool pool, d3d9::Texture** out)
{
    if (!out)
        return Result::InvalidCall;
    *out = nullptr;
    if (const Result r = CheckTextureRequirements(device, &width, &height, &levels, usage, &format); Failed(r))
        return r;
    return FromDevice(device->CreateTexture(width, height, levels, usage, format, pool, out));
}

Result CreateTextureFromFileInMemoryEx(d3d9::Device* device, const uint8_t* bytes, size_t size,
                                       const TextureLoad& load, ImageInfo* info, d3d9::Texture** out)
{
    if (info)
        *info = ImageInfo{};
    if (!out)
        return Result::InvalidCall;
    *out = nullptr;
    if (!bytes || size == 0)
        return Result::InvalidCall;
    ImageInfo file;
    if (const Result r = GetImageInfo(bytes, size, &file); Failed(r))
        return r;
    if (info)
        *info = file;
    // Checked only after `info` is filled, so a caller without a device still learns what the file
    // holds.
    if (!device)
        return Result::InvalidCall;
    Plan plan;
    plan.file = file;
    // A size left open is rounded up whatever the device's caps say, so a 300-wide file gets a
    // 512-wide texture. Passing the size explicitly avoids that rounding, though the caps may
    // still change it.
    plan.width = LeftToUs(load.width) ? RoundUpPow2(file.width) : load.width;
    plan.height = LeftToUs(load.height) ? RoundUpPow2(file.height) : load.height;
    // May still be kDefault here; MakePlan resolves it once the final size is known.
    plan.levels = load.mipLevels;
    plan.format = load.format == d3d9::Format::Unknown ? file.format : load.format;
    plan.filter = load.filter;
    if (const Result r = MakePlan(device, load.usage, &plan); Failed(r))
        return r;
    return Build(device, bytes, size, plan, load, out);
}

Result CreateCubeTextureFromFileInMemory(d3d9::Device* device, const uint8_t* bytes, size_t size,
                                         d3d9::CubeTexture** out)
{
    if (!out)
        return Result::InvalidCall;
    *out = nullptr;
    if (!device || !bytes || size == 0)
        return Result::InvalidCall;
    ImageInfo file;
    if (const Result r = GetImageInfo(bytes, size, &file); Failed(r))
        return r;
    if (file.resourceType != d3d9::ResourceType::CubeTexture)
        return Result::InvalidData;
    Plan plan;
    plan.file = file;
    plan.faces = 6;
    // Both sides come from the file's width, which keeps the faces square.
    plan.width = plan.height = RoundUpPow2(file.width);
    plan.levels = kDefault;
    plan.format = file.format;
    if (const Result r = MakePlan(device, 0, &plan); Failed(r))
        return r;
    // The default load has usage 0, matching what MakePlan was given, and places the texture in
    // the managed pool.
    return Build(device, bytes, size, plan, TextureLoad{}, out);
}

} // namespace d3dx9
