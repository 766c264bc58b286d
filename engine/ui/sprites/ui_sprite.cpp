/*
 * Binds a sprite to its picture and works out the frame, texture window and size to show. Load
 * chooses between a sprite-set instance, which is shared and reference counted, and an image file
 * the sprite loads for itself; DropBinding undoes either, so Load leaves at most one bound. While
 * DeferImageLoading is set just the binding is recorded, and Tick later fetches the texture
 * through EnsureTexture. Each count taken in Load or BindLike is given back by DropBinding, which
 * the destructor reaches through Release.
 */
#include "engine/ui/sprites/ui_sprite.h"

#include <cmath>
#include <utility>

#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/surface.h"
#include "engine/res/res_man.h"
#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_registry.h"
#include "engine/util/log.h"

namespace ui {

namespace {

// A file name ends in a three-letter extension.
bool IsFileName(const std::string& name)
{
    // "a.png" passes, with its dot at index 1. ".png" is too short, and "photo.jpeg" fails because
    // its extension has four letters.
    return name.size() > 4 && name[name.size() - 4] == '.';
}

math::Vec2 ScreenSize()
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    return math::Vec2(static_cast<float>(screen.width), static_cast<float>(screen.height));
}

} // namespace

UISprite::UISprite() : uvMax(1.0f, 1.0f) {}

UISprite::~UISprite()
{
    Release();
}

// The members' default initialisers have already run, so the Release inside the assignment finds
// no instance and no mask.
UISprite::UISprite(const UISprite& other)
{
    *this = other;
}

UISprite& UISprite::operator=(const UISprite& other)
{
    // Without this test Release would drop the very binding that is about to be copied.
    if (this == &other)
        return *this;
    // When both sprites show the same instance, the other one still holds its own reference, so
    // the count cannot reach zero between this and BindLike.
    Release();
    BindLike(other);
    uvMin = other.uvMin;
    uvMax = other.uvMax;
    texelInset = other.texelInset;
    pos = other.pos;
    size = other.size;
    colour = other.colour;
    rotation = other.rotation;
    additive = other.additive;
    pointSampling = other.pointSampling;
    useTexelInset = other.useTexelInset;
    flipH = other.flipH;
    localized = other.localized;
    animTime = other.animTime;
    quadMode = other.quadMode;
    paused = other.paused;
    looping = other.looping;
    loopCount = other.loopCount;
    if (other.mask)
        CreateMask();
    return *this;
}

void UISprite::BindLike(const UISprite& other)
{
    name = other.name;
    if (other.instance) {
        instance = other.instance;
        ++instance->refCount;
    } else if (other.ownsImage) {
        // Each sprite owns its own image object; both hold the one surface
        // that the resource manager keeps for the file.
        ownsImage = true;
        // A source still waiting for its file passes that state on: the copy has ownsImage set and
        // no image, and EnsureTexture loads it later.
        if (other.image && !DeferImageLoading)
            LoadFile(name);
    }
}

// Leaves the mask and the name alone, so Load can change the picture and then refresh an existing
// mask. Release is the variant that frees the mask too.
void UISprite::DropBinding()
{
    if (instance) {
        --instance->refCount;
        instance = nullptr;
    }
    image.reset();
    ownsImage = false;
}

void UISprite::Release()
{
    DropBinding();
    FreeMask();
}

// Fails without a renderer as well as for an unreadable file. The inset is set only for a positive
// width and height, since both are divisors.
bool UISprite::LoadFile(const std::string& fileName)
{
    Graphics* graphics = Graphics::Get();
    image.reset(graphics ? graphics->LoadImage(fileName) : nullptr);
    if (!image)
        return false;
    if (image->width > 0 && image->height > 0)
        texelInset = math::Vec2(SpriteRegistry::kTexelInset / static_cast<float>(image->width),
                                SpriteRegistry::kTexelInset / static_cast<float>(image->height));
    return true;
}

void UISprite::Load(const std::string& newName)
{
    // Cleared first, so a name that loads nothing does not keep the inset of the previous picture.
    texelInset = math::Vec2();
    if (newName.empty()) {
        Release();
        name.clear();
        localized = false;
        return;
    }
    SpriteRegistry& registry = SpriteRegistry::Current();
    // The sprite sets are asked first, so an instance wins over a file of the same name.
    if (SpriteInstance* found = registry.FindInstance(newName)) {
        // Counted before the old binding goes, so reloading the same
        // instance never lets its count touch zero.
        ++found->refCount;
        DropBinding();
        if (!DeferImageLoading)
            registry.LoadPage(*found);
        instance = found;
        animTime = 0.0f;
        loopCount = 0;
        localized = found->Has(SpriteInstance::kLocalized);
        texelInset = found->inset;
    } else if (IsFileName(newName)) {
        DropBinding();
        localized = false;
        ownsImage = true;
        // While loading is deferred the sprite stays bound with a null image, and HasImage is
        // already true. After a failed load Release clears the binding, but the name is still
        // stored below, so ReloadImage can try again.
        if (!DeferImageLoading && !LoadFile(newName)) {
            Release();
            LOG_MSG(util::MSG_ERROR, "ui_sprite") << "Unable to load image " << newName << " into the UI sprite";
        }
    } else {
        Release();
        name.clear();
        localized = false;
        return;
    }
    name = newName;
    if (mask)
        RefreshMask();
}

bool UISprite::Create(const std::string& newName, const math::Vec2& newUvMin, const math::Vec2& newUvMax,
                      bool isAdditive)
{
    if (newName.empty()) {
        Release();
        return false;
    }
    Load(newName);
    size = GetScaledSize(1.0f);
    uvMin = newUvMin;
    uvMax = newUvMax;
    additive = isAdditive;
    pointSampling = false;
    // A tick of no length puts an instance's current frame into uvMin and uvMax once its page is
    // loaded, replacing the window passed in. For a file image the passed window stays.
    if (!DeferImageLoading)
        Tick(0.0f);
    if (mask)
        CreateMask();
    return true;
}

bool UISprite::LoadFromPath(const std::string& path, bool isAdditive, bool wantMask)
{
    // "ui/icons/star.png" is looked up as "star". In "ui.v2/star" the last dot lies before the
    // name starts, so it is not taken for an extension and the result is "star" again. When no
    // instance matches, the full path goes to Create.
    std::string chosen = path;
    const size_t slash = path.find_last_of("/\\");
    const size_t dot = path.find_last_of('.');
    if (slash != std::string::npos || dot != std::string::npos) {
        const size_t start = slash == std::string::npos ? 0 : slash + 1;
        const size_t end = (dot == std::string::npos || dot < start) ? path.size() : dot;
        const std::string bare = path.substr(start, end - start);
        if (SpriteRegistry::Current().FindInstance(bare))
            chosen = bare;
    }
    // Create gives true for a non-empty name even if nothing loaded, so HasImage decides. A file
    // whose loading is deferred counts as bound.
    if (!Create(chosen, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), isAdditive) || !HasImage())
        return false;
    if (!mask && wantMask)
        CreateMask();
    return true;
}

void UISprite::ReleaseImageData()
{
    // The data released is not private to this sprite: it is the page of a shared instance, or the
    // resource kept under the image's name. The binding stays in place.
    if (instance)
        SpriteRegistry::Current().ReleasePageData(*instance);
    else if (image)
        res::ResMan::Get().ReleaseResource(image->GetName());
    FreeMask();
}

void UISprite::ReloadLocalized()
{
    // Load takes its argument by reference and also changes the name member, so it is given a
    // copy.
    if (localized)
        Load(std::string(name));
}

void UISprite::ReloadImage()
{
    if (!name.empty())
        Load(std::string(name));
    FreeMask();
}

void UISprite::SetTransform(const math::Vec2& position, const math::Vec2& extent, float degrees, uint32_t argb)
{
    pos = position;
    size = extent;
    rotation = degrees;
    colour = argb;
}

Image* UISprite::Texture() const
{
    return instance ? instance->page.get() : image.get();
}

// Fills in what an earlier deferral or release left out: the page of an instance or the sprite's
// own file. The result is null while loading is deferred and nothing was loaded before.
Image* UISprite::EnsureTexture()
{
    if (!DeferImageLoading) {
        if (instance && !instance->page)
            SpriteRegistry::Current().LoadPage(*instance);
        else if (!instance && ownsImage && !image && !LoadFile(name)) {
            // Release clears ownsImage, so later calls do not try the same file and log the error
            // again on each tick.
            const std::string failed = name;
            Release();
            LOG_MSG(util::MSG_ERROR, "ui_sprite") << "Unable to load image " << failed << " into the UI sprite";
        }
    }
    return Texture();
}

int32_t UISprite::GetFrameIndex() const
{
    // An instance without frames stops here, as the remainder below would divide by zero.
    if (!instance || instance->frameCount < 1)
        return 0;
    return instance->FrameAtTime(animTime) % instance->frameCount;
}

float UISprite::GetDuration() const
{
    return instance ? instance->GetDuration() : 1.0f;
}

std::string UISprite::GetImageName() const
{
    const Image* texture = Texture();
    if (!texture)
        return name;
    if (const Surface* surface = texture->GetSurface())
        return surface->Name();
    return texture->GetName();
}

math::Vec2 UISprite::GetSize() const
{
    const Image* texture = Texture();
    if (!texture)
        return math::Vec2();
    const math::Vec2 screen = ScreenSize();
    // Half the width of a 256 pixel texture on a screen 1024 wide gives 0.5 * 256 / 1024 = 0.125.
    // The absolute value keeps the size positive when the window is turned round.
    return math::Vec2(std::fabs(uvMax.x - uvMin.x) * static_cast<float>(texture->width) / screen.x,
                      std::fabs(uvMax.y - uvMin.y) * static_cast<float>(texture->height) / screen.y);
}

math::Vec2 UISprite::GetScaledSize(float factor) const
{
    if (instance)
        return instance->GetFrameSize() * factor;
    const Image* texture = Texture();
    if (!texture)
        return math::Vec2();
    const math::Vec2 screen = ScreenSize();
    return math::Vec2((uvMax.x - uvMin.x) * static_cast<float>(texture->width) / screen.x * factor,
                      (uvMax.y - uvMin.y) * static_cast<float>(texture->height) / screen.y * factor);
}

bool UISprite::IsRotated() const
{
    // Whole turns count as not rotated: 720 leaves 0. The remainder keeps the sign of the angle,
    // so -90 needs the absolute value to be recognised.
    return std::fabs(std::fmod(rotation, 360.0f)) > math::kEpsilon;
}

bool UISprite::UsesTexelInset() const
{
    // Both the sprite's own flag and the renderer's global switch must be on.
    if (!useTexelInset || !Graphics::TexelInsets)
        return false;
    if (instance && !instance->HasCrop())
        return false;
    // Textures built from image files report their file's depth; surfaces
    // the program made itself keep 32 and are drawn as they are.
    const Image* texture = Texture();
    return texture && texture->GetSurface() && texture->GetBitsPerPixel() != 32;
}

void UISprite::GetUV(math::Vec2& uv0, math::Vec2& uv1) const
{
    uv0 = uvMin;
    uv1 = uvMax;
    if (UsesTexelInset()) {
        // Inwards from both edges, also for a window a flip turned round.
        const float sx = uv1.x < uv0.x ? -1.0f : 1.0f;
        const float sy = uv1.y < uv0.y ? -1.0f : 1.0f;
        // With an inset of 0.01, a window from 0.2 to 0.8 becomes 0.21 to 0.79, and one from 0.8
        // to 0.2 becomes 0.79 to 0.21.
        uv0 += math::Vec2(sx * texelInset.x, sy * texelInset.y);
        uv1 -= math::Vec2(sx * texelInset.x, sy * texelInset.y);
    }
    // Only the returned values are exchanged. uvMin and uvMax stay as they are, so repeated calls
    // give the same result.
    if (flipH)
        std::swap(uv0.x, uv1.x);
}

void UISprite::BindTexture() const
{
    if (Graphics* graphics = Graphics::Get())
        graphics->SetTexture(0, Texture());
}

bool UISprite::Tick(float dt)
{
    // A paused sprite still runs the rest, so a missing texture is loaded and the window matches
    // animTime.
    if (paused)
        dt = 0.0f;
    Image* texture = EnsureTexture();
    if (instance) {
        // The window is taken before Advance, so it shows the frame at the time reached by the
        // previous tick. Without a texture the old window stays.
        if (texture)
            instance->GetFrameUVAtTime(animTime, uvMin, uvMax);
        return instance->Advance(loopCount, animTime, dt, looping);
    }
    if (texture)
        texture->IsReady(); // a video image decodes its next frame here
    return false;
}

} // namespace ui
