/*
 * Runs a slideshow as a short stack of layers, each an image with its own transition and progress
 * counter. ShowImage pushes a new layer on top, Tick advances the counters, drops old layers from
 * the bottom and calls ShowImage when the slide timer runs out, and DrawLayers paints the stack
 * from oldest to newest. The layers are painted either in Render, beneath the children, or in
 * RenderPost, depending on forceOnTop.
 */
#include "engine/vfx/widgets/ui_banner_widget.h"

#include "engine/script/lua_readers.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widget_host.h"
#include "engine/vfx/fade/fade_factory.h"

namespace ui {

namespace {

constexpr float kSlideSeconds = 5.0f;
constexpr const char* kRandomTransition = "Random";

} // namespace

UIBannerWidget::UIBannerWidget(UIWidget* parent, const std::string& name) : UIWidget(parent, name)
{
    kind = kKind;
    slideTimer.Start(kSlideSeconds);
}

UIBannerWidget::~UIBannerWidget() = default;

bool UIBannerWidget::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    forceOnTop = script::GetBool(table, "ForceOnTop", false);
    const luaplus::Value list = script::GetField(table, "Images");
    if (!list.IsTable())
        return true;
    images.clear();
    for (int32_t i = 1, count = list.Count(); i <= count; ++i)
        images.push_back(ImageEntry{script::ToString(list.Entry(i), ""), kRandomTransition});
    // No image counts as shown yet; with the default of 0, ShowImage(0) would take the first image
    // for the current one and add no layer.
    current = -1;
    ShowImage(0, true, "");
    ShowImage(current + 1, false, "");
    return true;
}

int32_t UIBannerWidget::ShowImage(int32_t index, bool instant, const std::string& transition)
{
    if (images.empty())
        return -1;
    const auto count = static_cast<int32_t>(images.size());
    // With 4 images, 5 becomes 1, -1 becomes 4 - 1 = 3, and -4 becomes 4 - 0 = 4, which the next
    // test turns into 0.
    index = index < 0 ? count - (-index % count) : index % count;
    if (index == count)
        index = 0; // a negative whole multiple of the count
    // A list of one image ends here on every advance, so its picture stays without a new
    // transition.
    if (index == current)
        return current;
    current = index;
    const ImageEntry& entry = images[static_cast<size_t>(index)];
    Layer layer;
    layer.sprite = std::make_unique<UISprite>();
    layer.sprite->Create(entry.image, uv1, uv2, false);
    layer.progress.Start(transitionTime);
    if (instant)
        layer.progress.remaining = -1.0f;
    // A name no style has gives a random one.
    const std::string& name = !transition.empty() ? transition : entry.transition;
    const vfx::FadeFactory& fades = vfx::FadeFactory::Get();
    layer.fade = fades.CreateNamedOrRandom(name, fadeColumns, fadeRows);
    // DrawLayers uses the fade without a test, so a layer needs one before it is pushed.
    if (!layer.fade)
        layer.fade = fades.CreateRandom(fadeColumns, fadeRows);
    layers.push_back(std::move(layer));
    if (autoAdvance)
        slideTimer.Restart();
    return current;
}

bool UIBannerWidget::Tick(float dt)
{
    const bool ticked = UIWidget::Tick(dt);
    for (Layer& layer : layers) {
        if (!layer.progress.IsExpired())
            layer.progress.Tick(dt);
        layer.sprite->Tick(dt);
    }
    // Two layers stay even when finished, so that the next transition has the previous picture
    // beneath it.
    while (layers.size() > 2 && layers.front().progress.IsExpired())
        layers.pop_front();
    if (autoAdvance) {
        slideTimer.Tick(dt);
        if (slideTimer.IsExpired()) {
            // Restarted here as well because ShowImage returns before its own restart when there
            // is no image or no change; the expired timer would then fire on every tick.
            slideTimer.Restart();
            ShowImage(current + 1, false, "");
        }
    }
    return ticked;
}

void UIBannerWidget::DrawLayers()
{
    const math::Vec2 at = (GetPos() - renderOffset) * renderScale;
    const math::Vec2 extent = GetSize() * renderScale;
    for (Layer& layer : layers) {
        // An image that could not be loaded shows nothing.
        if (!layer.sprite->Texture())
            continue;
        math::Vec2 uvMin;
        math::Vec2 uvMax;
        layer.sprite->GetUV(uvMin, uvMax);
        // The transition is given only geometry and texture coordinates, so the texture has to be
        // bound before it draws.
        layer.sprite->BindTexture();
        layer.fade->Render(layer.progress.GetProgress(), at, extent, uvMin, uvMax);
    }
}

bool UIBannerWidget::Render(bool force)
{
    if (!IsVisible() || !IsActive())
        return false;
    if (!forceOnTop)
        DrawLayers();
    WidgetHost::Current().CountDrawnWidget();
    VisitChildren(false, [&](UIWidget* child) {
        child->SetRenderTransform(renderOffset, renderScale);
        child->Render(force);
        return false;
    });
    return true;
}

void UIBannerWidget::RenderPost()
{
    if (!forceOnTop || !IsVisible() || !IsActive())
        return;
    if (UIManager::Get().screenPanel)
        DrawLayers();
    UIWidget::RenderPost();
}

UIWidget* UIBannerWidget::Clone()
{
    auto* clone = new UIBannerWidget(nullptr, NextCloneName());
    CopyState(*clone);
    return clone;
}

} // namespace ui
