/*
 * Wraps one particle system and one emitter as a cutscene entry that can be loaded, saved, ticked,
 * drawn and edited. Clear builds the pair and points the emitter at the system; the constructor
 * calls it, so the other methods start with both in place. Read lets the system take its tables
 * and then fills the emitter from its own, and Write puts them out in the same order. An open
 * editor takes over ticking, drawing and input until ToggleEditor closes it.
 */
#include "engine/cutscene/effects/vfx_p2d.h"

#include <limits>

#include "engine/cutscene/entry_editor.h"
#include "engine/part2d/part2d_emitter.h"
#include "engine/part2d/part2d_system.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/data_bounds.h"
#include "engine/util/string_utils.h"
#include "platform/luaplus/lua_state.h"

namespace cutscene {

namespace {

using part2d::Part2DEmitter;

// Rectangle corners further out than this many screens emit nowhere useful.
constexpr float kMaxOffset = 100.0f;

VFXEntry* CreateP2D() { return new VFXP2D; }

math::Vec2 BoundedCorner(const util::DataRow& where, const std::string& field, const math::Vec2& value)
{
    // The coordinates are bounded one at a time, so a bad x is reported and replaced without
    // touching y.
    return math::Vec2(util::BoundDataFloat(where, field, value.x, -kMaxOffset, kMaxOffset, 0.0f),
                      util::BoundDataFloat(where, field, value.y, -kMaxOffset, kMaxOffset, 0.0f));
}

} // namespace

void VFXP2D::Register(VFXEntryFactory& factory) { factory.Register(kKind, &CreateP2D); }

const char* VFXP2D::TypeName(int32_t type)
{
    // These strings are both the file format and the on-screen text: changing one here makes files
    // that use the old spelling load as kOther.
    switch (type) {
    case Part2DEmitter::kFollow: return "follow";
    case Part2DEmitter::kBurst: return "burst";
    case Part2DEmitter::kContinuous: return "continuous";
    default: return "unknown";
    }
}

int32_t VFXP2D::TypeOfName(const std::string& name)
{
    // Comparing against TypeName keeps the spellings in one place, so "BURST" gives kBurst.
    // "unknown" matches none of the three and comes back as kOther, which is how such a type
    // survives a save and a load.
    for (int32_t type : {Part2DEmitter::kFollow, Part2DEmitter::kBurst, Part2DEmitter::kContinuous})
        if (util::EqualsNoCase(name, TypeName(type)))
            return type;
    return Part2DEmitter::kOther;
}

VFXP2D::VFXP2D() { Clear(); }

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs the full definitions.
VFXP2D::~VFXP2D() = default;

bool VFXP2D::Clear()
{
    // The emitter holds a raw pointer to the system, so it goes before the system is replaced. The
    // editor was created on this entry and goes first of all.
    editor_.reset();
    emitter_.reset();
    system_ = std::make_unique<part2d::Part2DSystem>();
    emitter_ = std::make_unique<Part2DEmitter>();
    emitter_->mode = Part2DEmitter::kContinuous;
    emitter_->interval = kNewPeriod;
    emitter_->system = system_.get();
    return true;
}

void VFXP2D::Tick(float dt, bool /*force*/)
{
    if (editor_) {
        editor_->Tick(dt);
        return;
    }
    if (!system_)
        return;
    // The system is updated before the emitter, so the emitter works on groups that have already
    // moved on by this tick's dt.
    system_->Update(dt);
    if (!emitter_)
        return;
    emitter_->Update(dt);
    FontManager::Get().Printf(math::Vec2(0.7f, 0.05f), "E: Emitter type %s", TypeName(emitter_->mode));
}

void VFXP2D::Render(const math::Vec2& position, float scale)
{
    // Stored whichever branch draws, so the last placement is known with an editor open too.
    renderPosition = position;
    renderScale = scale;
    if (editor_)
        editor_->Render(position, scale);
    else if (system_)
        system_->Render(position, scale);
}

bool VFXP2D::Write(script::WriteLua& writer)
{
    if (!system_)
        return false;
    system_->Write(writer);
    if (emitter_) {
        writer.BeginTable(kEmitterTable);
        writer.WriteString("Type", TypeName(emitter_->mode));
        writer.WriteFloat("GenTimeLim", emitter_->interval);
        writer.WriteVec2("GenMin", emitter_->GenMin);
        writer.WriteVec2("GenMax", emitter_->GenMax);
        writer.EndTable(false);
    }
    // Checked once at the end, which covers the system's tables as well as the emitter's.
    return !writer.Failed();
}

bool VFXP2D::Read(luaplus::State& state)
{
    if (!system_ || !emitter_)
        return false;
    // A file of no group leaves an empty system, which emits nothing.
    system_->Read(state);
    // Without this table the emitter keeps the settings it had, which after Clear are continuous
    // and kNewPeriod; the read still succeeds.
    const luaplus::Value table = script::GetGlobal(&state, kEmitterTable);
    if (table.IsTable())
        ReadEmitter(table);
    return true;
}

void VFXP2D::ReadEmitter(const luaplus::Value& table)
{
    const std::string row = kEmitterTable;
    const util::DataRow where{fileName, row};
    // A missing Type and a wrong one differ: missing falls back to "continuous", while a
    // misspelled name becomes kOther.
    emitter_->mode = TypeOfName(script::GetString(table, "Type", TypeName(Part2DEmitter::kContinuous)));
    // Any finite period is safe: the emitter stops after a pool's worth of
    // emissions per tick, and one below 0 emits nothing.
    emitter_->interval = util::BoundDataFloat(where, "GenTimeLim", script::GetFloat(table, "GenTimeLim", kFilePeriod),
                                              util::kNoLowerBound, std::numeric_limits<float>::max(), kFilePeriod);
    emitter_->GenMin = BoundedCorner(where, "GenMin", script::GetVec2(table, "GenMin", math::Vec2(0.0f, 0.0f)));
    emitter_->GenMax = BoundedCorner(where, "GenMax", script::GetVec2(table, "GenMax", math::Vec2(0.0f, 0.0f)));
}

void VFXP2D::CycleEmitterType()
{
    if (!emitter_)
        return;
    // A period loaded from a file is lost on the way round: continuous at 5 s becomes follow at 5
    // s, then burst at 2 s, then continuous at 0.01 s.
    switch (emitter_->mode) {
    case Part2DEmitter::kFollow:
        emitter_->mode = Part2DEmitter::kBurst;
        emitter_->interval = kFilePeriod;
        break;
    case Part2DEmitter::kBurst:
        emitter_->mode = Part2DEmitter::kContinuous;
        emitter_->interval = kNewPeriod;
        break;
    case Part2DEmitter::kContinuous: emitter_->mode = Part2DEmitter::kFollow; break;
    default: break;
    }
}

void VFXP2D::OnMouseDown(int32_t button, const math::Vec2& position)
{
    if (editor_)
        editor_->OnMouseDown(button, position);
}

void VFXP2D::OnMouseUp(int32_t button, const math::Vec2& position)
{
    if (editor_)
        editor_->OnMouseUp(button, position);
}

void VFXP2D::OnClick(int32_t button, const math::Vec2& position)
{
    if (editor_)
        editor_->OnClick(button, position);
}

void VFXP2D::OnMouseMove(const math::Vec2& position, const math::Vec2& delta)
{
    if (editor_)
        editor_->OnMouseMove(position, delta);
}

void VFXP2D::OnWheel(int32_t delta)
{
    if (editor_)
        editor_->OnWheel(delta);
}

void VFXP2D::OnKeyDown(int32_t key)
{
    // The editor gets every key first, so the type cannot be stepped while one is open.
    if (editor_)
        editor_->OnKeyDown(key);
    else if (key == kCycleKey)
        CycleEmitterType();
}

void VFXP2D::OnKeyHeld(int32_t key)
{
    if (editor_)
        editor_->OnKeyHeld(key);
}

void VFXP2D::ToggleEditor()
{
    if (editor_)
        editor_.reset();
    else
        editor_ = EntryEditorMaker::Current().Create(*this);
}

} // namespace cutscene
