#include "engine/cutscene/effects/ui_cutscene_holder.h"

#include <vector>

#include "engine/cutscene/effects/ui_cutscene.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"

namespace cutscene {

namespace {

constexpr const char* kWithChildrenKey = "+children";

// Draws the entry's widget into the page being rendered, its picture's
// top-left corner on the entry's pixel position. Run by the atlas while it
// renders a page.
void DrawPicture(AtlasCache::AtlasEntry* entry, void* user)
{
    auto* widget = static_cast<ui::UIWidget*>(user);
    if (!widget || !entry || !entry->page)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const math::Vec2 corner(static_cast<float>(entry->x) / static_cast<float>(screen.width),
                            static_cast<float>(entry->y) / static_cast<float>(screen.height));
    const math::Vec2 savedPos = widget->GetPos();
    const math::Vec2 savedOffset = widget->renderOffset;
    const float savedScale = widget->renderScale;
    const bool savedCaching = widget->renderingToCache;
    const bool textToCache = Font::TextToCache;

    // Moves into the picture leave the hover alone.
    widget->renderingToCache = true;
    // With children outside the widget the picture begins left of or above it.
    widget->SetScreenPos(corner + (savedPos - math::Vec2(entry->left, entry->top)));
    std::vector<ui::UIWidget*> hidden;
    if (!entry->flag) {
        widget->VisitChildren(false, [&hidden](ui::UIWidget* child) {
            if (child->IsVisible()) {
                hidden.push_back(child);
                child->SetVisible(false);
            }
            return false;
        });
    }
    widget->SetRenderTransform(math::Vec2(0.0f, 0.0f), 1.0f);
    Font::TextToCache = true;
    if (widget->GetKind() == ui::UIPanelWidget::kKind) {
        // A panel draws its running effect in its own place, and nothing
        // while hidden; its picture is that of its children.
        widget->VisitChildren(false, [](ui::UIWidget* child) {
            child->SetRenderTransform(math::Vec2(0.0f, 0.0f), 1.0f);
            child->Render(false);
            return false;
        });
    } else {
        widget->Render(false);
    }
    Font::TextToCache = textToCache;
    widget->SetRenderTransform(savedOffset, savedScale);
    // Back in place before the children show again, so their hover is
    // worked out where they are.
    widget->SetScreenPos(savedPos);
    widget->renderingToCache = savedCaching;
    for (ui::UIWidget* child : hidden)
        child->SetVisible(true);
}

} // namespace

void GetPictureRect(const ui::UIWidget& widget, bool withChildren, math::Vec2& min, math::Vec2& max)
{
    min = widget.GetPos();
    max = widget.GetPos() + widget.GetSize();
    if (withChildren)
        widget.GetBounds(min, max);
}

UICutsceneHolder::UICutsceneHolder(UICutscene* owner) : owner_(owner)
{
    ui::UIManager::Get().widgetEvents[0].Subscribe(this, &OnWidgetDestroyed, nullptr);
}

UICutsceneHolder::~UICutsceneHolder()
{
    if (!ui::UIManager::Destroyed())
        ui::UIManager::Get().widgetEvents[0].Unsubscribe(this);
}

void UICutsceneHolder::FreePages()
{
    if (AtlasCache::IsAlive())
        AtlasCache::Get().ReleasePages();
}

void UICutsceneHolder::Invalidate()
{
    if (AtlasCache::IsAlive())
        AtlasCache::Get().MarkDirty();
}

void UICutsceneHolder::RenderPanel(const math::Vec2& position, float scale)
{
    if (!panel)
        return;
    panel->SetVisible(true);
    panel->SetRenderTransform(position, scale);
    panel->Render(false);
    panel->SetVisible(false);
}

void UICutsceneHolder::UpdateAtlas()
{
    if (AtlasCache::IsAlive())
        AtlasCache::Get().Rebuild();
}

bool UICutsceneHolder::LoadPanel(const std::string& file)
{
    ui::UIManager& manager = ui::UIManager::Get();
    panel = manager.FindPanel(file);
    if (!panel)
        panel = manager.LoadPanel(file);
    if (panel)
        panel->SetVisible(false);
    return panel != nullptr;
}

ui::UIWidget* UICutsceneHolder::FindWidget(const std::string& widgetName) const
{
    return panel && !widgetName.empty() ? panel->FindChild(widgetName) : nullptr;
}

AtlasCache::AtlasEntry* UICutsceneHolder::CapturePicture(const std::string& widgetName, bool withChildren)
{
    ui::UIWidget* widget = FindWidget(widgetName);
    if (!widget)
        return nullptr;
    AtlasCache& atlas = AtlasCache::Get();
    // A picture with children is another picture: the two cannot share.
    const std::string key = widget->GetName() + panel->GetName() + (withChildren ? kWithChildrenKey : "");
    if (AtlasCache::AtlasEntry* shared = atlas.Acquire(key, withChildren))
        return shared;
    math::Vec2 min, max;
    GetPictureRect(*widget, withChildren, min, max);
    auto* entry = new AtlasCache::AtlasEntry(key, min.x, min.y, max.x, max.y, &DrawPicture, widget, withChildren);
    if (!atlas.Register(entry)) {
        delete entry;
        return nullptr;
    }
    return entry;
}

void UICutsceneHolder::OnWidgetDestroyed(ui::UIWidget* widget, void* self, void* /*user*/)
{
    auto* holder = static_cast<UICutsceneHolder*>(self);
    if (!holder->panel || !widget || (widget != holder->panel && !holder->panel->IsAncestorOf(widget)))
        return;
    if (widget == holder->panel)
        holder->panel = nullptr;
    if (holder->owner_)
        holder->owner_->OnPanelWidgetDestroyed();
}

} // namespace cutscene
