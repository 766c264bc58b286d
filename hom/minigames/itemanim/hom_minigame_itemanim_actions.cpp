#include "hom/minigames/itemanim/hom_minigame_itemanim_actions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "hom/items/hom_item.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"

namespace hom {

std::string HOMMinigameItemAnimActions::Compose(const char* kind, const char* bare, const char* suffix) const
{
    if (params.empty())
        return bare;
    return std::string(kind) + "[" + params + suffix + "]";
}

bool HOMMinigameItemAnimActions::Run(HOMItem* item, const std::string& action)
{
    if (item && !action.empty())
        item->RunAction(action);
    return true;
}

bool HOMMinigameItemAnimActions::OnStart(HOMItem* item, bool, int32_t) { return Run(item, ShowAction()); }

bool HOMMinigameItemAnimActions::OnReveal(HOMItem* item, int32_t) { return Run(item, ShowAction()); }

bool HOMMinigameItemAnimActions::OnEnd(HOMItem* item, bool flag, int32_t) { return Run(item, EndAction(flag)); }

bool HOMMinigameItemAnimActions::OnRemove(HOMItem* item, int32_t) { return Run(item, HideAction()); }

std::string HOMMinigameItemAnimFadeCorrect::EndAction(bool flag) const
{
    if (!flag)
        return std::string();
    return Compose("HIDE_ITEM", "HIDE_ITEM", "");
}

// --- Rotate and scale --------------------------------------------------------------------------

bool HOMMinigameItemAnimRotScale::Begin(HOMItem* item, bool grow)
{
    if (!item)
        return true;
    const float from = grow ? 0.0f : 1.0f;
    const float to = grow ? 1.0f : 0.0f;
    auto found = std::find_if(entries.begin(), entries.end(), [item](const RotScaleEntry& e) { return e.item == item; });
    if (found != entries.end()) {
        found->timer.Start(1.0f);
        found->from = from;
        found->to = to;
        return true;
    }
    RotScaleEntry entry;
    entry.item = item;
    entry.timer.Start(1.0f);
    entry.from = from;
    entry.to = to;
    const int32_t turns = std::atoi(params.c_str());
    entry.turns = turns > 0 ? turns : 1;
    entries.push_back(entry);
    item->scale = from;
    item->SetRotation(0.0f, false);
    return true;
}

bool HOMMinigameItemAnimRotScale::OnStart(HOMItem* item, bool, int32_t) { return Begin(item, true); }

bool HOMMinigameItemAnimRotScale::OnReveal(HOMItem* item, int32_t) { return Begin(item, true); }

bool HOMMinigameItemAnimRotScale::OnEnd(HOMItem* item, bool, int32_t) { return Begin(item, false); }

bool HOMMinigameItemAnimRotScale::OnRemove(HOMItem* item, int32_t) { return Begin(item, false); }

void HOMMinigameItemAnimRotScale::ForgetItem(HOMItem* item, int32_t)
{
    std::erase_if(entries, [item](const RotScaleEntry& e) { return e.item == item; });
}

void HOMMinigameItemAnimRotScale::Tick(float dt)
{
    for (size_t at = entries.size(); at-- > 0;) {
        RotScaleEntry& entry = entries[at];
        entry.timer.Tick(dt);
        if (entry.timer.IsExpired()) {
            entry.item->scale = entry.to;
            entry.item->SetRotation(0.0f, false);
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
            continue;
        }
        const float t = entry.timer.GetProgress();
        entry.item->scale = entry.from + t * (entry.to - entry.from);
        entry.item->SetRotation(std::fmod(static_cast<float>(entry.turns) * t * 360.0f, 360.0f), false);
    }
}

void RegisterActionItemAnims(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("scale", &MakeItemAnim<HOMMinigameItemAnimGrow>);
    factory.Register("fade", &MakeItemAnim<HOMMinigameItemAnimFade>);
    factory.Register("rotscale", &MakeItemAnim<HOMMinigameItemAnimRotScale>);
    factory.Register("fade_correct", &MakeItemAnim<HOMMinigameItemAnimFadeCorrect>);
}

} // namespace hom
