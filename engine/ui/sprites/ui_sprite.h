#pragma once
// The image primitive of the interface and of most drawn objects: an image
// file loaded through the renderer, or an instance of the sprite sets shown
// frame by frame, with a texture window, a position and size in screen
// fractions, a rotation, an ARGB colour and an optional alpha mask for
// pixel-precise hit tests. A plain value embedded in its owners.
//
// Drawing builds quads with the renderer's quad builders into its shared
// vertex array and draws them in one call per sprite (one for all tiles).
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/render/image.h"

class AlphaMask;
struct ScreenVertex;

namespace ui {

struct SpriteInstance;

// While set, sprites keep names and sprite-set references but load no
// textures; a sprite loads what it lacks at its first tick or draw after
// the switch is cleared.
inline bool DeferImageLoading = false;

class UISprite {
public:
    UISprite();
    ~UISprite();
    // A copy shows the same image: it binds the same sprite-set instance
    // (counted once more) or loads its own image of the same file, and
    // builds its own mask when the source has one.
    UISprite(const UISprite& other);
    UISprite& operator=(const UISprite& other);

    // An empty name releases the sprite and gives false. Otherwise Load,
    // the natural size, the texture window and the additive flag; true
    // even when nothing could be loaded.
    bool Create(const std::string& name, const math::Vec2& uvMin, const math::Vec2& uvMax, bool additive);
    // A path with a folder or an extension names the sprite-set instance
    // of its bare name when there is one, else the file. True when an
    // image or instance is bound.
    bool LoadFromPath(const std::string& path, bool additive, bool wantMask);
    // A sprite-set instance of that name, else a file name with a
    // three-letter extension; anything else leaves the sprite empty.
    void Load(const std::string& name);
    // Lets go of the instance or the owned image, and of the mask.
    void Release();
    // Drops the texture data but keeps the binding; it loads again on use.
    void ReleaseImageData();
    // Loads a localised sprite-set image again (after a language change).
    void ReloadLocalized();
    // Resolves the picture again from its name and drops the mask.
    void ReloadImage();

    void SetTransform(const math::Vec2& position, const math::Vec2& extent, float degrees, uint32_t argb);
    void SetAnimTime(float seconds) { animTime = seconds; }
    float GetAnimTime() const { return animTime; }
    // The instance's frame at animTime; 0 without an instance.
    int32_t GetFrameIndex() const;
    // The instance's cycle length; 1 without one.
    float GetDuration() const;
    // The resource name of the texture that would be bound, else `name`.
    std::string GetImageName() const;
    // The texture window's extent in screen fractions; (0, 0) without a texture.
    math::Vec2 GetSize() const;
    // The natural size (an instance's frame size) times factor.
    math::Vec2 GetScaledSize(float factor) const;
    bool IsRotated() const;
    bool UsesTexelInset() const;
    // The texture window, pulled in by the texel inset when insets apply,
    // u exchanged when flipH.
    void GetUV(math::Vec2& uv0, math::Vec2& uv1) const;
    // Binds the texture (or none) to stage 0.
    void BindTexture() const;

    // Bound to an image, a file waiting to load, or an instance.
    bool HasImage() const { return instance != nullptr || image != nullptr || ownsImage; }
    // The texture shown now: the instance's page, else the image; null
    // while none is loaded.
    Image* Texture() const;

    // Advances the animation. False in the tick in which a looping cycle
    // completes or an animation that does not loop reaches its end; false
    // without an instance, whose image gets its per-frame update instead.
    bool Tick(float dt);

    // Axis-aligned at pos, turned in quarter steps by quadMode.
    void Render();
    // Turned by rotation about pos, which is the centre.
    void RenderRotated();
    // As RenderRotated for a sprite whose pos is its top-left corner.
    void RenderRotatedCentered();
    // Swings the sprite's centre about a pivot by (360 - rotation) degrees;
    // drawn turned (optionally by angle plus the swing's direction) or
    // upright.
    void RenderRotatedAbout(const math::Vec2& pivot, bool drawRotated, bool addAngle, float angle);
    // Right angles (within 0.25 degree) are drawn as quarter-turned quads,
    // any other angle as a rotated quad.
    void RenderQuarterTurn(bool topLeftGiven);
    // Only the part inside min..max, with its texture window cut to match.
    void RenderClipped(const math::Vec2& min, const math::Vec2& max);
    // The vertices RenderClipped draws, written to out (room for one quad);
    // 0 when nothing shows. A quarter-turned sprite is not cut.
    uint32_t BuildClipped(const math::Vec2& min, const math::Vec2& max, ScreenVertex* out);
    // Fills from..to with copies at the sprite's size, the last row and
    // column cut to what is left; one draw call.
    void RenderTiled(const math::Vec2& from, const math::Vec2& to);

    // Inside the rectangle grown by growth x size (half on each side);
    // centred sprites are turned by rotation about pos.
    bool Contains(const math::Vec2& point, bool centred, float growth) const;
    // Contains, then a solid mask pixel at (or, with growth, near) the point.
    // False without a mask.
    bool HitTest(const math::Vec2& point, bool centred, float growth);
    // Builds the alpha mask of the frame's pixels; false without a texture.
    bool CreateMask();
    void RefreshMask();
    void FreeMask();

    std::unique_ptr<Image> image; // the loaded file image
    std::string name;       // the image name last loaded
    math::Vec2 uvMin;
    math::Vec2 uvMax;
    math::Vec2 texelInset; // half a texel in uv units
    math::Vec2 pos;        // top-left corner, or the centre for rotated drawing
    math::Vec2 size;
    uint32_t colour = 0xFFFFFFFFu;
    float rotation = 0.0f;
    bool ownsImage = false; // bound to a file (loaded, or waiting to load)
    bool additive = false;
    bool pointSampling = false;
    bool useTexelInset = true;
    bool flipH = false;
    bool localized = false;
    SpriteInstance* instance = nullptr; // holds one reference
    float animTime = 0.0f;
    int32_t quadMode = 0; // Graphics::BuildQuadByMode's mode
    bool paused = false;
    bool looping = true;
    int32_t loopCount = 0;
    AlphaMask* mask = nullptr; // owned

private:
    // Takes the other sprite's image or instance, without a mask.
    void BindLike(const UISprite& other);
    // Gives back the instance reference and deletes an owned image.
    void DropBinding();
    bool LoadFile(const std::string& fileName);
    // Loads a texture that is due (a deferred file, an unloaded page).
    Image* EnsureTexture();
    // Binds and draws the quads, with the sprite's blend and filter.
    void Draw(ScreenVertex* vertices, uint32_t count);
};

} // namespace ui
