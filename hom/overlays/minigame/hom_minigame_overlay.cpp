/*
 * Puts a minigame on the overlay stack by owning a holder and passing the stack's calls on to it.
 * OpenMinigame loads the minigame and must succeed before the overlay is pushed; Open then starts
 * the holder and Close stops it, each before the base overlay plays its animation. Ticks reach the
 * holder just while the overlay is idle, visible and not closing. A close request raised by the
 * holder is copied to the overlay at the end of a tick.
 */
#include "hom/overlays/minigame/hom_minigame_overlay.h"

#include "engine/input/keyboard.h"
#include "engine/util/log.h"
#include "engine/util/profiler.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

HOMMinigameHolder* MakeHolder(HOMMinigameOverlay* overlay, HOMRoom* parentRoom)
{
    // Runs from the constructor's initialiser list: the policy gets an overlay whose holder member
    // is not set yet, so it must not read it. Without a policy, or when it makes none, the plain
    // holder is used.
    HOMFactoryPolicy* policy = HOMFactoryPolicy::Get();
    HOMMinigameHolder* made = policy ? policy->CreateMinigameHolder(overlay) : nullptr;
    if (!made)
        made = new HOMMinigameHolder(parentRoom);
    made->parentRoom = parentRoom;
    return made;
}

} // namespace

HOMMinigameOverlay::HOMMinigameOverlay(HOMRoom* parentRoom, bool openCompleted)
    : HOMOverlay(kTypeName, nullptr), holder(MakeHolder(this, parentRoom))
{
    holder->overlay = this;
    holder->openCompleted = openCompleted;
    // The minigame look-ups cast a HOMOverlay to this class on the strength of this value.
    type = kMinigame;
}

HOMMinigameOverlay::~HOMMinigameOverlay() { delete holder; }

bool HOMMinigameOverlay::OpenMinigame(const std::string& minigameName, bool forEditing)
{
    if (!holder->Open(minigameName))
        return false;
    if (holder->data)
        name = holder->data->Name;
    if (HOMMinigameBase* minigame = holder->minigame) {
        math::Vec2 min;
        math::Vec2 max;
        minigame->GetBounds(min, max);
        // Bounds from (200, 100) to (1000, 700) give pos (200, 100) and scale (800, 600), so scale
        // holds a size here.
        pos = min;
        scale = max - min;
        if (forEditing)
            minigame->editorRequested = true;
    }
    return true;
}

bool HOMMinigameOverlay::IsFullscreen() { return holder->minigame && holder->minigame->IsFullscreen(); }

bool HOMMinigameOverlay::BlocksBelow() { return !holder->minigame || !holder->minigame->PassesOutsideClicks(); }

bool HOMMinigameOverlay::CanDelete()
{
    HOMRoom* room = holder->room;
    // Refuses in one case: a holder without a parent room whose own room has a parent.
    return holder->parentRoom || !room || room == holder->parentRoom || !room->parentRoom;
}

bool HOMMinigameOverlay::IsClosing() const
{
    const HOMMinigameBase* minigame = holder->minigame;
    if (minigame && (minigame->closing || minigame->done))
        return true;
    // The minigame below lets the mouse through to the room under it.
    const HOMRoom* below = holder->room ? holder->room->parentRoom : nullptr;
    return below && below->passesInputToParent;
}

void HOMMinigameOverlay::Open(const std::string& openAnimation, const std::string& backdropSpec)
{
    const MinigameInfo* row = holder->data;
    std::string animationName = openAnimation;
    // The caller's animation comes first, then the holder's override, then the row's StartAnim;
    // with none of them the name stays empty. Close chooses in the same order, ending with
    // CloseAnim.
    if (animationName.empty())
        animationName = !holder->openAnimOverride.empty() ? holder->openAnimOverride
                                                          : (row ? row->StartAnim : std::string());
    const std::string shadow = !backdropSpec.empty() ? backdropSpec : (row ? row->ShadowFX : std::string());
    holder->Start();
    if (row)
        name = row->Name;
    HOMOverlay::Open(animationName, shadow);
}

void HOMMinigameOverlay::Close(const std::string& closeAnimation)
{
    const MinigameInfo* row = holder->data;
    std::string animationName = closeAnimation;
    if (animationName.empty())
        animationName = !holder->closeAnimOverride.empty() ? holder->closeAnimOverride
                                                           : (row ? row->CloseAnim : std::string());
    holder->Stop();
    HOMOverlay::Close(animationName);
}

void HOMMinigameOverlay::Tick(float dt)
{
    if (!profileTicks) {
        TickHolder(dt);
        return;
    }
    ++tickCount;
    // The sample lives until TickHolder returns, so it spans the whole tick, and the count gives
    // each one its own name.
    util::ProfileSample sample("Overlay Tick " + std::to_string(tickCount));
    TickHolder(dt);
}

void HOMMinigameOverlay::TickHolder(float dt)
{
    // While the overlay is animating, hidden or closing, the minigame's time stands still: its
    // room gets a tick of zero length and the holder none.
    if (animState != kIdle || !visible || closeRequested || closed) {
        if (holder->room)
            holder->room->Tick(0.0f);
        HOMOverlay::Tick(dt);
        return;
    }
    HOMOverlay::Tick(dt);
    holder->Tick(dt);
    // The holder's wish to close reaches the overlay here, so the next tick takes the branch
    // above.
    if (holder->closeRequested)
        closeRequested = true;
}

void HOMMinigameOverlay::Render(const math::Vec2& offset, float zoom)
{
    // The animation stands in for the minigame unless it is capturing it.
    if (animation && !animation->capturing) {
        animation->Render(offset, zoom);
        return;
    }
    const bool withRoom = holder->room != holder->parentRoom || IsFullscreen();
    // An animation that gets this far is capturing, so the last argument is true just during a
    // capture.
    holder->Render(offset, zoom, withRoom, animation != nullptr);
}

void HOMMinigameOverlay::RenderTop(const math::Vec2& offset, float zoom)
{
    // The minigame's own shift is taken out: offset (50, 20) with drawOffset (10, 5) draws at (40,
    // 15).
    if (holder->minigame)
        holder->minigame->RenderTop(offset - holder->minigame->drawOffset, zoom);
}

void HOMMinigameOverlay::RenderDebug(const math::Vec2& offset, float zoom)
{
    holder->RenderRoomDebug(offset, zoom);
    if (holder->minigame)
        holder->minigame->RenderOverlay(offset, zoom);
}

bool HOMMinigameOverlay::OnKeyDown(int32_t key)
{
    // The overlay receives a bare key code; the holder gets it as a key that has just gone down.
    input::KeyState state;
    state.code = key;
    state.down = true;
    state.changed = true;
    return holder->OnKey(state);
}

bool HOMMinigameOverlay::OnButtonClick(int32_t button, const math::Vec2& at, int32_t flag)
{
    return holder->OnButtonClick(button, at, flag != 0);
}

bool HOMMinigameOverlay::OnClick(const math::Vec2& at, int32_t flag) { return holder->OnClick(at, flag != 0); }

bool HOMMinigameOverlay::OnPanelClick(const math::Vec2& at, int32_t flag)
{
    return holder->OnInterfaceRelease(at, flag != 0);
}

bool HOMMinigameOverlay::OnMouseMove(const math::Vec2& from, const math::Vec2& to)
{
    return holder->OnMouseMove(from, to);
}

int32_t HOMMinigameOverlay::Hint(int32_t arg) { return holder->Hint(arg); }

bool HOMMinigameOverlay::IsBusy()
{
    return closeRequested || IsClosing() || animState != kIdle;
}

void HOMMinigameOverlay::DebugDump()
{
    HOMOverlay::DebugDump();
    if (holder->data)
        LOG_MSG(util::MSG_COMMENT, "hom_overlay") << "    Minigame Data : " << holder->data->Name;
    if (holder->room) {
        LOG_MSG(util::MSG_COMMENT, "hom_overlay") << "    Minigame Room Data :";
        holder->room->DumpDebug();
    }
}

} // namespace hom
