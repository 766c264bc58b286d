/*
 * Runs showing and hiding a panel as a small state machine around one borrowed effect. Show and
 * Hide check the visibility and hand over to StartAnim, which either acquires an effect or
 * switches the visibility at once. From then on a non-null anim is the running state that the
 * other methods read: Tick advances the effect, gives it back after its last frame and sets the
 * final visibility from animMode, while animInPostRender decides which of the two render passes
 * draws it.
 */
#include "engine/ui/ui_panel.h"

#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/effect_entries.h"
#include "engine/ui/ui_manager.h"

namespace ui {

UIPanelWidget::UIPanelWidget(UIWidget* parent, const std::string& name) : UIWidget(parent, name)
{
    kind = kKind;
}

UIPanelWidget::~UIPanelWidget()
{
    // A panel destroyed in mid-effect still holds an acquired entry, which has to go back to the
    // source.
    ReleaseAnim();
}

bool UIPanelWidget::Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent)
{
    UIWidget::Init(name, localPos, extent);
    return true;
}

bool UIPanelWidget::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    introAnim = script::GetString(table, "IntroAnim", "");
    exitAnim = script::GetString(table, "ExitAnim", "");
    animBackgroundWidget = script::GetString(table, "AnimBackgroundWidget", "");
    return true;
}

bool UIPanelWidget::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    writer.WriteString("IntroAnim", introAnim);
    writer.WriteString("ExitAnim", exitAnim);
    writer.WriteString("AnimBackgroundWidget", animBackgroundWidget);
    return true;
}

UIWidget* UIPanelWidget::Clone()
{
    auto* clone = new UIPanelWidget(nullptr, NextCloneName());
    CopyState(*clone);
    clone->exitAnim = exitAnim;
    clone->introAnim = introAnim;
    clone->animInPostRender = animInPostRender;
    return clone;
}

void UIPanelWidget::Show()
{
    if (!IsVisible())
        StartAnim(introAnim, kAnimIntro);
}

void UIPanelWidget::Hide()
{
    if (IsVisible())
        StartAnim(exitAnim, kAnimExit);
}

void UIPanelWidget::StartAnim(const std::string& animName, int32_t mode)
{
    // A request during a running effect is dropped, not queued: Hide during an intro leaves the
    // panel shown once the intro ends.
    if (anim)
        return;
    animMode = mode;
    if (!animName.empty())
        anim = EffectEntrySource::Current().Acquire(EffectEntrySource::kPanelAnimType, animName);
    if (!anim) {
        SetVisible(mode != kAnimExit);
        return;
    }
    // The effect plays over the screen the panel is fitted to.
    SetLocalPos(math::Vec2(0.0f, 0.0f));
    UIManager::Get().FitPanelsToScreen(false, this);
    // The panel counts as visible for the whole effect, in an exit too; Tick hides it only after
    // the last frame.
    SetVisible(true);
    UpdateSprites(true);
    anim->Start();
}

void UIPanelWidget::ReleaseAnim()
{
    if (anim)
        EffectEntrySource::Current().Release(anim);
    anim = nullptr;
}

bool UIPanelWidget::Tick(float dt)
{
    // Taken before the effect can end, so a visibility change made below does not alter this
    // tick's result.
    const bool shown = UIWidget::Tick(dt);
    if (!anim || animPaused)
        return shown;
    anim->Advance(dt);
    if (anim->CurrentFrame() >= anim->FrameCount()) {
        ReleaseAnim();
        SetVisible(animMode != kAnimExit);
    }
    return shown;
}

bool UIPanelWidget::HasMovers() const
{
    return UIWidget::HasMovers() || (anim && anim->CurrentFrame() < anim->FrameCount());
}

bool UIPanelWidget::Render(bool force)
{
    if (anim && !animInPostRender) {
        DrawAnim();
        return true;
    }
    if (!IsVisible() || !IsActive())
        return false;
    VisitChildren(false, [&](UIWidget* child) {
        child->SetRenderTransform(renderOffset, renderScale);
        child->Render(force);
        return false;
    });
    return true;
}

void UIPanelWidget::RenderPost()
{
    if (animInPostRender && anim)
        DrawAnim();
    else if (IsVisible() && IsActive())
        UIWidget::RenderPost();
}

void UIPanelWidget::DrawAnim()
{
    UIWidget* background = animBackgroundWidget.empty() ? nullptr : FindChild(animBackgroundWidget);
    if (background && background->HasStateImage(kSpriteOff)) {
        // Stays at full strength when animMode is neither intro nor exit.
        float fade = 1.0f;
        if (animMode == kAnimIntro)
            fade = anim->Progress();
        else if (animMode == kAnimExit)
            fade = 1.0f - anim->Progress();
        UISprite& sprite = background->stateSprites[kSpriteOff];
        // The sprite belongs to the child, so its geometry and colour are borrowed for one draw
        // and put back afterwards.
        const math::Vec2 savedPos = sprite.pos;
        const math::Vec2 savedSize = sprite.size;
        const uint32_t savedColour = sprite.colour;
        // The whole screen, whatever transform the panel is drawn with.
        sprite.pos = -renderOffset * renderScale;
        // With renderOffset.x 0.1 and renderScale 2 the image starts at -0.2 and is 2 wide, which
        // is where 0 to 1 lands under (x - 0.1) * 2.
        sprite.size = math::Vec2(renderScale, renderScale);
        // Only the alpha byte fades: 0xFF at a fade of 0.5 gives 127, and the colour bits below it
        // are kept.
        const auto alpha = static_cast<uint32_t>(static_cast<float>(background->color >> 24) * fade);
        sprite.colour = (background->color & 0x00FFFFFFu) | (alpha << 24);
        sprite.Render();
        sprite.pos = savedPos;
        sprite.size = savedSize;
        sprite.colour = savedColour;
    }
    anim->Draw(renderOffset, renderScale);
}

} // namespace ui
