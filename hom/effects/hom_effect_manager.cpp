/*
 * Turns a name or a data record into an effect, fills in its fields, then lists, steps, draws and
 * deletes it. Both creation paths end in Create, which passes a started effect to Add. Tick walks
 * the list while calls to Add and Remove made from inside it only fill joining_ and leaving_,
 * which are merged once the walk is over. Every change of the list ends in Sort, because the two
 * render passes depend on the order and on split_. Effects hand over live systems through
 * AdoptParticles, and these are stepped after the effects until they run empty.
 */
#include "hom/effects/hom_effect_manager.h"

#include <algorithm>

#include "engine/math/screen_metrics.h"
#include "engine/part2d/part2d_cache.h"
#include "engine/util/string_utils.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

namespace {

constexpr size_t kOrphanReserve = 20;

// Compares addresses only and never reads the effect, so the pointer may be one that has already
// been deleted.
bool Contains(const std::vector<HOMEffect*>& list, const HOMEffect* effect)
{
    return std::find(list.begin(), list.end(), effect) != list.end();
}

} // namespace

HOMEffectManager& HOMEffectManager::Get()
{
    static HOMEffectManager manager;
    return manager;
}

HOMEffectManager::HOMEffectManager()
{
    // The cache outlives the manager, which gives systems back to it.
    part2d::Part2DCache::Get();
    orphans_.reserve(kOrphanReserve);
    RegisterEffectKinds(factory_);
}

HOMEffectManager::~HOMEffectManager() { Clear(); }

HOMEffect* HOMEffectManager::CreateByName(const std::string& spec, const math::Vec2& position,
                                          const math::Vec2& size, bool start, int32_t layer, HOMItem* item,
                                          ui::UIWidget* widget)
{
    std::string name = spec;
    std::string params;
    // "spark[a]" gives the name "spark" and the parameters "a". The last ']' closes the list, so
    // brackets inside the parameters survive; with no ']' everything after '[' is taken.
    const size_t open = spec.find('[');
    if (open != std::string::npos) {
        name = spec.substr(0, open);
        const size_t close = spec.rfind(']');
        params = spec.substr(open + 1, close != std::string::npos && close > open ? close - open - 1
                                                                                   : std::string::npos);
    }
    const EffectInfo* record = EffectData::Get().PickEffect(name);
    if (!record)
        return nullptr;
    return Create({.record = record, .item = item, .widget = widget, .params = params, .position = position,
                   .size = size, .layer = layer, .start = start});
}

HOMEffect* HOMEffectManager::CreateFromData(const EffectInfo* record, const math::Vec2& position,
                                            const math::Vec2& size, const std::string& params, bool start,
                                            int32_t layer, HOMItem* item, bool ownsRecord)
{
    if (!record)
        return nullptr;
    return Create({.record = record, .item = item, .params = params, .position = position, .size = size,
                   .layer = layer, .start = start, .ownsRecord = ownsRecord});
}

HOMEffect* HOMEffectManager::Create(const EffectRequest& request)
{
    if (!request.record)
        return nullptr;
    HOMEffect* effect = factory_.Create(request.record->Type, request.record);
    if (!effect) {
        // An owned record passes to this call even when no effect comes of it, so the caller must
        // not touch it after a null result.
        if (request.ownsRecord)
            delete request.record;
        return nullptr;
    }
    effect->params = !request.params.empty() ? request.params : request.record->DefaultParams;
    // The widget wins when a request holds both, and the item is then not stored. Only an effect
    // with neither can follow the cursor.
    if (request.widget) {
        effect->widget = request.widget;
        effect->followItem = request.follow;
    } else if (request.item) {
        effect->followedItem = request.item;
        effect->followItem = request.follow;
    } else {
        effect->followCursor = request.followMouse;
    }
    effect->position = request.position;
    effect->size = request.size;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Record offsets are in pixels, while effects work in fractions of the screen: 96 on a screen
    // 1920 wide becomes 0.05.
    effect->offset = {request.record->OffsetX / static_cast<float>(screen.width),
                      request.record->OffsetY / static_cast<float>(screen.height)};
    effect->ownsRecord = request.ownsRecord;
    effect->layer = request.layer;
    // This comes last because Add calls Start, which already reads the parameters, position, size
    // and target set above.
    if (request.start)
        Add(effect, true);
    return effect;
}

int32_t HOMEffectManager::Add(HOMEffect* effect, bool start)
{
    if (!effect)
        return -1;
    // Removed earlier in this pass: it leaves after the pass as asked, and
    // joins again after it, kept for this caller.
    const auto leaving =
        std::find_if(leaving_.begin(), leaving_.end(), [effect](const auto& l) { return l.first == effect; });
    if (leaving != leaving_.end())
        leaving->second = false;
    const auto listed = std::find(effects_.begin(), effects_.end(), effect);
    // An effect that is already listed is not started a second time; the caller just gets its
    // present index.
    if (listed != effects_.end() && leaving == leaving_.end())
        return static_cast<int32_t>(listed - effects_.begin());
    if (Contains(joining_, effect))
        return -1;
    if (start)
        effect->Start();
    if (ticking_) {
        joining_.push_back(effect);
        return -1;
    }
    effects_.push_back(effect);
    Sort();
    // Sort may have moved the new effect away from the end, so it is looked up again. The index
    // holds only until the list next changes.
    return static_cast<int32_t>(std::find(effects_.begin(), effects_.end(), effect) - effects_.begin());
}

void HOMEffectManager::Remove(HOMEffect* effect, bool destroy)
{
    // Effects still waiting to join are looked up first, since they can be dropped at once without
    // disturbing a running pass.
    const auto joining = std::find(joining_.begin(), joining_.end(), effect);
    if (joining != joining_.end()) {
        joining_.erase(joining);
        effect->Stop();
        if (destroy)
            delete effect;
        return;
    }
    if (!Contains(effects_, effect))
        return;
    for (const auto& [leaving, unused] : leaving_)
        if (leaving == effect)
            return;
    // Stop runs while the effect is still in the list, because the particle effects ask IsListed
    // there to choose the orphan kind.
    effect->Stop();
    // Erasing now would shift the indices that Tick is walking, so the removal and any delete wait
    // for the end of the pass.
    if (ticking_) {
        leaving_.emplace_back(effect, destroy);
        return;
    }
    effects_.erase(std::find(effects_.begin(), effects_.end(), effect));
    if (destroy)
        delete effect;
    // The order has not changed, but split_ must be worked out again after an erase.
    Sort();
}

void HOMEffectManager::RemoveByName(const std::string& name)
{
    // Matches are gathered first because Remove edits effects_, which would break a loop running
    // over it. Effects still waiting in joining_ are not matched.
    std::vector<HOMEffect*> named;
    for (HOMEffect* effect : effects_)
        if (effect->record && util::EqualsNoCase(effect->record->Name, name))
            named.push_back(effect);
    for (HOMEffect* effect : named) {
        effect->Finish();
        Remove(effect, true);
    }
}

bool HOMEffectManager::IsListed(const HOMEffect* effect) const { return Contains(effects_, effect); }

void HOMEffectManager::AdoptParticles(part2d::Part2DSystem* system, int32_t kind, bool returnToCache,
                                      bool drawUnderPopup)
{
    if (!system)
        return;
    for (const Orphan& orphan : orphans_)
        if (orphan.system == system)
            return;
    orphans_.push_back({system, kind, 0.0f, returnToCache, drawUnderPopup});
}

// The flag must tell how the system was obtained: one acquired from the cache goes back to it, one
// made with new is deleted.
void HOMEffectManager::ReleaseSystem(const Orphan& orphan)
{
    if (orphan.returnToCache)
        part2d::Part2DCache::Get().Release(orphan.system);
    else
        delete orphan.system;
}

void HOMEffectManager::Tick(float dtBelow, float dtAbove)
{
    // A negative upper step means that both halves advance by dtBelow.
    if (dtAbove < 0.0f)
        dtAbove = dtBelow;
    ticking_ = true;
    bool changed = false;
    // Going backwards lets a finished effect be erased at i without skipping one that is still to
    // come. The list cannot grow meanwhile, since Add diverts to joining_.
    for (size_t i = effects_.size(); i-- > 0;) {
        HOMEffect* effect = effects_[i];
        // Asked before and after the effect's own Tick, as that call may remove this effect. One
        // found in leaving_ is then left to the loop below, which avoids deleting it twice.
        auto leavingNow = [this, effect] {
            return std::any_of(leaving_.begin(), leaving_.end(), [effect](const auto& l) { return l.first == effect; });
        };
        if (leavingNow())
            continue;
        effect->Tick(effect->layer < 0 ? dtBelow : dtAbove);
        if (effect->finished && !leavingNow()) {
            effect->Stop();
            delete effect;
            effects_.erase(effects_.begin() + static_cast<std::ptrdiff_t>(i));
            changed = true;
        }
    }
    ticking_ = false;
    // Leaving effects go before joining ones are added. An effect removed and added again in one
    // pass is in both lists, and the other order would leave the wrong entry to chance.
    for (const auto& [effect, destroy] : leaving_) {
        const auto at = std::find(effects_.begin(), effects_.end(), effect);
        if (at != effects_.end())
            effects_.erase(at);
        if (destroy)
            delete effect;
        changed = true;
    }
    leaving_.clear();
    if (!joining_.empty()) {
        effects_.insert(effects_.end(), joining_.begin(), joining_.end());
        joining_.clear();
        changed = true;
    }
    if (changed)
        Sort();

    // Orphans are stepped after the effects, so a system adopted during this pass is updated here
    // in the same call.
    for (size_t i = orphans_.size(); i-- > 0;) {
        Orphan& orphan = orphans_[i];
        orphan.lastStep = orphan.kind < 2 ? dtBelow : dtAbove;
        orphan.system->Update(orphan.lastStep);
        if (!orphan.system->HasParticles()) {
            ReleaseSystem(orphan);
            orphans_.erase(orphans_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void HOMEffectManager::Sort()
{
    // The stable sort keeps effects of equal layer in the order they were added, so their drawing
    // order does not flicker.
    std::stable_sort(effects_.begin(), effects_.end(),
                     [](const HOMEffect* a, const HOMEffect* b) { return a->layer < b->layer; });
    const auto upper = std::find_if(effects_.begin(), effects_.end(), [](const HOMEffect* e) { return e->layer >= 0; });
    // Layers -2, -1, 0, 5 give 2. With no layer of zero or more the result is -1, which
    // RenderBelow reads as "draw all" and RenderAbove as "draw none".
    split_ = upper == effects_.end() ? -1 : static_cast<int32_t>(upper - effects_.begin());
}

void HOMEffectManager::RenderOrphans(int32_t kind, const math::Vec2& viewOffset, float viewScale)
{
    for (const Orphan& orphan : orphans_) {
        if (orphan.kind != kind)
            continue;
        // While a popup is visible, an upper orphan is drawn only if it allows that and its last
        // step was above zero, so a paused one disappears. Kinds 0 and 1 are not affected.
        if (kind >= 2 && modalPopupVisible && !(orphan.drawUnderPopup && orphan.lastStep > 0.0f))
            continue;
        orphan.system->Render(viewOffset, viewScale);
    }
}

void HOMEffectManager::RenderBelow(const math::Vec2& viewOffset, float viewScale)
{
    RenderOrphans(0, viewOffset, viewScale);
    const size_t end = split_ < 0 ? effects_.size() : static_cast<size_t>(split_);
    for (size_t i = 0; i < end; ++i)
        effects_[i]->Render(viewOffset, viewScale);
    RenderOrphans(1, viewOffset, viewScale);
}

void HOMEffectManager::RenderAbove(const math::Vec2& viewOffset, float viewScale)
{
    RenderOrphans(2, viewOffset, viewScale);
    if (split_ >= 0)
        for (size_t i = static_cast<size_t>(split_); i < effects_.size(); ++i)
            effects_[i]->Render(viewOffset, viewScale);
    RenderOrphans(3, viewOffset, viewScale);
}

// Effects are deleted without Stop, so no particles are handed over and each destructor disposes
// of its own system. Entries of leaving_ are still in effects_ and are freed there.
void HOMEffectManager::Clear()
{
    for (HOMEffect* effect : effects_)
        delete effect;
    for (HOMEffect* effect : joining_)
        delete effect;
    effects_.clear();
    joining_.clear();
    leaving_.clear();
    for (const Orphan& orphan : orphans_)
        ReleaseSystem(orphan);
    orphans_.clear();
    split_ = -1;
}

} // namespace hom
