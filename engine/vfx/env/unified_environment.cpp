/*
 * Plays gusts over time and keeps the instances by name. SetEnvironment picks or makes the current
 * instance, Update advances it, and GetForces hands out the Force and Gravity left there by the
 * last update or override. Within an instance an entry becomes a running wind, the wind's end lets
 * the pause run down, and the pause's end starts the next entry. Set is a borrowed pointer, so the
 * environment has to outlive the instances that play it.
 */
#include "engine/vfx/env/unified_environment.h"

#include "engine/math/crt_rand.h"
#include "engine/math/random.h"
#include "engine/vfx/env/env_force.h"
#include "engine/vfx/env/uni_env_set.h"

namespace vfx {

EnvironmentInst::EnvironmentInst()
{
    Reset();
}

EnvironmentInst::~EnvironmentInst() = default;

void EnvironmentInst::Reset()
{
    Force = math::Vec2();
    Gravity = math::Vec2(0.0f, 1.0f);
    Frozen = false;
    Forces.clear();
    Set = nullptr;
    // With -1 the first advance lands on entry 0, and the negative time below counts as a pause
    // already over, so a Set given after this starts its first gust on the next update.
    Index = -1;
    PauseTimer.remaining = -1.0f;
}

void EnvironmentInst::AddForce(const VFXUniEnvEntry& entry, bool midway)
{
    auto wind = std::make_unique<VFXEnvForceWind>(&entry);
    // Leaving before the pause is drawn keeps the timer negative, so the next update goes straight
    // on to the following entry.
    if (!wind->Start())
        return;
    if (midway)
        wind->RandomizePhase();
    Forces.push_back(std::move(wind));
    // Drawn now, but Update counts it down only once Forces is empty. Bounds of 2 and 5 give a
    // pause between those; a maximum of 0 or a maximum below the minimum leaves the timer as it
    // was, and the next entry follows at once.
    if (entry.PauseTimeMax > 0.0f && entry.PauseTimeMax >= entry.PauseTimeMin)
        PauseTimer.Start(math::Random::Instance().RangeFloat(entry.PauseTimeMin, entry.PauseTimeMax));
}

void EnvironmentInst::Update(float dt)
{
    Force = math::Vec2();
    for (const std::unique_ptr<VFXEnvForce>& force : Forces) {
        force->Update(dt);
        if (force->Done)
            continue;
        math::Vec2 value;
        force->GetForce(value);
        // A replacing force discards the sum of those before it in the list, while later ones
        // still add: 3, a replacing 5, then 1 gives 6.
        if (force->ReplacesForce())
            Force = value;
        else
            Force += value;
    }
    for (size_t i = Forces.size(); i-- > 0;)
        if (Forces[i]->Done)
            Forces.erase(Forces.begin() + static_cast<std::ptrdiff_t>(i));

    if (!Set || Set->Entries.empty() || !Forces.empty())
        return;
    if (PauseTimer.remaining < 0.0f) {
        // The check above rules out a modulo by zero. With three entries Index runs -1, 0, 1, 2,
        // 0. The new wind first counts in Force on the next update, as the sum is already made.
        Index = (Index + 1) % static_cast<int32_t>(Set->Entries.size());
        AddForce(Set->Entries[static_cast<size_t>(Index)], false);
    } else {
        PauseTimer.Advance(dt);
    }
}

const VFXUniEnvEntry* EnvironmentInst::CurrentEntry() const
{
    if (!Set || Index < 0 || static_cast<size_t>(Index) >= Set->Entries.size())
        return nullptr;
    return &Set->Entries[static_cast<size_t>(Index)];
}

VFXUnifiedEnvironment& VFXUnifiedEnvironment::Get()
{
    static VFXUnifiedEnvironment environment;
    return environment;
}

EnvironmentInst* VFXUnifiedEnvironment::SetEnvironment(const std::string& instance,
                                                       const VFXUniEnvSet* environment, bool randomStart)
{
    if (instance.empty())
        return nullptr;
    // Looked up before the environment is checked, so an existing instance can be made current
    // again with a null environment; one that is passed is ignored.
    if (EnvironmentInst* found = instances_.Find(instance))
        return current_ = found;
    if (!environment) {
        current_ = nullptr;
        return nullptr;
    }
    auto* made = new EnvironmentInst;
    made->Name = instance;
    made->Set = environment;
    instances_.Add(instance, made);
    current_ = made;
    if (randomStart && !environment->Entries.empty()) {
        // Setting Index as well makes the cycle carry on with the entry after the random one.
        made->Index = math::CrtRand() % static_cast<int32_t>(environment->Entries.size());
        made->AddForce(environment->Entries[static_cast<size_t>(made->Index)], true);
    }
    return made;
}

void VFXUnifiedEnvironment::RemoveEnvironment(const std::string& instance)
{
    // Cleared first, so that current_ cannot go on pointing at an instance that is no longer kept.
    if (current_ && current_ == instances_.Find(instance))
        current_ = nullptr;
    instances_.Remove(instance, true);
}

void VFXUnifiedEnvironment::ClearAll()
{
    current_ = nullptr;
    instances_.Clear();
}

void VFXUnifiedEnvironment::Update(float dt)
{
    if (current_ && !current_->Frozen)
        current_->Update(dt);
}

bool VFXUnifiedEnvironment::GetForces(math::Vec2* wind, math::Vec2* gravity) const
{
    if (!current_)
        return false;
    if (wind)
        *wind = current_->Force;
    if (gravity)
        *gravity = current_->Gravity;
    return true;
}

EnvironmentInst* VFXUnifiedEnvironment::SetOverride(bool on, const math::Vec2* wind, const math::Vec2* gravity)
{
    if (!current_)
        return nullptr;
    // A value not given freezes as it stands. After thawing, Update recomputes Force, but Gravity
    // keeps the override's value because Update does not write it.
    current_->Frozen = on;
    if (on && wind)
        current_->Force = *wind;
    if (on && gravity)
        current_->Gravity = *gravity;
    return current_;
}

} // namespace vfx
