/*
 * Runs a cutscene entry made of particle groups: it passes the clock, drawing, file access and
 * input on to the groups and, while one is open, to the editor. Read builds the groups from a Lua
 * table and puts them at frame 0; after that Tick moves first their timelines and then their
 * particles, and Render draws them and works out the entry's length. The entry's time is kept
 * apart from each group's frame: GoToFrame moves only the frames, SetTime and Rewind both.
 */
#include "engine/cutscene/effects/particle_cutscene.h"

#include <algorithm>

#include "engine/cutscene/entry_editor.h"
#include "engine/cutscene/file_key_budget.h"
#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/data_bounds.h"
#include "platform/luaplus/lua_state.h"

namespace cutscene {

namespace {

constexpr const char* kTable = "ParticleCutscene";
constexpr int32_t kKeyL = 76;
constexpr int32_t kKeyP = 80;
constexpr int32_t kKeyR = 82;

VFXEntry* CreateParticleSystem() { return new ParticleSystem; }

} // namespace

void ParticleSystem::Register(VFXEntryFactory& factory) { factory.Register(kKind, &CreateParticleSystem); }

ParticleSystem::ParticleSystem() = default;

// Defined here because the header only forward-declares EntryEditor, and std::unique_ptr needs the
// complete type to delete it.
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::Clear()
{
    groups_.clear();
    if (editor_)
        editor_->OnEntryCleared();
    time = 0.0f;
    looping = 1;
    // A loaded cutscene plays: the room items that show entries tick them
    // unforced, so a paused one would never reach its keys.
    paused = 0;
    return true;
}

void ParticleSystem::Tick(float dt, bool force)
{
    // The timelines go first so that a particle born in this tick's Update takes the values of the
    // frame just reached. With the editor open or the pause on, only force gets in here, so time
    // stands still too.
    if (force || (!editor_ && !paused)) {
        time += dt;
        for (const auto& group : groups_)
            group->Advance(dt);
    }
    for (const auto& group : groups_)
        group->Update(dt);
    if (editor_)
        editor_->Tick(dt);
}

void ParticleSystem::Render(const math::Vec2& position, float scale)
{
    renderPosition = position;
    renderScale = scale;
    for (const auto& group : groups_)
        group->Render(position, scale);
    if (editor_)
        editor_->Render(position, scale);
    // Taken anew on each draw from the longest timeline, so edited keys show up in the length:
    // last frames of 40 and 120 give 120, no groups give 0.
    int32_t last = 0;
    for (const auto& group : groups_)
        last = std::max(last, group->GetTimeline().GetLastFrame());
    frameCount = last;
}

void ParticleSystem::RenderDebug(const math::Vec2& position, float scale)
{
    for (const auto& group : groups_)
        group->RenderDebug(position, scale, 1);
}

bool ParticleSystem::Write(script::WriteLua& writer)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    writer.BeginTable(kTable);
    writer.BeginTable("Settings");
    writer.WriteLine(std::string("Looping = ") + (looping ? "true" : "false") + ",");
    writer.WriteUInt("NativeWidth", screen.width);
    writer.WriteUInt("NativeHeight", screen.height);
    writer.EndTable(true);
    // Written at the screen's own size, the keys keep their values.
    const TimelineFile file(fileName, static_cast<float>(screen.width), static_cast<float>(screen.height));
    writer.BeginTable("Particles");
    for (const auto& group : groups_)
        group->Write(writer, file);
    writer.EndTable(true);
    writer.EndTable(false);
    return !writer.Failed();
}

bool ParticleSystem::Read(luaplus::State& state)
{
    const luaplus::Value table = script::GetGlobal(&state, kTable);
    if (!table.IsTable())
        return false;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const luaplus::Value settings = script::GetField(table, "Settings");
    looping = script::GetBool(settings, "Looping", false) ? 1 : 0;
    loadedLooping = looping;
    // The file has no say in canSkip: its value at load is kept so that ResetState can bring it
    // back.
    loadedCanSkip = canSkip;
    nativeWidth = script::GetInt(settings, "NativeWidth", static_cast<int32_t>(screen.width));
    nativeHeight = script::GetInt(settings, "NativeHeight", static_cast<int32_t>(screen.height));
    TimelineFile file(fileName, static_cast<float>(nativeWidth), static_cast<float>(nativeHeight));
    // One budget serves all groups of the file. It lives on the stack, so file.keys holds only for
    // the length of this call.
    FileKeyBudget keys(fileName);
    file.keys = &keys;

    const luaplus::Value particles = script::GetField(table, "Particles");
    const int32_t count = particles.IsTable() ? particles.Count() : 0;
    if (count > kMaxGroups) {
        const std::string row = kTable;
        util::ReportDataValue({fileName, row}, "Particles", std::to_string(count), std::to_string(kMaxGroups));
    }
    // Lua arrays count from 1. With 40 entries the first 32 are read; an entry that is no table is
    // skipped but still uses up its number, so the row in log lines matches the file.
    for (int32_t i = 1; i <= count && i <= kMaxGroups; ++i) {
        const luaplus::Value entry = particles.Entry(i);
        if (!entry.IsTable())
            continue;
        auto group = std::make_unique<ParticleCutsceneGroup>(this);
        if (group->Read(entry, file, "Particles[" + std::to_string(i) + "]"))
            groups_.push_back(std::move(group));
    }
    // The first frame's keys stand before the first tick emits anything.
    for (const auto& group : groups_)
        group->Restart(0);
    if (editor_)
        editor_->OnEntryLoaded();
    return true;
}

void ParticleSystem::OnMouseDown(int32_t button, const math::Vec2& point)
{
    if (editor_)
        editor_->OnMouseDown(button, point);
}

void ParticleSystem::OnMouseUp(int32_t button, const math::Vec2& point)
{
    if (editor_)
        editor_->OnMouseUp(button, point);
}

void ParticleSystem::OnClick(int32_t button, const math::Vec2& point)
{
    if (editor_)
        editor_->OnClick(button, point);
}

void ParticleSystem::OnMouseMove(const math::Vec2& point, const math::Vec2& delta)
{
    if (editor_)
        editor_->OnMouseMove(point, delta);
}

void ParticleSystem::OnWheel(int32_t delta)
{
    if (editor_)
        editor_->OnWheel(delta);
}

void ParticleSystem::OnKeyDown(int32_t key)
{
    if (editor_) {
        editor_->OnKeyDown(key);
        return;
    }
    if (key == kKeyL)
        looping = looping ? 0 : 1;
    else if (key == kKeyP)
        paused = paused ? 0 : 1;
    else if (key == kKeyR)
        SetTime(0.0f);
}

void ParticleSystem::OnKeyHeld(int32_t key)
{
    if (editor_)
        editor_->OnKeyHeld(key);
}

void ParticleSystem::SetTime(float seconds)
{
    time = seconds;
    // Restart also drops the groups' gathered part of a frame, so they all count on from the same
    // point. Particles already in flight stay.
    const int32_t frame = FrameOfTime(seconds);
    for (const auto& group : groups_)
        group->Restart(frame);
}

void ParticleSystem::ToggleEditor()
{
    if (editor_) {
        editor_.reset();
        time = 0.0f;
    } else {
        editor_ = EntryEditorMaker::Current().Create(*this);
    }
}

void ParticleSystem::ResetState()
{
    speed = 1.0f;
    looping = loadedLooping;
    canSkip = loadedCanSkip;
    skipRequested = 0;
    prepared = 0;
}

void ParticleSystem::Rewind()
{
    time = 0.0f;
    for (const auto& group : groups_)
        group->ApplyFrame(0);
}

void ParticleSystem::GoToFrame(int32_t frame)
{
    for (const auto& group : groups_)
        group->ApplyFrame(frame);
}

ParticleCutsceneGroup* ParticleSystem::FindGroupAt(const math::Vec2& point) const
{
    // Groups are tried in list order, so where sources overlap the earlier one wins; a group
    // without a source can't be hit.
    for (const auto& group : groups_)
        if (group->GetSource() && group->GetSource()->Contains(point))
            return group.get();
    return nullptr;
}

ParticleCutsceneGroup* ParticleSystem::AddGroup(std::unique_ptr<ParticleCutsceneGroup> group)
{
    // The group must not be null, since the loops here follow each pointer unchecked. The pointer
    // handed back survives later growth of the list, as the vector moves only the unique_ptrs.
    groups_.push_back(std::move(group));
    return groups_.back().get();
}

void ParticleSystem::RemoveGroup(ParticleCutsceneGroup* group)
{
    // Destroys the group, so the caller's pointer dangles afterwards. The others keep their order,
    // and a pointer not in the list removes nothing.
    groups_.erase(std::remove_if(groups_.begin(), groups_.end(), [group](const auto& g) { return g.get() == group; }),
                  groups_.end());
}

} // namespace cutscene
