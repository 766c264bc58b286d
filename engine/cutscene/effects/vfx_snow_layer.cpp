/*
 * Presents a snow effect as a cutscene entry, with its flake layers, intensity and wind stored in
 * one script table. Read bounds what the file gives before handing it to the effect, and Write
 * turns the effect's current state back into the same table. Unlike an entry that hands itself
 * over to its editor, this one keeps the snow updating and drawing while an editor is open, with
 * the editor running after it. Mouse and key input matters only to that editor and is dropped
 * without one.
 */
#include "engine/cutscene/effects/vfx_snow_layer.h"

#include <cmath>

#include "engine/cutscene/entry_editor.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/data_bounds.h"
#include "engine/vfx/cyclic/snow.h"
#include "platform/luaplus/lua_state.h"

namespace cutscene {

namespace {

constexpr const char* kTable = "SnowVFX";
// Wind beyond this blows every flake off the screen in a frame.
constexpr float kMaxWind = 100.0f;

VFXEntry* CreateSnowLayer() { return new VFXSnowLayer; }

// A finite value, else the fallback with a log line.
float Finite(const util::DataRow& where, const std::string& field, float value, float fallback)
{
    // Rejects NaN and both infinities; any other value passes, however large. A Distance of { NaN,
    // 2 } therefore becomes (0.5, 2) in Read.
    if (std::isfinite(value))
        return value;
    util::ReportDataValue(where, field, util::DataFloatText(value), util::DataFloatText(fallback));
    return fallback;
}

} // namespace

void VFXSnowLayer::Register(VFXEntryFactory& factory) { factory.Register(kKind, &CreateSnowLayer); }

VFXSnowLayer::VFXSnowLayer() : snow_(std::make_unique<vfx::VFXSnow>()) {}

VFXSnowLayer::~VFXSnowLayer() = default;

bool VFXSnowLayer::Clear()
{
    // The new effect is in place before the editor is told, so an editor that looks at the entry
    // in that call finds the fresh one. The editor itself stays open.
    snow_ = std::make_unique<vfx::VFXSnow>();
    if (editor_)
        editor_->OnEntryCleared();
    return true;
}

void VFXSnowLayer::Tick(float dt, bool /*force*/)
{
    snow_->Update(dt);
    if (editor_)
        editor_->Tick(dt);
}

void VFXSnowLayer::Render(const math::Vec2& position, float scale)
{
    renderPosition = position;
    renderScale = scale;
    // Snow first, so that the editor draws on top of it.
    snow_->Render(position, scale);
    if (editor_)
        editor_->Render(position, scale);
}

bool VFXSnowLayer::Write(script::WriteLua& writer)
{
    if (!snow_)
        return false;
    const vfx::VFXSnowWind& wind = snow_->wind;
    writer.BeginTable(kTable);
    writer.WriteFloat("Speed", snow_->intensity);
    // Written as a raw line, so it has to bring its own comma to separate it from the next field.
    writer.WriteLine(std::string("PreInit = ") + (snow_->startOnAdd ? "true" : "false") + ",");
    // Direction and strength are saved as one vector, the form Read passes to SetWind: direction
    // (1, 0) at strength 0.5 is written as (0.5, 0).
    writer.WriteVec2("WindDir", wind.baseDirection * wind.strength);
    writer.WriteFloat("WindRand", wind.spread);
    writer.WriteFloat("WindBaseForce", wind.calmStrength);
    writer.BeginTable("Layers");
    for (const auto& layer : snow_->layers) {
        // Layers are unnamed list items, which is why Read fetches them by index.
        writer.BeginTable("");
        // The flake count is taken from the particles the layer really holds, so a count cut to
        // kMaxFlakes on loading is saved as the cut one.
        writer.WriteInt("Max", static_cast<int32_t>(layer->Particles().size()));
        writer.WriteString("Texture", layer->textureName);
        writer.WriteVec2("Distance", layer->sizeRange);
        writer.EndTable(true);
    }
    writer.EndTable(true);
    writer.EndTable(false);
    return !writer.Failed();
}

bool VFXSnowLayer::Read(luaplus::State& state)
{
    const luaplus::Value table = script::GetGlobal(&state, kTable);
    const luaplus::Value layers = script::GetField(table, "Layers");
    // Without a Layers table nothing else is read either: speed and wind keep their present
    // values, and the entry still counts as loaded.
    if (!table.IsTable() || !layers.IsTable())
        return true;
    const std::string tableRow = kTable;
    const util::DataRow top{fileName, tableRow};
    snow_->startOnAdd = script::GetBool(table, "PreInit", true);
    const int32_t count = layers.Count();
    // Only logged here; the loop condition below is what drops the surplus layers.
    if (count > kMaxLayers)
        util::ReportDataValue(top, "Layers", std::to_string(count), std::to_string(kMaxLayers));
    // Lua lists start at 1. An entry that is not a table is skipped but still uses up its index,
    // so it counts towards kMaxLayers.
    for (int32_t i = 1; i <= count && i <= kMaxLayers; ++i) {
        const luaplus::Value layer = layers.Entry(i);
        if (!layer.IsTable())
            continue;
        // Names the layer in log lines, for example "Layers[3]", with the same 1-based index as
        // the file.
        const std::string row = "Layers[" + std::to_string(i) + "]";
        const util::DataRow where{fileName, row};
        int32_t flakes = script::GetInt(layer, "Max", 100);
        if (flakes > kMaxFlakes) {
            util::ReportDataValue(where, "Max", std::to_string(flakes), std::to_string(kMaxFlakes));
            flakes = kMaxFlakes;
        }
        const math::Vec2 read = script::GetVec2(layer, "Distance", math::Vec2(0.5f, 1.0f));
        const math::Vec2 distance(Finite(where, "Distance", read.x, 0.5f), Finite(where, "Distance", read.y, 1.0f));
        // Layers are added to the effect and nothing here removes earlier ones, so reading a
        // second file into the same entry needs a Clear first.
        snow_->AddLayer(script::GetString(layer, "Texture", ""), flakes, distance);
    }
    snow_->SetIntensity(Finite(top, "Speed", script::GetFloat(table, "Speed", 1.0f), 1.0f));
    const math::Vec2 wind = script::GetVec2(table, "WindDir", math::Vec2(0.0f, 0.0f));
    // Each component is bounded by itself, so an unusable x does not discard y.
    snow_->SetWind(math::Vec2(util::BoundDataFloat(top, "WindDir", wind.x, -kMaxWind, kMaxWind, 0.0f),
                              util::BoundDataFloat(top, "WindDir", wind.y, -kMaxWind, kMaxWind, 0.0f)));
    snow_->wind.spread = util::BoundDataFloat(top, "WindRand", script::GetFloat(table, "WindRand", 0.0f), 0.0f,
                                              1.0f, 0.0f);
    snow_->wind.gust.remaining = -1.0f;
    return true;
}

void VFXSnowLayer::OnMouseDown(int32_t button, const math::Vec2& position)
{
    if (editor_)
        editor_->OnMouseDown(button, position);
}

void VFXSnowLayer::OnMouseUp(int32_t button, const math::Vec2& position)
{
    if (editor_)
        editor_->OnMouseUp(button, position);
}

void VFXSnowLayer::OnClick(int32_t button, const math::Vec2& position)
{
    if (editor_)
        editor_->OnClick(button, position);
}

void VFXSnowLayer::OnMouseMove(const math::Vec2& position, const math::Vec2& delta)
{
    if (editor_)
        editor_->OnMouseMove(position, delta);
}

void VFXSnowLayer::OnWheel(int32_t delta)
{
    if (editor_)
        editor_->OnWheel(delta);
}

void VFXSnowLayer::OnKeyDown(int32_t key)
{
    if (editor_)
        editor_->OnKeyDown(key);
}

void VFXSnowLayer::OnKeyHeld(int32_t key)
{
    if (editor_)
        editor_->OnKeyHeld(key);
}

void VFXSnowLayer::ToggleEditor()
{
    // Closing destroys the editor and whatever state it holds; the next toggle makes a new one
    // from the current maker.
    if (editor_)
        editor_.reset();
    else
        editor_ = EntryEditorMaker::Current().Create(*this);
}

} // namespace cutscene
