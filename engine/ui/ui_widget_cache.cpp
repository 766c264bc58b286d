// The widget's render cache: the widget drawn into a texture of its own,
// of which only a part is shown and hit.
#include <algorithm>

#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/ui/ui_widget.h"

namespace ui {

namespace {

// The smallest power of two from 2 up that is at least n.
uint32_t PowerOfTwoAtLeast(uint32_t n)
{
    uint32_t p = 2;
    while (p < n && p < (1u << 30))
        p <<= 1;
    return p;
}

} // namespace

void UIWidget::SetCacheRect(const math::Vec2& min, const math::Vec2& max)
{
    cacheRectValid = true;
    cacheMin = math::Vec2(std::clamp(min.x, 0.0f, 1.0f), std::clamp(min.y, 0.0f, 1.0f));
    cacheMax = math::Vec2(std::clamp(std::max(max.x, cacheMin.x), 0.0f, 1.0f),
                          std::clamp(std::max(max.y, cacheMin.y), 0.0f, 1.0f));
    if (cacheMax.x - cacheMin.x < math::kEpsilon || cacheMax.y - cacheMin.y < math::kEpsilon)
        cacheRectValid = false;
}

bool UIWidget::IsRenderingToCache() const
{
    for (const UIWidget* w = this; w; w = w->parent_)
        if (w->renderingToCache)
            return true;
    return false;
}

void UIWidget::ReleaseCacheImage()
{
    if (cacheImage)
        Graphics::FreeCacheImage(cacheImage);
    cacheImage = nullptr;
}

void UIWidget::InvalidateCache(bool release)
{
    if (release)
        ReleaseCacheImage();
    else if (cacheImage)
        cacheImage->ReleaseSurfaces();
    VisitChildren(false, [release](UIWidget* child) {
        child->InvalidateCache(release);
        return false;
    });
}

void UIWidget::RenderToCache()
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const auto pixelsW = static_cast<uint32_t>(size_.x * static_cast<float>(screen.width));
    const auto pixelsH = static_cast<uint32_t>(size_.y * static_cast<float>(screen.height));
    if (!cacheImage) {
        const uint32_t w = PowerOfTwoAtLeast(pixelsW);
        const uint32_t h = PowerOfTwoAtLeast(pixelsH);
        cacheImage = Graphics::AcquireCacheImage(w, h, 32, __FILE__, __func__, __LINE__);
        if (!cacheImage)
            return;
        // The pool may hand out a smaller image.
        if ((cacheImage->width < pixelsW || cacheImage->height < pixelsH) && !cacheImage->Create(w, h, 32)) {
            ReleaseCacheImage();
            return;
        }
    }
    if (!cacheImage->BeginRender())
        return;
    const math::Vec2 savedOffset = renderOffset;
    const float savedScale = renderScale;
    renderOffset = math::Vec2();
    renderScale = 1.0f;
    cacheImage->Clear(0x00FFFFFFu);

    // Text is blended over the colours it will be seen on: the nearest
    // ancestor with a background of its own paints it in first.
    if (HasTextInTree() && !HasBackground()) {
        UIWidget* ancestor = parent_;
        while (ancestor && !ancestor->HasBackground())
            ancestor = ancestor->parent_;
        if (ancestor)
            ancestor->RenderBackgroundFor(ancestor->pos_ - pos_, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
    }

    const bool textToCache = Font::TextToCache;
    Font::TextToCache = true;
    renderingToCache = true;
    const math::Vec2 saved = pos_;
    SetScreenPos(math::Vec2());
    Render(false);
    SetScreenPos(saved);
    renderingToCache = false;
    Font::TextToCache = textToCache;

    cacheImage->EndRender();
    renderOffset = savedOffset;
    renderScale = savedScale;
}

void UIWidget::DrawCache()
{
    Graphics* graphics = Graphics::Get();
    // An image whose picture is gone (its device memory freed) shows
    // nothing until the next draw into it.
    if (!graphics || !cacheImage || !cacheImage->valid)
        return;
    cacheImage->Bind(0);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The widget covers the top-left part of the texture it asked for.
    const float askedW = static_cast<float>(PowerOfTwoAtLeast(static_cast<uint32_t>(size_.x * screen.width)));
    const float askedH = static_cast<float>(PowerOfTwoAtLeast(static_cast<uint32_t>(size_.y * screen.height)));
    const math::Vec2 part(size_.x * static_cast<float>(screen.width) / askedW,
                          size_.y * static_cast<float>(screen.height) / askedH);
    math::Vec2 uv0, uv1;
    cacheImage->GetUVScale(uv0, math::Vec2(part.x * cacheMin.x, part.y * cacheMin.y));
    cacheImage->GetUVScale(uv1, math::Vec2(part.x * cacheMax.x, part.y * cacheMax.y));
    const math::Vec2 from = (pos_ + math::Vec2(size_.x * cacheMin.x, size_.y * cacheMin.y) - renderOffset) * renderScale;
    const math::Vec2 to = (pos_ + math::Vec2(size_.x * cacheMax.x, size_.y * cacheMax.y) - renderOffset) * renderScale;
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    const uint32_t count = Graphics::BuildQuad(from, to - from, uv0, uv1, 0xFFFFFFFFu, vertices);
    graphics->DrawArray(vertices, count, kPrimTriangleList);
}

} // namespace ui
