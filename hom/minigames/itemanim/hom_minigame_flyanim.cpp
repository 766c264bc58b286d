#include "hom/minigames/itemanim/hom_minigame_flyanim.h"

#include <algorithm>
#include <cmath>

#include "engine/math/crt_rand.h"
#include "engine/math/random.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/itemanim/fly_anim_data.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"

namespace hom {

namespace {

constexpr float kPi = 3.14159f;
constexpr float kBow = 0.1f;

const FlyAnimInfo* FindRow(const std::string& name)
{
    return name.empty() ? nullptr : FlyAnimData::Get().Find(name);
}

float Duration(const FlyAnimInfo* info) { return info ? info->Duration : 0.5f; }

} // namespace

// --- The edge kinds ----------------------------------------------------------------------------

void HOMMinigameFlyAnim::Start() { info = FindRow(params); }

math::Vec2 HOMMinigameFlyAnim::EdgePoint(const HOMItem* item, bool in) const
{
    static constexpr int32_t kOpposite[] = {kBottom, kTop, kRight, kLeft, kSurround};
    const math::Vec2 p = item->GetPos(true);
    const math::Vec2 s = item->size;
    int32_t side = in ? direction : kOpposite[direction];
    float x = p.x;
    float y = p.y;
    if (side == kSurround) {
        side = math::CrtRand() % 4;
        if (side <= kBottom)
            x = math::Random::Instance().RangeFloat(-s.x, 1.0f);
        else
            y = math::Random::Instance().RangeFloat(-s.y, 1.0f);
    }
    switch (side) {
    case kTop:
        return {x, -s.y};
    case kBottom:
        return {x, 1.0f};
    case kLeft:
        return {-s.x, y};
    default:
        return {1.0f, y};
    }
}

bool HOMMinigameFlyAnim::Fly(HOMItem* item, bool in)
{
    if (!item || (info && !(in ? info->PlayOnStart : info->PlayOnEnd)))
        return false;
    auto entry = std::make_unique<FlyEntry>();
    entry->item = item;
    entry->start = in ? EdgePoint(item, true) : item->GetPos(true);
    entry->end = in ? item->GetPos(true) : EdgePoint(item, false);
    entry->baseAngle = item->rotation;
    entry->spin = math::CrtRand() % 2 == 0 ? 1 : -1;
    entry->hiddenAtEnd = !in;
    entry->delay.Start((info ? info->Delay : 0.1f) * static_cast<float>(entries.size()));
    entry->flight.Start(Duration(info));
    item->SetPos(entry->start, true);
    if (in)
        item->TempInvisible = true;
    entries.push_back(std::move(entry));
    return true;
}

bool HOMMinigameFlyAnim::OnStart(HOMItem* item, bool flag, int32_t value) { return !flag && OnReveal(item, value); }

bool HOMMinigameFlyAnim::OnEnd(HOMItem* item, bool, int32_t value) { return OnRemove(item, value); }

bool HOMMinigameFlyAnim::OnReveal(HOMItem* item, int32_t) { return Fly(item, true); }

bool HOMMinigameFlyAnim::OnRemove(HOMItem* item, int32_t) { return Fly(item, false); }

bool HOMMinigameFlyAnim::IsAnimatingItem(HOMItem* item, int32_t)
{
    return std::any_of(entries.begin(), entries.end(), [item](const auto& e) { return e->item == item; });
}

void HOMMinigameFlyAnim::ForgetItem(HOMItem* item, int32_t)
{
    std::erase_if(entries, [item](const auto& e) { return e->item == item; });
}

void HOMMinigameFlyAnim::Stop()
{
    for (auto& entry : entries) {
        entry->item->SetPos(entry->end, true);
        entry->item->SetRotation(entry->baseAngle, false);
        entry->item->TempInvisible = entry->hiddenAtEnd;
    }
    entries.clear();
}

void HOMMinigameFlyAnim::FinishAll()
{
    for (auto& entry : entries)
        entry->flight.remaining = -1.0f;
    Tick(0.0f);
}

void HOMMinigameFlyAnim::Tick(float dt)
{
    static const math::Vec2 kBowDirection[] = {{1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, 1.0f},
                                                   {0.0f, 0.0f}};
    const float turns = info ? static_cast<float>(info->RotationCount) : 1.0f;
    for (size_t at = entries.size(); at-- > 0;) {
        FlyEntry& entry = *entries[at];
        HOMItem* item = entry.item;
        if (!entry.delay.IsExpired()) {
            entry.delay.Tick(dt);
            if (!entry.delay.IsExpired()) {
                item->SetPos(entry.start, true);
                continue;
            }
        }
        entry.flight.Tick(dt);
        if (entry.flight.IsExpired()) {
            item->SetPos(entry.end, true);
            item->SetRotation(entry.baseAngle, false);
            item->TempInvisible = entry.hiddenAtEnd;
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
            continue;
        }
        const float t = entry.flight.GetProgress();
        item->SetRotation(entry.baseAngle + t * static_cast<float>(entry.spin) * 360.0f * turns, false);
        item->SetPos(entry.start + (entry.end - entry.start) * t +
                         kBowDirection[direction] * (std::sin(kPi * t) * kBow),
                     true);
        item->TempInvisible = false;
    }
}

// --- fly_central -------------------------------------------------------------------------------

void HOMMinigameFlyCentralAnim::Start() { info = FindRow(params); }

void HOMMinigameFlyCentralAnim::Gather(HOMItem* item)
{
    auto entry = std::make_unique<CentralFlyEntry>();
    entry->item = item;
    entries.push_back(std::move(entry));
    item->TempInvisible = true;
    started = false;
}

bool HOMMinigameFlyCentralAnim::OnStart(HOMItem* item, bool flag, int32_t)
{
    if (flag || !item || (info && !info->PlayOnStart))
        return false;
    Gather(item);
    gatherPending = true;
    return true;
}

bool HOMMinigameFlyCentralAnim::OnEnd(HOMItem* item, bool, int32_t value) { return OnRemove(item, value); }

bool HOMMinigameFlyCentralAnim::OnRemove(HOMItem* item, int32_t)
{
    if (!item || !info || !info->PlayOnEnd)
        return false;
    Gather(item);
    outward = true;
    return true;
}

void HOMMinigameFlyCentralAnim::ForgetItem(HOMItem* item, int32_t)
{
    std::erase_if(entries, [item](const auto& e) { return e->item == item; });
}

void HOMMinigameFlyCentralAnim::Stop()
{
    for (auto& entry : entries)
        entry->item->SetPos(entry->end, true);
    entries.clear();
}

void HOMMinigameFlyCentralAnim::SetUp()
{
    started = true;
    centre = {0.0f, 0.0f};
    for (auto& entry : entries)
        centre += entry->item->GetPos(true) + entry->item->size * 0.5f;
    if (!entries.empty())
        centre = centre / static_cast<float>(entries.size());
    for (auto& entry : entries) {
        HOMItem* item = entry->item;
        math::Vec2 away = item->GetPos(true) - centre;
        away.Normalize();
        entry->end = item->GetPos(true);
        entry->start = entry->end + away;
        if (outward)
            std::swap(entry->start, entry->end);
        entry->flight.Start(Duration(info));
        item->SetPos(entry->start, true);
        item->TempInvisible = false;
    }
}

void HOMMinigameFlyCentralAnim::Tick(float dt)
{
    if (!gatherPending && !outward)
        return;
    if (!started) {
        SetUp();
        return;
    }
    if (entries.empty() || (owner && owner->ui && owner->ui->IsBusy()))
        return;
    for (size_t at = entries.size(); at-- > 0;) {
        CentralFlyEntry& entry = *entries[at];
        entry.flight.Tick(dt);
        if (entry.flight.IsExpired()) {
            entry.item->SetPos(entry.end, true);
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
            continue;
        }
        entry.item->SetPos(entry.start + (entry.end - entry.start) * entry.flight.GetProgress(), true);
    }
}

template <int32_t Side> HOMMinigameItemAnim* MakeFly(HOMMinigameBase* minigame)
{
    return new HOMMinigameFlyAnim(minigame, Side);
}

void RegisterFlyItemAnims(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("fly_left", &MakeFly<HOMMinigameFlyAnim::kLeft>);
    factory.Register("fly_right", &MakeFly<HOMMinigameFlyAnim::kRight>);
    factory.Register("fly_top", &MakeFly<HOMMinigameFlyAnim::kTop>);
    factory.Register("fly_bottom", &MakeFly<HOMMinigameFlyAnim::kBottom>);
    factory.Register("fly_surround", &MakeFly<HOMMinigameFlyAnim::kSurround>);
    factory.Register("fly_central", &MakeItemAnim<HOMMinigameFlyCentralAnim>);
}

} // namespace hom
