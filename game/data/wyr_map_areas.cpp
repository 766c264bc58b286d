/*
 * Translates an area name into a profile variable and reads or writes the state there. The public
 * calls go through AreaState and SetState, which share AreaVariable, so an unknown name or an
 * absent store is handled in one place.
 */
#include "game/data/wyr_map_areas.h"

#include "hom/map/hom_map_data.h"
#include "hom/save/hom_game_rms.h"

namespace {

// The area's variable, or -1 for a name the map table does not hold.
int32_t AreaVariable(const std::string& name)
{
    const hom::MapAreaInfo* area = name.empty() ? nullptr : hom::HOMMapAreaData::Get().Find(name);
    // The area with index 3 uses variable 253. Reordering the table would therefore give saved
    // states to other areas.
    return area ? WyrMapAreas::kFirstAreaVariable + area->index : -1;
}

int32_t AreaState(const std::string& name)
{
    const int32_t variable = AreaVariable(name);
    const HOMGameRMS* store = HOMGameRMS::Get();
    return variable >= 0 && store ? store->GetIntVar(variable) : WyrMapAreas::kClosed;
}

void SetState(const std::string& name, int32_t state)
{
    const int32_t variable = AreaVariable(name);
    if (HOMGameRMS* store = HOMGameRMS::Get(); variable >= 0 && store)
        store->SetIntVar(variable, state);
}

} // namespace

bool WyrMapAreas::IsAreaOpen(const std::string& name) { return AreaState(name) > kClosed; }

bool WyrMapAreas::IsAreaNew(const std::string& name) { return AreaState(name) == kOpenNew; }

void WyrMapAreas::SetAreaState(const std::string& name, bool open, bool visited)
{
    if (!open) {
        SetState(name, kClosed);
        return;
    }
    const int32_t target = visited ? kVisited : kOpenNew;
    // States are ordered numbers, so asking for open and new (1) on a visited area (2) writes
    // nothing.
    if (AreaState(name) < target)
        SetState(name, target);
}

void WyrMapAreas::MarkAreaVisited(const std::string& name, bool force)
{
    if (force || AreaState(name) == kOpenNew)
        SetState(name, kVisited);
}
