/*
 * Runs and draws one particle system borrowed from a particle cache. SetResourceName acquires the
 * system and ReleaseSystem gives it back, so system and its cache pointer change together. Read
 * and ResetState arm the run ahead, and the next Tick with a positive step uses it up. Without a
 * system nothing is drawn or emitted.
 */
#include "engine/background/bg_partsys.h"

#include <algorithm>

#include "engine/background/bg_scene.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/movers/particle_cache.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_value.h"

namespace background {

namespace {

constexpr float kInitialSize = 0.1f;
// A minute of steps at most, whatever a file asks for.
constexpr float kMaxPrewarm = 60.0f;

} // namespace

BGPartSys::BGPartSys(BGScene* owner) : BGElement(owner)
{
    kind = kPartSys;
    // Read passes this on as the fallback for a table without Size.
    Size = math::Vec2(kInitialSize, kInitialSize);
}

BGPartSys::~BGPartSys() { ReleaseSystem(); }

void BGPartSys::ReleaseSystem()
{
    if (system)
        systemCache->Release(system);
    system = nullptr;
    systemCache = nullptr;
}

void BGPartSys::Render(const math::Vec2& view, float zoom)
{
    if (!system)
        return;
    system->SetPosition(ScreenCenter(view, zoom));
    system->Render(view, zoom);
}

void BGPartSys::Tick(float dt)
{
    if (prewarmPending && dt > 0.0f) {
        // Cleared before the loop, because the loop calls Tick itself and would otherwise start
        // the run ahead again without end.
        prewarmPending = false;
        if (StartTime > kMaxPrewarm)
            LOG_MSG(util::MSG_BADDATA, "bg_partsys")
                << "Background particle system " << PartSys << " runs ahead " << static_cast<int>(kMaxPrewarm)
                << " s, not " << StartTime;
        // A StartTime of 2 makes about 200 steps of 0.01 s, and the limit of 60 about 6000, all
        // within this one call.
        const float ahead = std::min(StartTime, kMaxPrewarm);
        for (float t = 0.0f; ahead > t; t += kPrewarmStep)
            Tick(kPrewarmStep);
    }
    if (!system)
        return;
    system->Update(dt);
    system->SetPosition(ScreenCenter(scene->GetView(), scene->GetZoom()));
    system->Generate(dt, Pos, Size, true);
    // The full size, not half: a side of 0.1 keeps the element visible up to 0.1 from its centre.
    radius = Size;
}

void BGPartSys::Read(const luaplus::Value& table)
{
    BGElement::Read(table);
    PartSys = script::GetString(table, "PartSys", "");
    StartTime = script::GetFloat(table, "StartTime", -1.0f);
    // The fallback of -1 means no run ahead.
    prewarmPending = StartTime > 0.0f;
    SetResourceName(PartSys);
}

void BGPartSys::Write(script::WriteLua& writer) const
{
    BGElement::Write(writer);
    writer.WriteString("PartSys", PartSys);
    writer.WriteFloat("StartTime", StartTime);
}

void BGPartSys::ResetState()
{
    if (system)
        system->Reset();
    // A reset system starts empty of its lead, so it runs ahead again.
    prewarmPending = StartTime > 0.0f;
}

void BGPartSys::CopyFrom(const BGElement& other)
{
    BGElement::CopyFrom(other);
    if (const auto* source = dynamic_cast<const BGPartSys*>(&other))
        PartSys = source->PartSys;
}

void BGPartSys::SetResourceName(const std::string& name)
{
    // Read passes PartSys itself as the name, which makes this a harmless self-assignment.
    PartSys = name;
    ReleaseSystem();
    if (!name.empty()) {
        // Remembered because Current may name another cache by the time the system is released.
        systemCache = &ui::ParticleCache::Current();
        system = systemCache->Acquire(name);
    }
    if (!system && !name.empty())
        LOG_MSG(util::MSG_WARNING, "bg_partsys") << "Background particle system " << name << " is not available";
}

} // namespace background
