/*
 * Binds an image by name to a four-cornered quad and draws it as two triangles. Load ends with
 * either a counted registry instance or an image the sprite owns, never both, and Release lets go
 * of whichever is held. The setters only store corners, texture window and colours; Draw turns
 * them into vertices each time, so corners may be set before or after loading. Create resets
 * colours, window and drawing flags, so own values for these must be set after it.
 */
#include "engine/ui/sprites/ui_trsprite.h"

#include <algorithm>
#include <cmath>

#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_registry.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"

namespace ui {

namespace {

const char kLanguagePlaceholder[] = "###";

// A reciprocal depth of zero would put an edge at infinite distance.
constexpr float kMinRhw = 1e-6f;

// The destroyed check comes first so that the manager is not asked for once it is gone, for
// instance by a sprite loaded during shutdown.
std::string CurrentLanguage()
{
    return UIManager::Destroyed() ? std::string() : UIManager::Get().language;
}

} // namespace

TrSprite::TrSprite() = default;

TrSprite::~TrSprite()
{
    Release();
}

// The instance is only counted down here, not deleted. Clearing the pointer lets the call be
// repeated, as Load and the destructor do, without giving the same reference back twice.
void TrSprite::Release()
{
    if (instance) {
        --instance->refCount;
        instance = nullptr;
    }
    ownedImage.reset();
}

// The old image is let go before the new one is looked up, so a failed load leaves nothing bound.
// `name` changes only on success or when the new name is empty.
bool TrSprite::Load(const std::string& newName)
{
    Release();
    localized = false;
    if (newName.empty()) {
        name.clear();
        return false;
    }
    std::string file = newName;
    const size_t at = newName.find(kLanguagePlaceholder);
    if (at != std::string::npos) {
        // sizeof counts the closing zero, hence the 1 taken off. In "menu_###.png" the placeholder
        // is at 5 and the rest resumes at 8, so the language "fr" gives "menu_fr.png". Only the
        // first placeholder is replaced.
        file = newName.substr(0, at) + CurrentLanguage() + newName.substr(at + sizeof kLanguagePlaceholder - 1);
        localized = true;
    }
    SpriteRegistry& registry = SpriteRegistry::Current();
    if (SpriteInstance* found = registry.FindInstance(file)) {
        // Counted, so that the sets keep the instance while it is drawn here.
        ++found->refCount;
        registry.LoadPage(*found);
        instance = found;
        animTime = 0.0f;
        loopCount = 0;
        naturalSize = found->GetFrameSize();
    } else {
        Graphics* graphics = Graphics::Get();
        // With no renderer the pointer stays null and the load fails in the same way as for an
        // image that cannot be loaded.
        ownedImage.reset(graphics ? graphics->LoadImage(file) : nullptr);
        if (!ownedImage) {
            LOG_MSG(util::MSG_ERROR, "ui_trsprite") << "Unable to load image " << file << " into the TrSprite";
            return false;
        }
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        // Pixels become screen fractions: an image 160 pixels wide on a screen of 1600 has a
        // natural width of 0.1.
        naturalSize = math::Vec2(static_cast<float>(ownedImage->width) * screen.invWidth,
                                 static_cast<float>(ownedImage->height) * screen.invHeight);
    }
    // Kept with its placeholder, so that loading `name` again picks the language current at that
    // time.
    name = newName;
    return true;
}

// Colours, window and flags are reset even when the load fails; the result speaks only of the
// image.
bool TrSprite::Create(const std::string& newName, const math::Vec2& uvMinimum, const math::Vec2& uvMaximum)
{
    const bool loaded = Load(newName);
    additive = false;
    alternateStageOp = false;
    renderStateValue = 0;
    visible = true;
    SetColour(0xFFFFFFFFu);
    SetUV(uvMinimum, uvMaximum);
    return loaded;
}

bool TrSprite::CreateWhole(const std::string& newName)
{
    return !newName.empty() && Create(newName, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
}

void TrSprite::SetRect(const math::Vec2& topLeft, const math::Vec2& bottomRight)
{
    SetCorners(topLeft, math::Vec2(bottomRight.x, topLeft.y), bottomRight, math::Vec2(topLeft.x, bottomRight.y));
}

void TrSprite::SetPosSize(const math::Vec2& pos, const math::Vec2& size)
{
    SetRect(pos, pos + size);
}

void TrSprite::SetCentreHalf(const math::Vec2& centre, const math::Vec2& half)
{
    SetRect(centre - half, centre + half);
}

void TrSprite::SetCorners(const math::Vec2& c0, const math::Vec2& c1, const math::Vec2& c2, const math::Vec2& c3)
{
    corners[kTopLeft] = c0;
    corners[kTopRight] = c1;
    corners[kBottomRight] = c2;
    corners[kBottomLeft] = c3;
}

void TrSprite::OffsetY(float dy)
{
    for (math::Vec2& corner : corners)
        corner.y += dy;
}

void TrSprite::SetUV(const math::Vec2& uvMinimum, const math::Vec2& uvMaximum)
{
    uvMin = uvMinimum;
    uvMax = uvMaximum;
}

void TrSprite::SetColour(uint32_t argb)
{
    std::fill(std::begin(cornerColours), std::end(cornerColours), argb);
}

Image* TrSprite::Texture() const
{
    if (!instance)
        return ownedImage.get();
    // The sets may have let the page go (a change of language): it loads
    // again from the instance, never through a pointer kept from before.
    if (!instance->page)
        SpriteRegistry::Current().LoadPage(*instance);
    return instance->page.get();
}

void TrSprite::Render()
{
    Draw(kFlatRhw, kFlatRhw);
}

// Edges of height 0.4 and 0.2 with a depth of 2 get 0.2 and 0.1: the taller edge counts as nearer,
// and the texture is foreshortened towards the shorter one.
void TrSprite::RenderPerspective(float depth)
{
    if (depth == 0.0f)
        return;
    // The sign of an edge's height says only which way the corners were
    // listed; the interpolation needs its size.
    const float left = std::fabs((corners[kBottomLeft].y - corners[kTopLeft].y) / depth);
    const float right = std::fabs((corners[kBottomRight].y - corners[kTopRight].y) / depth);
    Draw(std::max(left, kMinRhw), std::max(right, kMinRhw));
}

void TrSprite::Draw(float leftRhw, float rightRhw)
{
    Graphics* graphics = Graphics::Get();
    // Checked before Texture(), which may load a page, so a hidden sprite causes no loading.
    if (!visible || !HasImage() || !graphics)
        return;
    Image* texture = Texture();
    if (!texture)
        return;
    // An instance shows its first frame; the texture window lies inside it.
    math::Vec2 frameMin(0.0f, 0.0f), frameMax(1.0f, 1.0f);
    if (instance)
        instance->GetFrameUV(0, frameMin, frameMax);
    // Maps a position in the sprite's window into the frame: with a frame from 0.5 to 0.75, a u of
    // 0.5 becomes 0.625. A file image uses the whole texture, so its values pass unchanged.
    auto uvAt = [&](float u, float v) {
        return math::Vec2(frameMin.x + (frameMax.x - frameMin.x) * u, frameMin.y + (frameMax.y - frameMin.y) * v);
    };
    // These and the depths below are indexed by Corner like the corners themselves, so their order
    // must follow that enum.
    const math::Vec2 uvs[4] = {uvAt(uvMin.x, uvMin.y), uvAt(uvMax.x, uvMin.y), uvAt(uvMax.x, uvMax.y),
                               uvAt(uvMin.x, uvMax.y)};
    const float rhws[4] = {leftRhw, rightRhw, rightRhw, leftRhw};
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Two triangles: bottom-left, top-left, top-right and top-right,
    // bottom-right, bottom-left; pixel centres half a pixel in.
    static const int32_t kOrder[Graphics::kQuadVertexCount] = {kBottomLeft, kTopLeft,    kTopRight,
                                                               kTopRight,   kBottomRight, kBottomLeft};
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    for (uint32_t i = 0; i < Graphics::kQuadVertexCount; ++i) {
        const int32_t c = kOrder[i];
        ScreenVertex& vertex = vertices[i];
        vertex.x = corners[c].x * static_cast<float>(screen.width) - 0.5f + static_cast<float>(Graphics::BorderX);
        vertex.y = corners[c].y * static_cast<float>(screen.height) - 0.5f + static_cast<float>(Graphics::BorderY);
        vertex.z = 0.0f;
        vertex.rhw = rhws[c];
        vertex.colour = cornerColours[c];
        vertex.u = uvs[c].x;
        vertex.v = uvs[c].y;
    }

    graphics->SetTexture(0, texture);
    if (additive)
        graphics->SetAdditive(true);
    if (alternateStageOp)
        graphics->SetStageState(0, kStageMipFilter, kAlternateStageValue);
    // Set on every draw, 0 included, so that a value left by an earlier draw does not apply to
    // this one.
    graphics->SetRenderState(kRsAlphaTest, renderStateValue);
    graphics->DrawArray(vertices, Graphics::kQuadVertexCount, kPrimTriangleList);
    if (additive)
        graphics->SetDefaultBlend();
    if (alternateStageOp)
        graphics->SetStageState(0, kStageMipFilter, kDefaultStageValue);
}

} // namespace ui
