// The match movement: straight legs at half a screen per second.
#include <algorithm>
#include <cmath>

#include "engine/util/log.h"
#include "hom/effects/hom_effect.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/itemanim/hom_itemanim_draw.h"
#include "hom/minigames/itemanim/pictures/hom_minigame_splineanim.h"
#include "hom/rooms/hom_layout.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_matchanim";

// Duration grows with distance, so long and short legs look equally fast: a leg of (0.3, 0.4) is
// 0.5 long and takes 1 second.
float LegTime(const math::Vec2& from, const math::Vec2& to)
{
    const math::Vec2 d = to - from;
    return 2.0f * std::hypot(d.x, d.y);
}

} // namespace

// Landed records that stay in the list and onward legs still waiting do not count. An onward leg
// is set moving in the same Tick that ends the leg before it, so there is no idle gap between
// them.
bool HOMMinigameItemAnimMatch::IsBusy()
{
    return std::any_of(records.begin(), records.end(), [](const auto& r) { return r->moving; });
}

// Each record has its own heap allocation, so references and pointers to it stay valid while the
// list grows; OnMove relies on this when it adds up to three.
HOMMinigameItemAnimMatch::MatchRecord& HOMMinigameItemAnimMatch::Add(HOMItem* item, const math::Vec2& from)
{
    records.push_back(std::make_unique<MatchRecord>());
    MatchRecord& record = *records.back();
    record.item = item;
    record.from = from;
    return record;
}

// Plays the one-time begin effect, then returns the effect that travels with the item, or null
// when there is none. The caller keeps it in the record so that Tick can finish it on landing.
HOMEffect* HOMMinigameItemAnimMatch::BeginEffects(HOMItem* item)
{
    PlayItemEffect(owner, "_onbegin", item, item->GetPos(true));
    if (!owner || !owner->data || !owner->room)
        return nullptr;
    HOMEffect* effect = HOMEffectManager::Get().CreateByName(owner->data->Name + "_onfollow", item->GetPos(true),
                                                             item->size, true, -1, item, nullptr);
    if (effect)
        effect->followItem = true;
    return effect;
}

bool HOMMinigameItemAnimMatch::OnMove(HOMItem* item, math::Vec2 target, HOMItem* other, WaypointInfo* waypoint)
{
    if (!item)
        return false;
    MatchRecord* piece = &Add(item, item->GetPos(true));
    piece->startRotation = item->rotation;
    if (kindOption)
        piece->follow = BeginEffects(item);
    if (other) {
        // With a second piece the target argument is not used. Pieces at (0.2, 0.5) and (0.6, 0.5)
        // meet at (0.4, 0.5), each after 0.4 seconds.
        const math::Vec2 middle = (item->GetPos(true) + other->GetPos(true)) * 0.5f;
        MatchRecord& partner = Add(other, other->GetPos(true));
        partner.to = middle;
        piece->to = middle;
        partner.startRotation = partner.endRotation = other->rotation;
        partner.counter.Start(LegTime(partner.from, partner.to));
        other->SetVisible(true);
        // Set on one of the two records, so the match effect plays once for the meeting.
        partner.playMatch = true;
        if (kindOption)
            partner.follow = BeginEffects(other);
        if (waypoint) {
            // The second leg for the same item starts where the two meet and waits with moving
            // false until the first leg ends. The raw link is sound because both records belong to
            // one item, and ForgetItem drops them together.
            MatchRecord& onward = Add(item, middle);
            onward.to = GetAlignedTopLeft(waypoint->Alignment, waypoint->GetPos(), item->size);
            onward.startRotation = piece->endRotation;
            onward.endRotation = waypoint->Rot;
            onward.counter.Start(LegTime(onward.from, onward.to));
            onward.removeWhenDone = false;
            onward.moving = false;
            piece->partner = &onward;
        }
    } else if (waypoint) {
        piece->to = GetAlignedTopLeft(waypoint->Alignment, waypoint->GetPos(), item->size);
        piece->endRotation = waypoint->Rot;
        // The record stays in the list after landing, but with moving false it is neither drawn
        // here nor counted as busy.
        piece->removeWhenDone = false;
    } else {
        piece->to = target;
    }
    piece->counter.Start(LegTime(piece->from, piece->to));
    return true;
}

void HOMMinigameItemAnimMatch::ForgetItem(HOMItem* item, int32_t)
{
    HOMEffectManager& effects = HOMEffectManager::Get();
    for (size_t at = records.size(); at-- > 0;) {
        if (records[at]->item != item)
            continue;
        // The effect follows the piece: it may not outlive it.
        if (HOMEffect* follow = records[at]->follow; follow && effects.IsListed(follow))
            effects.Remove(follow, true);
        Remove(at);
    }
}

void HOMMinigameItemAnimMatch::Tick(float dt)
{
    // The index advances only when the record stays. Onward legs sit behind the leg that releases
    // them, so a leg released in this pass is already ticked in it.
    for (size_t at = 0; at < records.size();) {
        MatchRecord& record = *records[at];
        if (!record.item) {
            LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
            ++at;
            continue;
        }
        if (!record.moving) {
            ++at;
            continue;
        }
        record.counter.Tick(dt);
        // The last frame lands the leg exactly, so that the next one starts
        // from its end.
        const float p = record.counter.IsExpired() ? 1.0f : record.counter.GetProgress();
        record.item->SetPos(record.from + (record.to - record.from) * p, true);
        // Extra turns are added on top of the blend: one turn at half way adds 180 degrees, and at
        // the end it adds a full 360, which leaves the end rotation as seen.
        record.item->SetRotation(record.startRotation + p * (record.endRotation - record.startRotation) +
                                     360.0f * p * static_cast<float>(record.turns),
                                 false);
        if (!record.counter.IsExpired()) {
            ++at;
            continue;
        }
        // The effect may have ended by itself, so the stored pointer is used only while the
        // manager still lists it.
        if (record.follow && HOMEffectManager::Get().IsListed(record.follow))
            record.follow->Finish();
        record.follow = nullptr;
        if (record.partner)
            record.partner->moving = true;
        // Played after SetPos, so the effect appears at the landing place.
        if (kindOption && record.playMatch)
            PlayItemEffect(owner, "_onmatch", record.item, record.item->GetPos(true));
        record.moving = false;
        if (record.removeWhenDone) {
            Remove(at);
            continue;
        }
        ++at;
    }
}

void HOMMinigameItemAnimMatch::RenderMain(const math::Vec2& offset, float scale)
{
    for (auto& record : records)
        if (record->moving && record->item)
            record->item->Render(offset, scale);
}

} // namespace hom
