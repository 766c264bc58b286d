/*
 * Connects a room item to a critter simulation that several items can share. Init looks up the
 * tables and joins a running environment or creates one; after that Tick drives it from its owner,
 * and RenderBody draws this item's own list of critters. The links are bare pointers, so
 * DetachEnvironment has to clear them on leaving. It can be reached from OnKilled, Tick and the
 * destructor, and does nothing after the first time.
 */
#include "hom/environment/critters/hom_env_critter_item.h"

#include <algorithm>

#include "engine/math/colour.h"
#include "engine/num/hash_string.h"
#include "hom/environment/hom_env_critter.h"
#include "hom/environment/hom_environment.h"
#include "hom/items/hom_item_spec.h"
#include "hom/tables/critters/environment_tables.h"

namespace hom {

HOMEnvCritterItem::~HOMEnvCritterItem() { DetachEnvironment(); }

void HOMEnvCritterItem::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y,
                             int32_t w, int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    AttachEnvironment(SourceName(itemParam, itemImage, itemName));
}

void HOMEnvCritterItem::AttachEnvironment(const std::string& environmentName)
{
    // The name is tried as a layer first, whose row gives the environment; otherwise it is taken
    // as the environment itself. A name without a row leaves the item without a simulation.
    const EnvLayerInfo* layerRow = EnvLayerData::Get().Find(environmentName);
    const EnvironmentInfo* row =
        EnvironmentData::Get().Find(layerRow ? layerRow->Environment : environmentName);
    if (!row)
        return;
    environment = HOMEnvironment::FindShared(room, row);
    if (environment) {
        environment->AddItem(this);
    } else {
        environment = new HOMEnvironment(this);
        environment->Load(row);
    }
    if (layerRow)
        for (const std::string& kind : layerRow->Critters)
            layerCritters.push_back(num::HashString(kind, true));
}

void HOMEnvCritterItem::DetachEnvironment()
{
    if (!environment)
        return;
    // Loops over a copy, because ForgetCritter erases from critters and would upset the loop if a
    // removal called it.
    for (HOMEnvCritter* critter : std::vector<HOMEnvCritter*>(critters))
        environment->RemoveCritter(critter, true);
    critters.clear();
    HOMEnvironment* left = environment;
    // Cleared before the calls below, so that a nested detach returns at once.
    environment = nullptr;
    left->RemoveItem(this);
    if (left->owner == this)
        delete left;
}

void HOMEnvCritterItem::Tick(float dt)
{
    HOMItem::Tick(dt);
    if (Killed)
        DetachEnvironment();
    else if (environment && environment->owner == this)
        environment->Tick(dt);
}

void HOMEnvCritterItem::RenderBody(const math::Vec2& /*topLeft*/, const math::Vec2& offset, float viewScale)
{
    const uint32_t tint = math::MakeARGB(colour.x, colour.y, colour.z, colour.w);
    for (HOMEnvCritter* critter : critters) {
        critter->tint = tint;
        critter->Render(offset, viewScale);
    }
}

void HOMEnvCritterItem::AddCritter(HOMEnvCritter* critter)
{
    if (critter)
        critters.push_back(critter);
}

void HOMEnvCritterItem::ForgetCritter(HOMEnvCritter* critter)
{
    const auto it = std::find(critters.begin(), critters.end(), critter);
    if (it != critters.end())
        critters.erase(it);
}

bool HOMEnvCritterItem::AllowsCritter(const std::string& kind) const
{
    if (kind.empty())
        return true;
    // Must hash exactly as AttachEnvironment does, since only hashes are compared. An item not
    // named after a layer has an empty list and refuses any non-empty kind.
    const uint32_t key = num::HashString(kind, true);
    return std::find(layerCritters.begin(), layerCritters.end(), key) != layerCritters.end();
}

void HOMEnvCritterItem::DropEnvironment()
{
    environment = nullptr;
    critters.clear();
}

} // namespace hom
