// The widget's frame: the tick with its mover queue, and the drawing of
// the state images, the text and the children; the images' housekeeping.
#include <algorithm>
#include <utility>

#include "engine/render/image.h"
#include "engine/render/image_cache.h"
#include "engine/ui/movers/ui_mover.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_host.h"

namespace ui {

// Movers run before the visibility test, so a queued mover goes on while the widget is hidden. The
// state fade, text and children stand still until it is shown again. The result tells a derived
// widget whether this frame's tick went past that test.
bool UIWidget::Tick(float dt)
{
    TickMovers(dt);
    if (!renderToTexture)
        ReleaseCacheImage();
    if (!visible_)
        return false;
    stateFade.Tick(dt);
    // OnMouseMove raises these two flags, and they last only until the next tick of a visible
    // widget.
    entered = left = false;
    CurrentSprite().Tick(dt);
    text.Tick(dt);
    text.TickRepeat();
    VisitChildren(false, [dt](UIWidget* child) {
        child->Tick(dt);
        return false;
    });
    // The cache is drawn last, so the picture holds the children as they stand after this tick.
    if (renderToTexture && cacheRectValid)
        RenderToCache();
    return true;
}

// Finished movers are swept out first and the front one runs afterwards. A mover that finishes in
// this call therefore stays in the queue until a later tick finds it done and no longer running.
void UIWidget::TickMovers(float dt)
{
    const bool hadMovers = !movers_.empty();
    bool removed = false;
    // Walking from the back keeps the indices still to be visited valid when an element is erased.
    for (size_t i = movers_.size(); i-- > 0;) {
        if (movers_[i]->done && !movers_[i]->running) {
            movers_.erase(movers_.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
    }
    if (removed)
        WidgetHost::Current().OnMoversChanged();
    // hadMovers limits the event to the call that empties the queue; an idle widget does not fire
    // it every frame.
    if (hadMovers && movers_.empty())
        FireEvent(kEventMoversDone);
    // A front mover that is done but still running holds up those behind it until the sweep can
    // take it.
    if (movers_.empty() || movers_.front()->done)
        return;
    // Only the first mover runs, so queued movers play one after another.
    UIMover& first = *movers_.front();
    first.Tick(dt);
    if (first.done) {
        first.stopped = true;
        first.duration.remaining = -1.0f;
    }
}

// A tick of zero brings the sprites up to date without moving their time on.
void UIWidget::UpdateSprites(bool recursive)
{
    for (UISprite& sprite : stateSprites)
        if (sprite.HasImage())
            sprite.Tick(0.0f);
    if (!recursive)
        return;
    VisitChildren(false, [](UIWidget* child) {
        child->UpdateSprites(true);
        return false;
    });
}

// The sprites are updated without recursion because each child does its own when this method
// reaches it.
void UIWidget::PrepareTextures()
{
    UpdateSprites(false);
    // Binding once makes a texture that waits for upload ready before the
    // first frame needs it.
    for (UISprite& sprite : stateSprites)
        if (sprite.Texture())
            sprite.BindTexture();
    VisitChildren(false, [](UIWidget* child) {
        child->PrepareTextures();
        return false;
    });
}

// The transform is only stored here. Render hands it to each child just before drawing that child,
// so the whole tree follows the values set at its top.
void UIWidget::SetRenderTransform(const math::Vec2& offset, float zoom)
{
    renderOffset = offset;
    renderScale = zoom;
}

// With force set, both the visibility test and the test for the dragged widget are passed over,
// for the children too. The result is false when nothing was drawn.
bool UIWidget::Render(bool force)
{
    WidgetHost& host = WidgetHost::Current();
    if (!force && (!visible_ || host.DraggedWidget() == this))
        return false;
    host.CountDrawnWidget();
    // While the cache itself is being filled, renderingToCache lets the call through to the real
    // drawing; otherwise the widget would only try to show its own cached picture.
    if (renderToTexture && !renderingToCache) {
        // Only the cached picture shows; without one nothing does.
        if (!cacheRectValid || !cacheImage || !cacheImage->valid)
            return false;
        DrawCache();
        return true;
    }
    UIMover* first = movers_.empty() ? nullptr : movers_.front().get();
    if (first)
        first->PreRender();
    // The front mover may hold back the image and the content separately; without a mover both are
    // drawn.
    if (!first || first->drawWidgetImage) {
        PreRender();
        DrawBackground();
        PostRender();
    }
    if (!first || first->drawWidgetContent) {
        DrawText();
        VisitChildren(false, [&](UIWidget* child) {
            child->SetRenderTransform(renderOffset, renderScale);
            child->Render(force);
            return false;
        });
    }
    if (first)
        first->PostRender();
    return true;
}

void UIWidget::DrawBackground()
{
    RenderBackground(pos_, nullptr, nullptr);
}

void UIWidget::DrawText()
{
    text.Render(renderOffset, renderScale);
}

void UIWidget::RenderPost()
{
    VisitChildren(false, [](UIWidget* child) {
        if (child->visible_ && child->active_)
            child->RenderPost();
        return false;
    });
}

// The skin element takes precedence over the state image and uses the widget's own rectangle; the
// given position and clip corners apply to the sprites alone.
void UIWidget::RenderBackground(const math::Vec2& at, const math::Vec2* clipMin, const math::Vec2* clipMax)
{
    UISprite& current = CurrentSprite();
    if (skinElement)
        skinElement->Draw(mouseState_, pos_, size_, color);
    else if (current.HasImage())
        DrawStateSprite(current, color, at, clipMin, clipMax);
    // The state left behind fades out over the new one.
    if (stateFade.IsExpired() || !HasStateImage(prevMouseState_))
        return;
    // The fade's alpha replaces the one in color. At a progress of 0.25, alpha is 0.75, which
    // gives 191 in the top byte over the unchanged colour bits.
    const float alpha = 1.0f - stateFade.GetProgress();
    const uint32_t fadeAlpha = static_cast<uint32_t>(alpha * 255.0f) << 24;
    DrawStateSprite(stateSprites[prevMouseState_], (color & 0x00FFFFFFu) | fadeAlpha, at, clipMin, clipMax);
}

void UIWidget::RenderBackgroundFor(const math::Vec2& at, const math::Vec2& clipMin, const math::Vec2& clipMax)
{
    RenderBackground(at, &clipMin, &clipMax);
}

void UIWidget::DrawStateSprite(UISprite& sprite, uint32_t argb, const math::Vec2& at, const math::Vec2* clipMin,
                               const math::Vec2* clipMax)
{
    DrawStateSprite(sprite, argb, at, size_, clipMin, clipMax);
}

// The sprite's flip and texture coordinates are changed for this one drawing and put back at the
// end; without that, a mirrored widget would turn its picture over again on each frame.
void UIWidget::DrawStateSprite(UISprite& sprite, uint32_t argb, const math::Vec2& at, const math::Vec2& extent,
                               const math::Vec2* clipMin, const math::Vec2* clipMax)
{
    const bool flip = sprite.flipH;
    const math::Vec2 uvMin = sprite.uvMin;
    const math::Vec2 uvMax = sprite.uvMax;
    // Two flips cancel out: a sprite that is already flipped is drawn unflipped in a mirrored
    // widget.
    sprite.flipH = flip != mirrorH;
    if (mirrorV)
        std::swap(sprite.uvMin.y, sprite.uvMax.y);
    auto transformed = [this](const math::Vec2& p) { return (p - renderOffset) * renderScale; };
    if (tiled) {
        // Tiles keep the picture's own size and fill the widget's rectangle.
        sprite.SetTransform(at, sprite.GetScaledSize(renderScale), 0.0f, argb);
        sprite.RenderTiled(at, at + extent);
    } else {
        // With a renderOffset of 0.2 and a renderScale of 2, a coordinate of 0.5 lands at 0.6.
        math::Vec2 place = transformed(at);
        math::Vec2 drawn = extent * renderScale;
        // For a drawn width of 0.4 and a scale of 0.5, the left edge moves in by 0.1 and the width
        // becomes 0.2, leaving 0.1 free on either side.
        place = place + drawn * ((1.0f - scale) * 0.5f); // scaled about the centre
        drawn = drawn * scale;
        sprite.SetTransform(place, drawn, rotation, argb);
        // Clipping needs both corners. They go through the same transform as the picture, so the
        // clip keeps its place on it when zoomed.
        if (clipMin && clipMax)
            sprite.RenderClipped(transformed(*clipMin), transformed(*clipMax));
        else
            sprite.RenderQuarterTurn(true);
    }
    sprite.flipH = flip;
    sprite.uvMin = uvMin;
    sprite.uvMax = uvMax;
}

void UIWidget::ReleaseImages()
{
    // The cache's own memory; the children's goes with their own images.
    if (cacheImage)
        cacheImage->ReleaseSurfaces();
    for (UISprite& sprite : stateSprites)
        sprite.ReleaseImageData();
    VisitChildren(false, [](UIWidget* child) {
        child->ReleaseImages();
        return false;
    });
}

void UIWidget::ReloadLocalizedImages()
{
    for (UISprite& sprite : stateSprites)
        sprite.ReloadLocalized();
    VisitChildren(false, [](UIWidget* child) {
        child->ReloadLocalizedImages();
        return false;
    });
}

// Counts uses per image name, one for each state sprite, so a widget showing one image in two
// states adds two. A hidden ancestor makes all uses below it count as hidden, whatever the child's
// own flag says.
void UIWidget::CollectAssets(AssetCatalog& catalog, bool hidden)
{
    const bool asHidden = hidden || !visible_;
    for (const UISprite& sprite : stateSprites) {
        if (!sprite.HasImage())
            continue;
        const std::string imageName = sprite.GetImageName();
        UIWidgetAssetCatalog* entry = catalog.Find(imageName);
        if (!entry) {
            entry = new UIWidgetAssetCatalog{imageName};
            catalog.Add(imageName, entry);
        }
        ++(asHidden ? entry->hiddenUses : entry->shownUses);
    }
    VisitChildren(false, [&](UIWidget* child) {
        child->CollectAssets(catalog, asHidden);
        return false;
    });
}

} // namespace ui
