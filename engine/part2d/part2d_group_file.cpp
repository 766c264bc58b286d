// A group's table of a particle file, and copies of a group.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/part2d/part2d_die.h"
#include "engine/part2d/part2d_group.h"
#include "engine/part2d/part2d_rescale.h"
#include "engine/part2d/part2d_system.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/data_bounds.h"

namespace part2d {

namespace {

// Used when the file gives no MaxC; InitDefault takes its slot count from the caller instead.
constexpr int32_t kDefaultCapacity = 100;
const math::Vec2 kDefaultLifespan(0.4f, 1.0f);
constexpr float kDefaultGenRate = 1.0f / 60.0f;
// Ten thousand births a second fill the largest pool in a second; a shorter
// time between births only makes the emission loop longer.
constexpr float kMinGenRate = 1e-4f;
// An hour: a longer life is a typing slip.
constexpr float kMaxLifespan = 3600.0f;
constexpr float kPercent = 100.0f;

// Write stores these switches as 1 or 0, and ToBool turns the field back into a bool.
bool Flag(const luaplus::Value& table, const char* key, bool fallback)
{
    return script::ToBool(script::GetField(table, key), fallback);
}

// The probability as a whole percentage, truncated; out-of-range values
// saturate and NaN is never. A hundredth the float cannot hold exactly
// (0.01 is stored as 0.0099999998) still counts whole, so that a written
// percentage reads back as itself.
constexpr double kRepresentationSlack = 1e-4;

// The product is formed in double and nudged away from zero before truncation: 0.29 is stored just
// below itself, giving about 28.9999992, and the slack lifts it over 29.
int32_t Percentage(float probability)
{
    const double scaled = static_cast<double>(probability) * kPercent;
    const double percent = scaled + (scaled < 0.0 ? -kRepresentationSlack : kRepresentationSlack);
    // Tested before the clamp, which would let NaN through to the integer cast. The clamp is
    // needed because casting a value outside the int range is undefined.
    if (std::isnan(percent))
        return 0;
    return static_cast<int32_t>(std::clamp(percent, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

} // namespace

// Overwrites the parameters key by key, then derives the ramp and the pool from them. The
// fallbacks here match InitDefault rather than the member initialisers: LockRect starts true in a
// new group but reads as false when its key is absent.
bool Part2DGroup::Read(const luaplus::Value& table, const Part2DRescale* rescale)
{
    const util::DataRow where{system ? system->name : std::string(), name};
    // Bounded at the top only; a negative count passes and SetCapacity turns it into an empty
    // pool.
    const int32_t count = util::BoundDataInt(where, "MaxC", script::GetInt(table, "MaxC", kDefaultCapacity),
                                             std::numeric_limits<int32_t>::min(), kMaxCapacity);
    Additive = Flag(table, "Additive", false);
    LockRect = Flag(table, "LockRect", false);
    LockSize = Flag(table, "LockSize", false);
    RenderDebugOn = Flag(table, "RenderDebug", false);
    FuzzyBirth = script::GetVec2(table, "FuzzyBirth", math::Vec2());
    SizeFromMin = script::GetVec2(table, "SizeFromMin", math::Vec2());
    SizeFromMax = script::GetVec2(table, "SizeFromMax", math::Vec2());
    SizeToMin = script::GetVec2(table, "SizeToMin", math::Vec2(0.1f, 0.01f));
    SizeToMax = script::GetVec2(table, "SizeToMax", math::Vec2(0.1f, 0.01f));
    // A particle without a finite life never dies, and an effect holding it
    // never finishes; GenRate is the time between births.
    const math::Vec2 lifespan = script::GetVec2(table, "Lifespan", kDefaultLifespan);
    // Each end is bounded separately, so one bad value does not discard the other.
    Lifespan = math::Vec2(
        util::BoundDataFloat(where, "Lifespan", lifespan.x, 0.0f, kMaxLifespan, kDefaultLifespan.x),
        util::BoundDataFloat(where, "Lifespan", lifespan.y, 0.0f, kMaxLifespan, kDefaultLifespan.y));
    // EmitParticle takes x as the shortest life and y as the longest. A file with (2, 0.5) ends up
    // as (0.5, 2).
    if (Lifespan.y < Lifespan.x)
        std::swap(Lifespan.x, Lifespan.y);
    MinSpeed = script::GetVec2(table, "MinSpeed", math::Vec2());
    MaxSpeed = script::GetVec2(table, "MaxSpeed", math::Vec2(0.1f, 0.01f));
    Offset = script::GetVec2(table, "Offset", math::Vec2());
    MinSpeedMag = script::GetFloat(table, "MinSpeedMag", -1.0f);
    StretchSpeed = script::GetFloat(table, "StretchSpeed", 0.0f);
    GenRate = script::GetFloat(table, "GenRate", kDefaultGenRate);
    // Zero and negative rates are kept as written, because Generate and TickGenerator treat them
    // as a generator that is switched off. NaN fails the first comparison, so it is tested by name
    // to reach the bounding too.
    if (GenRate > 0.0f || std::isnan(GenRate))
        GenRate = util::BoundDataFloat(where, "GenRate", GenRate, kMinGenRate, std::numeric_limits<float>::infinity(),
                                         kDefaultGenRate);
    IsSecondary = Flag(table, "IsSecondary", false);
    FuzzyLife = Flag(table, "FuzzyLife", false);
    TriggerIndex = script::GetInt(table, "TriggerIndex", -1);
    // Without an Image key the name is empty and LoadImage keeps whatever picture the group had.
    LoadImage(script::GetString(table, "Image", ""));
    ReadForces(script::GetField(table, "Forces"), rescale);
    // Cleared first, so reading into a used group does not append to its old keys. Lua lists count
    // from 1, as the loop below does.
    colourKeys.clear();
    const luaplus::Value colours = script::GetField(table, "Color");
    if (colours.IsTable())
        for (int32_t i = 1; i <= colours.Count(); ++i)
            colourKeys.push_back(script::ToVec4(colours.Entry(i), math::Vec4(1.0f, 1.0f, 1.0f, 1.0f)));
    ReadDeath(script::GetField(table, "PartDie"));
    // Runs after all these lengths have been read and changes x only. Forces were already rescaled
    // in ReadForces, so they must not be scaled again here.
    if (rescale)
        for (math::Vec2* length : {&SizeFromMin, &SizeFromMax, &SizeToMin, &SizeToMax, &MinSpeed, &MaxSpeed, &Offset})
            (*rescale)(nullptr, &length->x);
    // Needs the colour keys filled above; the ramp also takes in the system's current tint.
    BuildColourRamp();
    // Last, so the new pool starts empty under the complete set of parameters; particles alive
    // before the read are dropped.
    SetCapacity(count);
    return true;
}

// Puts the parameters back to what Read gives for a table without keys. Picture, name, callbacks,
// blockers and gathered generator time are left alone.
void Part2DGroup::InitDefault(int32_t n)
{
    Additive = false;
    LockRect = false;
    LockSize = false;
    RenderDebugOn = false;
    FuzzyBirth = math::Vec2();
    SizeFromMin = math::Vec2();
    SizeFromMax = math::Vec2();
    SizeToMin = math::Vec2(0.1f, 0.01f);
    SizeToMax = math::Vec2(0.1f, 0.01f);
    Lifespan = kDefaultLifespan;
    MinSpeed = math::Vec2();
    MaxSpeed = math::Vec2(0.1f, 0.01f);
    Offset = math::Vec2();
    MinSpeedMag = -1.0f;
    StretchSpeed = 0.0f;
    GenRate = kDefaultGenRate;
    IsSecondary = false;
    FuzzyLife = false;
    TriggerIndex = -1;
    forces.clear();
    colourKeys.clear();
    death.reset();
    // With the keys just cleared, this fills the ramp with the system's colour, or white without a
    // system.
    BuildColourRamp();
    SetCapacity(n);
}

P2DForce* Part2DGroup::AddForce(const std::string& type)
{
    std::unique_ptr<P2DForce> force = P2DForce::Create(type);
    if (!force)
        return nullptr;
    // The group owns the force. The pointer returned stays good when the list grows, since only
    // the unique_ptrs move, but it dies when Read, InitDefault or a Clone into this group clears
    // the list.
    forces.push_back(std::move(force));
    return forces.back().get();
}

void Part2DGroup::ReadForces(const luaplus::Value& list, const Part2DRescale* rescale)
{
    forces.clear();
    script::ForEachTable(list, [&](const luaplus::Value& entry) {
        // An entry without a Type counts as Linear. An unknown kind or a failed Read skips just
        // that entry, because the return leaves only the lambda, and the rest still load in file
        // order.
        std::unique_ptr<P2DForce> force = P2DForce::Create(script::GetString(entry, "Type", "Linear"));
        if (!force || !force->Read(entry))
            return;
        // Must follow the force's Read, which supplies the coordinates to be fitted.
        if (rescale)
            force->Rescale(*rescale);
        forces.push_back(std::move(force));
    });
}

void Part2DGroup::ReadDeath(const luaplus::Value& table)
{
    // Reset before the check, so a group read again without a PartDie table loses its earlier
    // behaviour.
    death.reset();
    if (!table.IsTable())
        return;
    // An empty table is enough to ask for a behaviour: it means part_rebirth into group 0 with
    // probability 1, which becomes 100 per cent.
    death = PartDie::Create(script::GetString(table, "Type", "part_rebirth"), system,
                            script::GetInt(table, "Group", 0),
                            Percentage(script::GetFloat(table, "Probability", 1.0f)));
}

// Writes the group under the keys Read looks up. Optional parts are left out when empty, and Read
// takes their absence as none.
bool Part2DGroup::Write(script::WriteLua& writer) const
{
    writer.BeginTable("");
    writer.WriteString("Image", imageName);
    // This is the pool's actual size after bounding, not the number the file asked for.
    writer.WriteInt("MaxC", capacity);
    writer.WriteInt("Additive", Additive ? 1 : 0);
    writer.WriteInt("LockRect", LockRect ? 1 : 0);
    writer.WriteInt("LockSize", LockSize ? 1 : 0);
    writer.WriteVec2("FuzzyBirth", FuzzyBirth);
    writer.WriteVec2("SizeFromMin", SizeFromMin);
    writer.WriteVec2("SizeFromMax", SizeFromMax);
    writer.WriteVec2("SizeToMin", SizeToMin);
    writer.WriteVec2("SizeToMax", SizeToMax);
    writer.WriteVec2("Lifespan", Lifespan);
    writer.WriteVec2("MinSpeed", MinSpeed);
    writer.WriteVec2("MaxSpeed", MaxSpeed);
    writer.WriteVec2("Offset", Offset);
    writer.WriteFloat("StretchSpeed", StretchSpeed);
    writer.WriteFloat("MinSpeedMag", MinSpeedMag);
    writer.WriteFloat("GenRate", GenRate);
    writer.WriteInt("IsSecondary", IsSecondary ? 1 : 0);
    writer.WriteInt("TriggerIndex", TriggerIndex);
    // Written only when set, since Read takes a missing key as false.
    if (FuzzyLife)
        writer.WriteInt("FuzzyLife", 1);
    if (!colourKeys.empty()) {
        writer.BeginTable("Color");
        for (const math::Vec4& key : colourKeys)
            writer.WriteLine("{ " + script::WriteLua::FormatFixed(key.x) + ", " + script::WriteLua::FormatFixed(key.y) +
                             ", " + script::WriteLua::FormatFixed(key.z) + ", " +
                             script::WriteLua::FormatFixed(key.w) + " }, ");
        writer.EndTable(true);
    }
    if (death) {
        writer.BeginTable("PartDie");
        writer.WriteString("Type", death->GetTypeName());
        writer.WriteInt("Group", death->group);
        // The inverse of Percentage: 29 goes out as 0.29, and the slack there brings it back as 29
        // instead of 28.
        writer.WriteFloat("Probability", static_cast<float>(death->percentage) / kPercent);
        writer.EndTable(true);
    }
    if (!forces.empty()) {
        writer.BeginTable("Forces");
        for (const std::unique_ptr<P2DForce>& force : forces)
            force->Write(writer);
        writer.EndTable(true);
    }
    return writer.EndTable(true);
}

// The target must be a different group, because its force list is emptied before this one's is
// copied. It keeps its own name and gathered generator time.
void Part2DGroup::Clone(Part2DGroup& target) const
{
    target.Additive = Additive;
    target.LockRect = LockRect;
    target.LockSize = LockSize;
    target.RenderDebugOn = RenderDebugOn;
    target.IsSecondary = IsSecondary;
    target.FuzzyLife = FuzzyLife;
    target.TriggerIndex = TriggerIndex;
    target.FuzzyBirth = FuzzyBirth;
    target.SizeFromMin = SizeFromMin;
    target.SizeFromMax = SizeFromMax;
    target.SizeToMin = SizeToMin;
    target.SizeToMax = SizeToMax;
    target.MinSpeed = MinSpeed;
    target.MaxSpeed = MaxSpeed;
    target.Lifespan = Lifespan;
    target.Offset = Offset;
    target.MinSpeedMag = MinSpeedMag;
    target.StretchSpeed = StretchSpeed;
    target.GenRate = GenRate;
    // A group without an image name leaves the target's picture as it is.
    target.LoadImage(imageName);
    target.colourKeys = colourKeys;
    // Made anew rather than shared, since each group owns its behaviour and this one has to act
    // within the target's system.
    target.death = death ? PartDie::Create(death->GetTypeName(), target.system, death->group, death->percentage)
                         : nullptr;
    target.forces.clear();
    for (const std::unique_ptr<P2DForce>& force : forces)
        target.forces.push_back(force->Clone());
    // Built afresh instead of copied, because the target's system may have another tint. It has to
    // come after the colour keys.
    target.BuildColourRamp();
    // Gives the target as many slots, all empty, so any particles it had are gone.
    target.SetCapacity(capacity);
}

void Part2DGroup::LoadImage(const std::string& picture)
{
    if (picture.empty())
        return;
    // The name is kept whatever comes of the load, so Write puts out the same name again.
    imageName = picture;
    sprite.Load(picture);
    // Set after Load so that the picture is drawn whole, whatever rectangle the sprite held
    // before.
    sprite.uvMin = math::Vec2(0.0f, 0.0f);
    sprite.uvMax = math::Vec2(1.0f, 1.0f);
}

} // namespace part2d
