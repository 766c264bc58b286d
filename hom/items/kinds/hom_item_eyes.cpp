/*
 * Shows a set of eyes as a room item and steers eyes from a running minigame. The item fills its
 * eyes from a table record, keeps them centred on its rectangle and advances them each tick. The
 * behaviours work separately: they hear minigames start and stop through two event channels, bind
 * to one in the room that holds their eyes, and then pick a new point to look at whenever their
 * timer runs out.
 */
#include "hom/items/kinds/hom_item_eyes.h"

#include <vector>

#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "hom/items/kinds/eye_minigame_links.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

// --- The item ----------------------------------------------------------------------------

void HOMItemEyes::SetImage(const std::string& key)
{
    HOMItem::SetImage(key);
    // The lookup comes before any change to the eyes, so record and eyes always describe the same
    // entry.
    const EyesFXInfo* found = EyesFXData::Get().Find(key);
    if (!found) {
        LOG_MSG(util::MSG_BADDATA, "hom_item_eyes") << "Eyes data " << key << " does not exist!!";
        return;
    }
    record = found;
    eyes.Init(found->Background, found->Pupil, found->Foreground, pos, found->UseMask, found->IsAdditive);
    eyes.SetDuration(found->Duration);
    eyes.SetRangeH(found->MaxRangeH);
    eyes.SetRangeV(found->MaxRangeV);
    eyes.SetBehavior(found->Behavior);
    for (const math::Vec2& offset : found->offsets)
        eyes.AddEyeOffset(offset);
}

void HOMItemEyes::Tick(float dt)
{
    if (!Paused)
        eyes.Update(dt);
    HOMItem::Tick(dt);
}

// The eyes are placed by their centre, the item by its corner: a position of (100, 50) with a size
// of (40, 20) gives (120, 60).
void HOMItemEyes::PreRender(const math::Vec2&, float) { eyes.MoveTo(pos + size * 0.5f); }

void HOMItemEyes::RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale)
{
    // Drawing may happen away from the room position, so the centre is put back for hit tests and
    // later updates.
    const math::Vec2 kept = eyes.Centre();
    eyes.MoveTo(topLeft + size * 0.5f);
    eyes.Render(offset, scale);
    eyes.MoveTo(kept);
}

bool HOMItemEyes::HitTest(const math::Vec2& point)
{
    // The item's own test narrows first; an enabled hotspot then settles it, and only without one
    // do the eye pictures decide.
    if (!HOMItem::HitTest(point))
        return false;
    if (HasEnabledHotspot())
        return true;
    // The eyes stand in the room; the point comes in screen terms.
    return room && eyes.HitTest(ToRoomSpace(point));
}

// --- Behaviours in minigames -----------------------------------------------------------------

HOMEyeBehaviorMinigameBase::HOMEyeBehaviorMinigameBase()
{
    // The channels are kept in members so that the destructor leaves exactly the ones joined here;
    // either may be null.
    EyeMinigameLinks& links = EyeMinigameLinks::Current();
    started_ = links.MinigameStartedEvent();
    stopped_ = links.MinigameStoppedEvent();
    if (started_)
        started_->Subscribe(this, &OnStarted, nullptr);
    if (stopped_)
        stopped_->Subscribe(this, &OnStopped, nullptr);
}

HOMEyeBehaviorMinigameBase::~HOMEyeBehaviorMinigameBase()
{
    if (started_)
        started_->Unsubscribe(this);
    if (stopped_)
        stopped_->Unsubscribe(this);
}

void HOMEyeBehaviorMinigameBase::OnStarted(HOMMinigameBase* started, void* self, void*)
{
    auto* behaviour = static_cast<HOMEyeBehaviorMinigameBase*>(self);
    // The first minigame bound stays until it stops; others that start meanwhile are ignored.
    if (behaviour->minigame || !started)
        return;
    HOMRoom* room = EyeMinigameLinks::Current().MinigameRoom(started);
    if (!room)
        return;
    std::vector<HOMItem*> eyeItems;
    ItemRoom::Of(room)->FindItemsByKind("eyes", eyeItems, false);
    for (HOMItem* item : eyeItems) {
        // HOMItemEyes hands out the address of its eyes as kind data, so equal pointers mean this
        // behaviour's eyes are in the minigame's room.
        if (item->GetKindData() == behaviour->Eyes && behaviour->Eyes) {
            behaviour->SetMinigame(started);
            return;
        }
    }
}

void HOMEyeBehaviorMinigameBase::OnStopped(HOMMinigameBase* stopped, void* self, void*)
{
    auto* behaviour = static_cast<HOMEyeBehaviorMinigameBase*>(self);
    if (stopped && stopped == behaviour->minigame)
        behaviour->SetMinigame(nullptr);
}

HOMEyeBehaviorMinigameItems::HOMEyeBehaviorMinigameItems() { Timer.Start(2.0f); }

void HOMEyeBehaviorMinigameItems::SetEyes(vfx::VFXEyes* eyes)
{
    Eyes = eyes;
    // Without parameters the two seconds started in the constructor stay in force.
    if (Params.empty())
        return;
    const num::ParamSet params(Params);
    Timer.Start(params.GetFloat("rate", 2.0f));
}

void HOMEyeBehaviorMinigameItems::Update(float dt)
{
    // The timer stands still while no minigame is bound, so unbound time does not count towards
    // the next look.
    if (!minigame || !Eyes)
        return;
    Timer.Advance(dt);
    if (!Timer.IsExpired())
        return;
    std::vector<HOMItem*> items;
    EyeMinigameLinks::Current().GetClickableItems(minigame, items);
    // One extra slot stands for the pointer: three items give picks 0 to 3, and 3 means the
    // pointer. With no items the remainder by 1 is 0, so the pointer is chosen and nothing divides
    // by zero.
    const size_t pick = static_cast<size_t>(math::CrtRand()) % (items.size() + 1);
    const math::Vec2 target =
        pick < items.size() ? items[pick]->GetCenter(true) : input::Mouse::Instance().pointers[0].position;
    Eyes->LookAt(target, false);
    Timer.Restart();
}

namespace {

vfx::VFXEyeBehavior* MakeMinigameItems() { return new HOMEyeBehaviorMinigameItems; }

} // namespace

void RegisterEyeBehaviours() { vfx::VFXEyeBehaviorFactory::Get().Register("minigame_items", &MakeMinigameItems); }

} // namespace hom
