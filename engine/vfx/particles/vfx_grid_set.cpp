/*
 * Runs a list of particle paths as one effect and keeps them in a Lua file. Update takes each path
 * through its delay and then its travel, emitting on the way, while Render only draws the state
 * Update left. The sign of a counter's remaining time is the shared signal: below zero it has run
 * out, and UpdateGrid, StopAll and IsFinished all rely on that.
 */
#include "engine/vfx/particles/vfx_grid_set.h"

#include <algorithm>
#include <limits>

#include "engine/math/random.h"
#include "engine/math/screen_metrics.h"
#include "engine/part2d/part2d_system.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/script/write_lua.h"
#include "engine/util/data_bounds.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_state.h"

namespace vfx {

namespace {

constexpr const char* kLog = "vfx_partgrid";
// Points a grid generates at in one frame at most: past the particles'
// pools, more only lengthen the frame.
constexpr int32_t kMaxSpawnPoints = 1000;

} // namespace

VFXGridSet::~VFXGridSet()
{
    Clear();
}

bool VFXGridSet::Clear()
{
    grids_.clear();
    return true;
}

VFXPartGrid* VFXGridSet::AddGrid(std::unique_ptr<VFXPartGrid> grid)
{
    // The list holds pointers, so the returned address stays valid while the list grows, until the
    // path is taken out or the set is cleared.
    grids_.push_back(std::move(grid));
    return grids_.back().get();
}

std::unique_ptr<VFXPartGrid> VFXGridSet::TakeGrid(size_t index)
{
    if (index >= grids_.size())
        return nullptr;
    std::unique_ptr<VFXPartGrid> taken = std::move(grids_[index]);
    // The slot is null after the move and must go at once, because the loops over the list
    // dereference every entry unchecked.
    grids_.erase(grids_.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

bool VFXGridSet::Load(const std::string& path)
{
    Clear();
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, path)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "\t Error loading Grid " << path;
        return false;
    }
    const luaplus::Value data = script::GetGlobal(state.get(), "SFXGridData");
    // Without this table Looping and SpawnContinuousC keep their earlier values, as Clear does not
    // reset them. With the table, a missing field means no looping and -1.
    if (data.IsTable()) {
        Looping = script::ToBool(script::GetField(data, "Looping"), false);
        // The lower bound is left open because UpdateGrid treats every value of 0 or less alike.
        SpawnContinuousC = util::BoundDataInt(util::DataRow{path, "SFXGridData"}, "SpawnContinuousC",
                                              script::GetInt(data, "SpawnContinuousC", -1),
                                              std::numeric_limits<int32_t>::min(), kMaxSpawnPoints);
    }
    script::ForEachTable(script::GetGlobal(state.get(), "SFXGrid"), [this](const luaplus::Value& entry) {
        AddGrid(std::make_unique<VFXPartGrid>())->Load(entry);
    });
    return true;
}

bool VFXGridSet::Save(const std::string& path)
{
    script::WriteLua writer;
    writer.SetFixedFloats(true);
    if (!writer.Open(path)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to open file!";
        return false;
    }
    Write(writer);
    return writer.Close();
}

void VFXGridSet::Write(script::WriteLua& writer) const
{
    writer.BeginTable("SFXGridData");
    writer.WriteInt("Looping", Looping ? 1 : 0);
    writer.WriteInt("SpawnContinuousC", SpawnContinuousC);
    writer.EndTable(false);
    writer.BeginTable("SFXGrid");
    for (const std::unique_ptr<VFXPartGrid>& grid : grids_)
        if (!grid->lines.empty())
            grid->Write(writer);
    writer.EndTable(false);
}

void VFXGridSet::RestartAll()
{
    for (const std::unique_ptr<VFXPartGrid>& grid : grids_) {
        grid->travel.Restart();
        grid->delay.Restart();
    }
}

void VFXGridSet::StopAll()
{
    // A looping set takes the negative value for an ended travel and starts the path over, so the
    // stop lasts only with Looping off.
    for (const std::unique_ptr<VFXPartGrid>& grid : grids_)
        grid->travel.remaining = -1.0f;
}

// Looks at the travel alone: a path still waiting its delay has travel left and counts as running.
// Particles still alive do not hold the set back.
bool VFXGridSet::IsFinished() const
{
    for (const std::unique_ptr<VFXPartGrid>& grid : grids_)
        if (grid->travel.remaining >= 0.0f)
            return false;
    return true;
}

void VFXGridSet::Update(float dt)
{
    for (const std::unique_ptr<VFXPartGrid>& grid : grids_)
        UpdateGrid(*grid, dt);
}

void VFXGridSet::UpdateGrid(VFXPartGrid& grid, float dt)
{
    grid.delay.Advance(dt);
    // During the delay the path's particles are not updated either, though Render still draws
    // them.
    if (grid.delay.remaining >= 0.0f)
        return;
    // Comes before the travel check, so particles already emitted live on after the travel has
    // ended.
    if (grid.particles)
        grid.particles->Update(dt);
    grid.travel.Advance(dt);
    // Checked after the advance, so the frame that ends the travel emits nothing.
    if (grid.travel.remaining >= 0.0f && grid.particles) {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        const math::Vec2 extent(VFXPartGrid::kEmitPixels * screen.invWidth,
                                VFXPartGrid::kEmitPixels * screen.invHeight);
        if (SpawnContinuousC <= 0) {
            grid.particles->Generate(dt, grid.PointAt(grid.TravelProgress()), extent, true);
        } else {
            math::Random& random = math::Random::Instance();
            // The cap is applied again because SpawnContinuousC is a public field and need not
            // have come through Load. The loop includes its bound: a value of 3 gives four points.
            for (int32_t i = 0; i <= std::min(SpawnContinuousC, kMaxSpawnPoints); ++i)
                grid.particles->Generate(dt, grid.PointAt(random.NextFloat()), extent, true);
        }
    }
    if (grid.travel.remaining < 0.0f && Looping) {
        grid.travel.Restart();
        grid.delay.Restart();
    }
}

void VFXGridSet::Render(const math::Vec2& view, float scale)
{
    for (const std::unique_ptr<VFXPartGrid>& grid : grids_) {
        if (grid->particles)
            grid->particles->Render(view, scale);
        ui::UISprite& sprite = grid->sprite;
        if (!sprite.HasImage())
            continue;
        const math::Vec2 head = grid->PointAt(grid->TravelProgress());
        // The size is scaled only for this draw and put back afterwards; otherwise a scale of 2
        // would double the sprite every frame. The position needs no such care, being computed
        // anew each time.
        const math::Vec2 kept = sprite.size;
        sprite.size = kept * scale;
        // Half the scaled size is taken off so that the sprite's centre sits on the head.
        sprite.pos = (head - view) * scale - sprite.size * 0.5f;
        sprite.Render();
        sprite.size = kept;
    }
}

void VFXGridSet::RenderDebugInfo(const math::Vec2& view, float scale)
{
    for (const std::unique_ptr<VFXPartGrid>& grid : grids_)
        grid->DrawDebug(view, scale);
    FontManager::Get().Printf(math::Vec2(0.0f, 0.04f), "Continuous : %i\nLoop : %i", SpawnContinuousC,
                              Looping ? 1 : 0);
}

} // namespace vfx
