/*
 * Passes work on to the system's groups in their stored order, which is therefore the order of
 * updating and drawing too. The emitting calls skip secondary groups, except EmitBurst when its
 * flag asks for them. Random points come from one shared generator and are drawn group by group.
 * The system owns its groups through unique pointers, so the address of a group stays the same
 * while others are added or removed, until the group itself is destroyed.
 */
#include "engine/part2d/part2d_system.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"

namespace part2d {

namespace {

constexpr float kFullTurn = 6.2831855f;
constexpr int32_t kNewGroupCapacity = 100;
// More groups than this are rarely what the designer meant.
constexpr uint32_t kBigSystemGroups = 6;

} // namespace

Part2DSystem::Part2DSystem()
    : SrcWidth(static_cast<int32_t>(math::GetScreenMetrics().width))
    , SrcHeight(static_cast<int32_t>(math::GetScreenMetrics().height))
{
}

Part2DSystem::~Part2DSystem() = default;

bool Part2DSystem::Update(float dt)
{
    for (const std::unique_ptr<Part2DGroup>& group : groups)
        group->Update(dt);
    // Tells whether there are groups, not whether a particle still lives; HasParticles answers
    // that.
    return !groups.empty();
}

void Part2DSystem::Render(const math::Vec2& view, float scale)
{
    for (const std::unique_ptr<Part2DGroup>& group : groups)
        group->Render(view, scale);
}

bool Part2DSystem::Generate(float dt, const math::Vec2& from, const math::Vec2& extent, bool all)
{
    bool emitted = false;
    // The call stands to the left of the ||, so a group still generates after an earlier one has
    // emitted. The other way round, the short circuit would skip it.
    for (const std::unique_ptr<Part2DGroup>& group : groups)
        if (!group->IsSecondary)
            emitted = group->Generate(dt, from, extent, all) || emitted;
    return emitted;
}

void Part2DSystem::EmitAt(const math::Vec2& at)
{
    for (const std::unique_ptr<Part2DGroup>& group : groups)
        if (!group->IsSecondary)
            group->EmitParticle(at);
}

void Part2DSystem::EmitCount(int32_t count, const math::Vec2& at)
{
    // A count of zero or less emits nothing.
    for (int32_t i = 0; i < count; ++i)
        EmitAt(at);
}

void Part2DSystem::EmitBurst(const math::Vec2& a, const math::Vec2& b, bool includeSecondary)
{
    math::Random& random = math::Random::Instance();
    for (const std::unique_ptr<Part2DGroup>& group : groups) {
        if (group->IsSecondary && !includeSecondary)
            continue;
        // The number of tries is bounded by the capacity as well as by the live count, so the loop
        // ends even when a call to EmitParticle adds nothing. With a capacity of 100 and 30 alive,
        // 70 successful calls fill the group.
        for (int32_t i = 0; i < group->Capacity() && group->LiveCount() < group->Capacity(); ++i)
            group->EmitParticle(random.RangeVec2(a, b));
    }
}

void Part2DSystem::EmitAlongLine(const math::Vec2& a, const math::Vec2& b)
{
    math::Random& random = math::Random::Instance();
    // A factor of 0 gives a, 1 gives b, and 0.25 a point a quarter of the way from a to b.
    for (const std::unique_ptr<Part2DGroup>& group : groups)
        if (!group->IsSecondary)
            group->EmitParticle(a + (b - a) * random.RangeFloat(0.0f, 1.0f));
}

void Part2DSystem::EmitOnCircle(const math::Vec2& centre, float radius, bool aspect)
{
    math::Random& random = math::Random::Instance();
    const float stretch = aspect ? math::GetScreenMetrics().widthOverHeight : 1.0f;
    for (const std::unique_ptr<Part2DGroup>& group : groups) {
        if (group->IsSecondary)
            continue;
        const float angle = random.RangeFloat(0.0f, kFullTurn);
        // Angle 0 points along y and a quarter turn along x. Only y is stretched: at angle 0 with
        // radius 0.9, a 16:9 screen gives an offset of 1.6 instead of 0.9.
        group->EmitParticle(centre + math::Vec2(radius * std::sin(angle), radius * std::cos(angle) * stretch));
    }
}

void Part2DSystem::EmitWithVelocity(const math::Vec2& at, const math::Vec2& velocity)
{
    for (const std::unique_ptr<Part2DGroup>& group : groups)
        if (!group->IsSecondary)
            group->EmitWithVelocity(at, velocity);
}

void Part2DSystem::EmitExact(const math::Vec2& at, const math::Vec2& velocity)
{
    for (const std::unique_ptr<Part2DGroup>& group : groups)
        if (!group->IsSecondary)
            group->EmitExact(at, velocity);
}

void Part2DSystem::Reset()
{
    for (const std::unique_ptr<Part2DGroup>& group : groups)
        group->Clear();
}

bool Part2DSystem::HasParticles() const
{
    for (const std::unique_ptr<Part2DGroup>& group : groups)
        if (group->LiveCount() > 0)
            return true;
    return false;
}

int32_t Part2DSystem::GetMaxParticles(bool largest) const
{
    int32_t found = 0;
    for (const std::unique_ptr<Part2DGroup>& group : groups) {
        const int32_t capacity = group->Capacity();
        // A found of 0 stands for no capacity yet. With capacities 0, 50 and 20, largest ends at
        // 50; without it the 0 is passed over, 50 is taken first and 20 then replaces it.
        if (largest ? capacity > found : capacity > 0 && (found == 0 || capacity < found))
            found = capacity;
    }
    return found;
}

Part2DGroup* Part2DSystem::GetGroup(uint32_t index) const
{
    return index < groups.size() ? groups[index].get() : nullptr;
}

Part2DGroup* Part2DSystem::AddGroup()
{
    if (groups.size() >= kMaxGroups) {
        LOG_MSG(util::MSG_ERROR, "part2d") << "A particle system holds " << kMaxGroups << " groups at most";
        return nullptr;
    }
    auto group = std::make_unique<Part2DGroup>(this);
    group->InitDefault(kNewGroupCapacity);
    groups.push_back(std::move(group));
    // Counted after the push, so the sixth group is the first to warn; it is added all the same.
    if (groups.size() >= kBigSystemGroups)
        LOG_MSG(util::MSG_ERROR, "part2d")
            << "You're creating a VERY VERY big particle system. Are you sure you know what you're doing?";
    return groups.back().get();
}

bool Part2DSystem::RemoveGroup(const Part2DGroup* group)
{
    for (auto it = groups.begin(); it != groups.end(); ++it)
        if (it->get() == group) {
            // The erase invalidates the iterator, so the loop must not go on after it.
            groups.erase(it);
            return true;
        }
    return false;
}

void Part2DSystem::SetColour(const math::Vec4& tint)
{
    // Stored before the ramps are rebuilt: BuildColourRamp is given no tint, so the groups can
    // only find it here.
    colour = tint;
    for (const std::unique_ptr<Part2DGroup>& group : groups)
        group->BuildColourRamp();
}

void Part2DSystem::SetDeathCallback(Part2DCallback callback, void* userData)
{
    // The callback is kept in the groups and not in the system, so it has to be set again for
    // groups added or read later. The same holds for the birth callback.
    for (const std::unique_ptr<Part2DGroup>& group : groups) {
        group->deathCallback = callback;
        group->deathUserData = userData;
    }
}

void Part2DSystem::SetBirthCallback(Part2DCallback callback, void* userData)
{
    for (const std::unique_ptr<Part2DGroup>& group : groups) {
        group->birthCallback = callback;
        group->birthUserData = userData;
    }
}

void Part2DSystem::AddBlocker(const math::Vec2& centre, float radius)
{
    for (const std::unique_ptr<Part2DGroup>& group : groups)
        group->AddBlocker(centre, radius);
}

void Part2DSystem::ClearBlockers()
{
    for (const std::unique_ptr<Part2DGroup>& group : groups)
        group->ClearBlockers();
}

bool Part2DSystem::HitTest(const math::Vec2& point, bool kill)
{
    // The search ends at the first group that reports a hit. Groups after it are not asked and,
    // with kill, keep their particles.
    for (const std::unique_ptr<Part2DGroup>& group : groups)
        if (group->HitTest(point, kill))
            return true;
    return false;
}

} // namespace part2d
