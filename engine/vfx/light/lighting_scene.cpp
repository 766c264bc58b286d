/*
 * Draws lights into an off-screen map and multiplies that map onto the screen. Init must come
 * first, as it takes the map from the pool; after that DrawLights refreshes the map and Composite
 * lays it down, and both do nothing while there is no map. The light records are shared with
 * callers, who change them directly between draws, and a record's address holds until RemoveLight
 * or Clear. The drawing steps change the renderer's global blend state and set it back to ordinary
 * alpha blending when they finish.
 */
#include "engine/vfx/light/lighting_scene.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/util/frame_timer.h"
#include "engine/vfx/owned_list.h"

namespace vfx {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
// Half the texel: the composite doubles it back by blending with the
// screen twice.
constexpr uint32_t kCompositeColour = 0x80808080u;
constexpr float kPhaseRange = 20.0f;

// Each channel through 0..1 and back, with the alpha times the intensity.
uint32_t LightColour(uint32_t colour, float intensity)
{
    // The float is cut, not rounded: alpha 0xFF at intensity 0.5 gives 127.5 and so 0x7F. Only the
    // low eight bits are kept, so the intensity has to stay within 0 to 1.
    const auto channel = [colour](int shift) { return static_cast<float>((colour >> shift) & 0xFF) / 255.0f; };
    const auto back = [](float value) { return static_cast<uint32_t>(static_cast<int>(value * 255.0f)) & 0xFF; };
    return back(channel(24) * intensity) << 24 | back(channel(16)) << 16 | back(channel(8)) << 8 | back(channel(0));
}

void SetBlend(Graphics& graphics, uint32_t source, uint32_t destination)
{
    graphics.SetRenderState(kRsSrcBlend, source);
    graphics.SetRenderState(kRsDestBlend, destination);
}

} // namespace

// A random phase keeps lights that pulse at the same speed from swelling in step.
SceneLight::SceneLight(LightingScene* owner)
    : scene(owner), phase(math::Random::Instance().RangeFloat(0.0f, kPhaseRange))
{
}

LightingScene::~LightingScene() { Clear(); }

void LightingScene::Init(int32_t mapWidth, int32_t mapHeight, int32_t mapBits)
{
    width = mapWidth;
    height = mapHeight;
    bitsPerPixel = mapBits;
    drawn_ = {};
    if (!Graphics::Get())
        return;
    image = Graphics::AcquireCacheImage(static_cast<uint32_t>(width), static_cast<uint32_t>(height),
                                        static_cast<uint32_t>(bitsPerPixel), __FILE__, __func__, __LINE__);
    // Filled at once, so that a Composite before the first DrawLights multiplies by known pixels.
    if (image && image->BeginRender()) {
        image->Clear(kOpaqueBlack);
        image->EndRender();
    }
}

SceneLight* LightingScene::AddLight(const std::string& imageName, const math::Vec2& position, uint32_t colour,
                                    bool flag)
{
    auto light = std::make_unique<SceneLight>(this);
    light->position = position;
    light->colour = colour;
    light->imageName = imageName;
    light->sprite.Create(imageName, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    // Taken at scale 1, because DrawMap and DrawLight multiply by the light's scale themselves.
    light->size = light->sprite.GetScaledSize(1.0f);
    light->flagB = flag;
    lights.push_back(std::move(light));
    return lights.back().get();
}

void LightingScene::SetIntensity(float value)
{
    for (const std::unique_ptr<SceneLight>& light : lights)
        light->intensity = value;
}

void LightingScene::DrawLights(const math::Vec2& view, float zoom)
{
    if (!Graphics::Get() || !image || lights.empty())
        return;
    // DrawMap is passed as a callable, along with the map's valid flag and the record of what was
    // last drawn, so it runs only when the helper calls it.
    RedrawWhenChanged(image->valid, drawn_, [this, &view, zoom](bool) { DrawMap(view, zoom); });
}

void LightingScene::DrawMap(const math::Vec2& view, float zoom)
{
    Graphics* graphics = Graphics::Get();
    if (!image->BeginRender())
        return;
    image->Clear(darkness);
    SetBlend(*graphics, kBlendSrcAlpha, kBlendInvSrcAlpha);
    // With the alpha test on, the faint rims of the lights could be dropped.
    graphics->SetRenderState(kRsAlphaTest, 0);
    for (const std::unique_ptr<SceneLight>& light : lights) {
        if (!light->enabled)
            continue;
        // Half the extent on each side of the position. With size 0.2 and scale 2 it is 0.2, so at
        // zoom 1 and view x 0.5 a light at x 0.25 ends at -0.05 and is skipped.
        const math::Vec2 half = light->size * (0.5f * light->scale);
        const bool offScreen = (light->position.x + half.x - view.x) * zoom < 0.0f ||
                               (light->position.y + half.y - view.y) * zoom < 0.0f ||
                               (light->position.x - half.x - view.x) * zoom > 1.0f ||
                               (light->position.y - half.y - view.y) * zoom > 1.0f;
        if (!offScreen)
            DrawLight(*light, view, zoom);
    }
    SetBlend(*graphics, kBlendSrcAlpha, kBlendInvSrcAlpha);
    image->EndRender();
}

void LightingScene::DrawLight(SceneLight& light, const math::Vec2& view, float zoom)
{
    // With amplitude 0.2 the factor swings between 0.8 and 1.2 times its resting value.
    float factor = zoom * light.scale;
    if (light.pulsing)
        factor *= 1.0f + light.pulseAmplitude *
                             std::sin((light.phase + util::FrameTimer::Instance().Total()) * light.pulseSpeed);
    const math::Vec2 drawn = light.size * factor;
    ui::UISprite& sprite = light.sprite;
    // The position is the light's centre, while the sprite is placed by its corner. Position 0.5,
    // view 0.25 and zoom 2 put the centre at 0.5, and a drawn size of 0.2 then starts at 0.4.
    sprite.pos = (light.position - view) * zoom - drawn * 0.5f;
    sprite.size = drawn;
    sprite.colour = LightColour(light.colour, light.intensity);
    sprite.RenderClipped(math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
}

void LightingScene::Composite()
{
    Graphics* graphics = Graphics::Get();
    if (!graphics || !image)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    math::Vec2 uvFrom;
    math::Vec2 uvTo;
    image->GetUVScale(uvFrom, math::Vec2(0.0f, 0.0f));
    // The map can be larger than the screen, so only the screen's share is sampled: 1920 of 2048
    // texels is 0.9375.
    image->GetUVScale(uvTo, math::Vec2(static_cast<float>(screen.width) / static_cast<float>(width),
                                       static_cast<float>(screen.height) / static_cast<float>(height)));
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    const uint32_t count = Graphics::BuildQuad(math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), uvFrom, uvTo,
                                               kCompositeColour, vertices);
    image->Bind(0);
    // Texture times vertex colour, blended with the screen twice.
    graphics->SetStageState(0, kStageColourOp, kStageOpModulate);
    graphics->SetRenderState(kRsAlphaTest, 0);
    graphics->SetRenderState(kRsAlphaBlend, 1);
    // The result is source x screen + screen x source. A texel of 0.5 is halved to about 0.25, and
    // over a screen value of 0.8 the two terms add up to about 0.4, which is 0.5 x 0.8.
    SetBlend(*graphics, kBlendDestColour, kBlendSrcColour);
    graphics->DrawArray(vertices, count, kPrimTriangleList);
    SetBlend(*graphics, kBlendSrcAlpha, kBlendInvSrcAlpha);
    graphics->SetRenderState(kRsAlphaTest, 1);
}

void LightingScene::RemoveLight(SceneLight* light) { EraseOwned(lights, light); }

void LightingScene::Clear()
{
    // The pointer is nulled after the map is given back, so Clear can run again, as it does when
    // an owner calls it before the destructor.
    if (image)
        Graphics::FreeCacheImage(image);
    image = nullptr;
    drawn_ = {};
    lights.clear();
}

} // namespace vfx
