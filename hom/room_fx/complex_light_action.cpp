/*
 * Darkens a room and switches lights over its items as their conditions change. Execute passes the
 * row's Var1 to Setup, which starts the room effect, borrows its scene and makes an entry for each
 * listed item it finds. Tick then polls the conditions until the end keyword holds, fades the
 * darkness and sets done; OnComplete removes the effect and gives the cursor back. The scene
 * belongs to the room effect, which can go first, so SceneAlive is asked before the scene is
 * touched.
 */
#include "hom/room_fx/complex_light_action.h"

#include <algorithm>

#include "engine/util/log.h"
#include "hom/tables/action_info.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/room_fx/hom_room_fx_kinds.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/effects/complex_light_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_complex_light";

} // namespace

HOMComplexLight::HOMComplexLight(HOMItem* item, ActionInfo* row, HOMRoom* room) : HOMAction(item, row, room)
{
    // A negative remaining marks the timer as not running.
    FadeTimer.duration = 0.0f;
    FadeTimer.remaining = -1.0f;
    HOMItemRegistry::Get().Event(HOMItemRegistry::kDestroyed).Subscribe(this, &OnItemDeleted, nullptr);
    HOMRoomCache::Get().Event(HOMRoomCache::kAcquired).Subscribe(this, &OnRoomAcquired, nullptr);
}

HOMComplexLight::~HOMComplexLight()
{
    // Both events hold this object's raw pointer, so the subscriptions must end before it does.
    HOMItemRegistry::Get().Event(HOMItemRegistry::kDestroyed).Unsubscribe(this);
    HOMRoomCache::Get().Event(HOMRoomCache::kAcquired).Unsubscribe(this);
    DropEntries();
    RestoreCursor();
}

void HOMComplexLight::Execute()
{
    // A refused start sets done, so the action ends instead of waiting for a puzzle that was never
    // set up.
    if (!room) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!!! Complex light requires a valid room!!!";
        done = true;
    } else if (row->Var1.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!!! Complex light needs VAR1 to be set!!!";
        done = true;
    } else if (!Setup(row->Var1)) {
        done = true;
    }
}

bool HOMComplexLight::Holds(const std::string& expression) const
{
    // An empty expression never holds. A puzzle without KeywordDone therefore does not end by
    // keyword, and Tick uses item visibility for entries that have no keyword.
    HOMGameRMS* store = HOMGameRMS::Get();
    return store && !expression.empty() && store->TestKeywords(expression, false, nullptr);
}

bool HOMComplexLight::Setup(const std::string& name)
{
    if (!room) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        return false;
    }
    const ComplexLightInfo* puzzle = ComplexLightData::Get().Find(name);
    if (!puzzle) {
        // The missing entry is logged only when the data was read, as otherwise no name could be
        // found.
        if (ComplexLightData::Get().fileRead)
            LOG_MSG(util::MSG_ERROR, kLog) << "Unable to find entry " << name << " in complex light data!!!";
        return false;
    }
    LightCursor = puzzle->LightCursor;
    KeywordDone = puzzle->KeywordDone;
    // This gives the timer its duration; it is not ticked until Tick restarts it for the fade.
    FadeTimer.Start(puzzle->FadeOutTime);
    ToggleLights = puzzle->ToggleLights;
    if (!LightCursor.empty()) {
        PersistentCursor = puzzle->PersistentCursor;
        HOMInteractionManager::Get().SetCursor(LightCursor, true, true);
        // Setup can still fail below; the flag lets RestoreCursor undo the change even then.
        CursorSet = true;
    }
    if (Holds(KeywordDone)) {
        LOG_MSG(util::MSG_COMMENT, kLog) << "Complex light " << name << " already ended; not loading again";
        return false;
    }
    // With LightImg "a.png" and LightItem "lamp" the text is "lightscene[a.png[lamp]]"; the
    // factory cuts at the first and last bracket, so the effect gets "a.png[lamp]".
    std::string text = "lightscene[" + puzzle->LightImg;
    if (!puzzle->LightItem.empty())
        text += "[" + puzzle->LightItem + "]";
    text += "]";
    effect_ = HOMRoomFXList::Get().Start(room, text);
    // The cast gives null for a failed start as well as for another kind of effect, so one test
    // covers both.
    auto* lighting = dynamic_cast<HOMRoomLightScene*>(effect_);
    if (!lighting || !lighting->scene) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Failed to create lightscene lighting[" << puzzle->LightImg << "] !!!";
        effect_ = nullptr;
        return false;
    }
    Scene = lighting->scene.get();
    for (const ComplexLightEntryInfo& light : puzzle->Lights) {
        HOMItem* target = room->FindItem(light.Item, false, nullptr);
        if (!target) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!!! Could not find item " << light.Item
                                             << " for complex light!!!";
            // A missing item costs only its own light; the rest of the puzzle still runs.
            continue;
        }
        auto entry = std::make_unique<ComplexLightEntry>();
        entry->Item = target;
        entry->Keyword = light.Keyword;
        entry->Image = light.Image;
        Lights.push_back(std::move(entry));
    }
    return true;
}

bool HOMComplexLight::SceneAlive() const
{
    // The effect may already be deleted, so its pointer is only compared with those in the room's
    // list and never followed.
    if (!Scene || !effect_)
        return false;
    const auto* effects = HOMRoomFXList::Get().Of(room);
    return effects && std::any_of(effects->begin(), effects->end(),
                                  [this](const std::unique_ptr<HOMRoomFX>& e) { return e.get() == effect_; });
}

void HOMComplexLight::Tick(float dt)
{
    if (done)
        return;
    room->changedThisFrame = true;
    // The darkness went with its room effect: nothing is left to light.
    if (!SceneAlive()) {
        Scene = nullptr;
        done = true;
        return;
    }
    if (Fading) {
        // Tested before the timer is ticked, so the tick that runs it out still sets its level and
        // the action ends on the next one.
        if (FadeTimer.remaining < 0.0f) {
            done = true;
            return;
        }
        FadeTimer.Tick(dt);
        // A quarter of the way through the fade the level is 0.75.
        Scene->level = 1.0f - FadeTimer.GetProgress();
        return;
    }
    if (Holds(KeywordDone)) {
        FadeTimer.Restart();
        Fading = true;
        return;
    }
    for (const std::unique_ptr<ComplexLightEntry>& entry : Lights) {
        // Without ToggleLights a light stays on once lit, so its condition is not looked at again.
        if ((entry->Light && !ToggleLights) || !entry->Item)
            continue;
        const bool on = entry->Keyword.empty() ? entry->Item->IsVisible() : Holds(entry->Keyword);
        if (on && !entry->Light) {
            // An item at x 0.2 that is 0.1 wide gets its light at x 0.25.
            const math::Vec2 centre = entry->Item->pos + entry->Item->size * 0.5f;
            entry->Light = Scene->AddLight(entry->Image, centre, 0xFFFFFFFFu);
        } else if (!on && ToggleLights && entry->Light) {
            Scene->RemoveLight(entry->Light);
            entry->Light = nullptr;
        }
    }
    // OnRoomAcquired may have given the cursor back; it is taken again once no child room is open
    // over this one.
    if (!CursorSet && !LightCursor.empty() && !room->childRoom) {
        HOMInteractionManager::Get().SetCursor(LightCursor, true, true);
        CursorSet = true;
    }
}

bool HOMComplexLight::OnComplete()
{
    // The effect is removed while effect_ still names it; both pointers are cleared afterwards
    // because the scene goes with it.
    if (room && SceneAlive())
        HOMRoomFXList::Get().Remove(room, effect_);
    Scene = nullptr;
    effect_ = nullptr;
    DropEntries();
    RestoreCursor();
    return false;
}

// Frees the entries only: their lights belong to the scene.
void HOMComplexLight::DropEntries() { Lights.clear(); }

void HOMComplexLight::RestoreCursor()
{
    // Leaves the cursor alone unless this action set it, and makes a second call harmless.
    if (!CursorSet)
        return;
    HOMInteractionManager::Get().SetDefaultCursor(true, true);
    CursorSet = false;
}

void HOMComplexLight::OnItemDeleted(HOMItem* item, void* self, void* /*user*/)
{
    auto* light = static_cast<HOMComplexLight*>(self);
    auto it = std::find_if(light->Lights.begin(), light->Lights.end(),
                           [item](const std::unique_ptr<ComplexLightEntry>& e) { return e->Item == item; });
    if (it == light->Lights.end())
        return;
    // The light is taken out first, since the entry holds the only pointer to it here.
    if ((*it)->Light && light->SceneAlive())
        light->Scene->RemoveLight((*it)->Light);
    light->Lights.erase(it);
}

void HOMComplexLight::OnRoomAcquired(HOMRoom* entered, void* self, void* /*user*/)
{
    auto* light = static_cast<HOMComplexLight*>(self);
    // Going to another room gives the cursor back unless the puzzle keeps it; acquiring the
    // puzzle's own room changes nothing.
    if (entered != light->room && !light->PersistentCursor)
        light->RestoreCursor();
}

void RegisterComplexLightAction()
{
    HOMActionFactory::Get().RegisterAction("COMPLEX_LIGHT", &MakeKind<HOMComplexLight>, false);
}

} // namespace hom
