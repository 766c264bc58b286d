#include "hom/overlays/story/hom_story_anim.h"

#include "engine/math/vector.h"
#include "engine/ui/ui_widget.h"

namespace hom {

namespace {

// The top half leaves upwards, the bottom half downwards: one screen.
const math::Vec2 kUp(0.0f, -1.0f);
const math::Vec2 kDown(0.0f, 1.0f);

// The half's place in the layout. A half caught mid-slide by the next Show
// or Hide still heads for (or leaves from) where it belongs, so a panel
// shown again after a Hide comes back into view.
math::Vec2 RestPos(const ui::UIWidget& half) { return half.GetOffsetPos(false, false); }

void SlideIn(ui::UIWidget* panel, const char* name, const math::Vec2& away)
{
    ui::UIWidget* half = panel->FindChild(name);
    if (!half)
        return;
    half->ClearMovers();
    const math::Vec2 rest = RestPos(*half);
    half->SetLocalPos(rest + away);
    ui::UIWidget::StartMove(half, 0.0f, HOMStoryAnimSlideUpDown::kSlideSeconds, rest + away, rest);
}

void SlideOut(ui::UIWidget* panel, const char* name, const math::Vec2& away)
{
    ui::UIWidget* half = panel->FindChild(name);
    if (!half)
        return;
    half->ClearMovers();
    ui::UIWidget::StartMove(half, 0.0f, HOMStoryAnimSlideUpDown::kSlideSeconds, half->GetLocalPos(),
                            RestPos(*half) + away);
}

} // namespace

HOMStoryAnimSlideUpDown& HOMStoryAnimSlideUpDown::Get()
{
    static HOMStoryAnimSlideUpDown slide;
    return slide;
}

void HOMStoryAnimSlideUpDown::Show(ui::UIWidget* panel)
{
    if (!panel)
        return;
    panel->ClearMovers();
    SlideIn(panel, kTopHalf, kUp);
    SlideIn(panel, kBottomHalf, kDown);
}

void HOMStoryAnimSlideUpDown::Hide(ui::UIWidget* panel)
{
    if (!panel)
        return;
    panel->Show();
    panel->ClearMovers();
    SlideOut(panel, kTopHalf, kUp);
    SlideOut(panel, kBottomHalf, kDown);
    // A move that stays put keeps the panel up while the halves leave.
    const math::Vec2 origin(0.0f, 0.0f);
    ui::UIWidget::StartMove(panel, 0.0f, kHideSeconds, origin, origin);
    ui::UIWidget::StartHide(panel);
}

} // namespace hom
