/*
 * Draws two kinds of animated content inside a widget's rectangle: a biped animation and a
 * particle system. Both build on UIWidget for loading, ticking and writing, and add their own
 * properties after the base's. The biped is placed lazily: changes only mark the layout as dirty,
 * and the next drawing works it out. The particles are generated over the widget's rectangle and
 * drawn either with the widget or in the later RenderPost pass, as forceOnTop decides.
 */
#include "engine/ui/widgets/ui_anim_widgets.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/part2d/part2d_system.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widget_host.h"
#include "engine/util/log.h"
#include "engine/util/scoped_restore.h"

namespace ui {

namespace {

bool Same(const math::Vec2& a, const math::Vec2& b) { return a.x == b.x && a.y == b.y; }

} // namespace

// --- Biped -------------------------------------------------------------------------

UIBipedWidget::UIBipedWidget(UIWidget* parent, const std::string& name) : UIWidget(parent, name) { kind = kKind; }

UIBipedWidget::~UIBipedWidget() = default;

bool UIBipedWidget::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    bipedOffset = script::GetVec2(table, "BipedOffset", math::Vec2(0.0f, 0.0f));
    bipedScale = script::GetFloat(table, "BipedScale", 1.0f);
    centerBiped = script::GetInt(table, "CenterBiped", 0) != 0;
    SetBiped(script::GetString(table, "Biped", ""));
    layoutDirty = true;
    return true;
}

// An empty name clears the biped. Part images are loaded only if the animation could be set.
void UIBipedWidget::SetBiped(const std::string& animationName)
{
    layoutDirty = true;
    if (animationName.empty()) {
        biped.Clear();
        return;
    }
    if (biped.SetAnimation(animationName, false))
        biped.LoadPartImages();
}

// The biped's animation stands still while the widget is hidden, because the base tick then
// returns false.
bool UIBipedWidget::Tick(float dt)
{
    if (!UIWidget::Tick(dt))
        return false;
    biped.Update(dt);
    // Exact comparison is enough here, as the laid-out values are plain copies of earlier ones;
    // any difference means the widget has moved or been resized.
    if (!layoutDirty && (!Same(GetPos(), laidOutPos) || !Same(GetSize(), laidOutSize)))
        layoutDirty = true;
    return true;
}

void UIBipedWidget::Layout()
{
    const math::Vec2 pos = GetPos();
    const float w = GetSize().x, h = GetSize().y;
    float scale = bipedScale > 0.0f ? bipedScale : 1.0f;
    float height = 0.0f;
    {
        // The bounds are measured at scale 1, or the previous layout's scale would enter the new
        // one. The block ends before the new scale is assigned, since the restore would otherwise
        // overwrite it.
        const util::ScopedRestore<float> unscaled(biped.scale, 1.0f);
        math::Vec2 stored[2], drawn[2];
        biped.GetAnimationBounds(stored[0], stored[1]);
        biped.GetBounds(drawn[0], drawn[1]);
        // The larger of the animation's bounds and the currently drawn bounds is used for each
        // direction.
        const float width = std::max(stored[1].x - stored[0].x, drawn[1].x - drawn[0].x);
        height = std::max(stored[1].y - stored[0].y, drawn[1].y - drawn[0].y);
        // A BipedScale of zero or less asks for a fit. A biped 2 by 2 in a widget 0.4 wide and 0.6
        // high gets the smaller of 0.3 and 0.2, so 0.2. If a size is zero, the scale stays 1.
        if (bipedScale <= 0.0f && w > 0.0f && h > 0.0f && width > 0.0f && height > 0.0f)
            scale = std::min(h / height, w / width);
    }
    biped.scale = scale;
    // The biped is placed at the middle of the bottom edge. When centred, a widget at 0 with
    // height 1 and a biped 0.6 high puts it at 0.8 instead, leaving 0.2 above and below.
    biped.position = math::Vec2(pos.x + w * 0.5f, pos.y + h);
    // Centred by the biped's drawn height, so that one standing on its feet
    // sits in the middle.
    if (centerBiped && w > 0.0f && h > 0.0f)
        biped.position.y = pos.y + (h + height * scale) * 0.5f;
    laidOutPos = pos;
    laidOutSize = GetSize();
    layoutDirty = false;
}

bool UIBipedWidget::Render(bool force)
{
    if (!UIWidget::Render(force))
        return false;
    if (layoutDirty)
        Layout();
    if (!biped.GetAnimation())
        return true;
    // The view's transform is applied to the biped for this drawing only. Both values return to
    // those of Layout at the end of the scope; otherwise offset and zoom would add up from frame
    // to frame. BipedOffset enters here, so changing it needs no new layout.
    const util::ScopedRestore<math::Vec2> keepPos(biped.position,
                                                  (biped.position + bipedOffset - renderOffset) * renderScale);
    const util::ScopedRestore<float> keepScale(biped.scale, biped.scale * renderScale);
    biped.Render(math::Vec2(0.0f, 0.0f));
    return true;
}

// The clone has no parent yet and sets up its own biped from the animation's name.
UIWidget* UIBipedWidget::Clone()
{
    auto* clone = new UIBipedWidget(nullptr, NextCloneName());
    CopyState(*clone);
    clone->bipedOffset = bipedOffset;
    clone->bipedScale = bipedScale;
    clone->centerBiped = centerBiped;
    clone->SetBiped(biped.GetAnimationName());
    return clone;
}

bool UIBipedWidget::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    // Without an animation an empty name is written, which Load turns back into a cleared biped.
    writer.WriteString("Biped", biped.GetAnimation() ? biped.GetAnimationName() : std::string());
    writer.WriteVec2("BipedOffset", bipedOffset);
    writer.WriteFloat("BipedScale", bipedScale);
    writer.WriteInt("CenterBiped", centerBiped ? 1 : 0);
    return true;
}

// --- Particles ---------------------------------------------------------------------

UIPart2DWidget::UIPart2DWidget(UIWidget* parent, const std::string& name) : UIWidget(parent, name) { kind = kKind; }

UIPart2DWidget::~UIPart2DWidget() = default;

bool UIPart2DWidget::Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent)
{
    UIWidget::Init(name, localPos, extent);
    return true;
}

bool UIPart2DWidget::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    const std::string file = script::GetString(table, "Partsys", "");
    if (!file.empty())
        SetPartSys(file);
    forceOnTop = script::GetBool(table, "ForceOnTop", false);
    return true;
}

// Naming the file already in use keeps the running system and its particles, with a warning. An
// empty name removes the system.
void UIPart2DWidget::SetPartSys(const std::string& fileName)
{
    if (partSys && !fileName.empty() && partSys->name == fileName) {
        LOG_MSG(util::MSG_WARNING, "ui_part2d") << "Trying to re-set the file. Reset instead?";
        return;
    }
    partSys.reset();
    if (fileName.empty())
        return;
    partSys = std::make_unique<part2d::Part2DSystem>();
    partSys->Load(fileName);
}

// The count applies to each group that is not secondary, at random points in the widget's
// rectangle. With a capacity of 100, a count of 10 asks for 10 per group, while 0 or 250 asks for
// 100.
void UIPart2DWidget::EmitBurst(int32_t count)
{
    if (!partSys)
        return;
    const int32_t capacity = partSys->GetMaxParticles(true);
    const int32_t n = count <= 0 || count >= capacity ? capacity : count;
    const math::Vec2 a = GetPos(), b = GetPos() + GetSize();
    math::Random& random = math::Random::Instance();
    for (uint32_t g = 0; g < partSys->GroupCount(); ++g) {
        part2d::Part2DGroup* group = partSys->GetGroup(g);
        if (group->IsSecondary)
            continue;
        for (int32_t i = 0; i < n; ++i)
            group->EmitParticle(random.RangeVec2(a, b));
    }
}

void UIPart2DWidget::KillParticles()
{
    if (partSys)
        partSys->Reset();
}

bool UIPart2DWidget::Tick(float dt)
{
    // The base result is kept for the return instead of ending the call, so particles go on moving
    // while the widget is hidden.
    const bool shown = UIWidget::Tick(dt);
    if (partSys) {
        // stopEmitting only ends the supply; particles already out are still updated and can run
        // their course.
        if (!stopEmitting)
            partSys->Generate(dt, GetPos(), GetSize(), true);
        partSys->Update(dt);
    }
    return shown;
}

void UIPart2DWidget::DrawParticles()
{
    if (partSys)
        partSys->Render(renderOffset, renderScale);
}

// The base Render is not called, so no state image or text is drawn, and force does not override
// visibility or activity for this widget.
bool UIPart2DWidget::Render(bool force)
{
    if (!IsVisible() || !IsActive())
        return false;
    WidgetHost::Current().CountDrawnWidget();
    // The particles are drawn before the children and so lie beneath them.
    if (!forceOnTop && UIManager::Get().screenPanel)
        DrawParticles();
    VisitChildren(false, [&](UIWidget* child) {
        child->SetRenderTransform(renderOffset, renderScale);
        child->Render(force);
        return false;
    });
    return true;
}

// Takes over the particles that Render left out because of forceOnTop, so they are drawn once per
// frame and after the normal pass.
void UIPart2DWidget::RenderPost()
{
    if (!forceOnTop || !IsVisible() || !IsActive())
        return;
    DrawParticles();
    UIWidget::RenderPost();
}

UIWidget* UIPart2DWidget::Clone()
{
    auto* clone = new UIPart2DWidget(nullptr, NextCloneName());
    CopyState(*clone);
    clone->forceOnTop = forceOnTop;
    return clone;
}

bool UIPart2DWidget::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    if (partSys) {
        writer.WriteString("Partsys", partSys->name);
        writer.WriteInt("ForceOnTop", forceOnTop ? 1 : 0);
    }
    return true;
}

} // namespace ui
