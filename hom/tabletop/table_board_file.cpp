// The board file of a card table: Lua text with the global table TableTop
// (Width, Height, Background, Layers, Decos), written through the engine's
// Lua writer and read through the Lua state cache.
#include <algorithm>
#include <cmath>

#include "engine/script/lua_readers.h"
#include "engine/script/state_cache.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "hom/tabletop/table_base.h"
#include "hom/tabletop/table_deco.h"
#include "hom/tabletop/table_editor_link.h"
#include "platform/luaplus/lua_state.h"
#include "platform/luaplus/lua_value.h"

namespace tabletop {

namespace {

constexpr const char* kLog = "table_base";
// The same side a new TableBase starts with.
constexpr int32_t kDefaultSide = 10;

// A grid side read from a board, kept to what a grid may hold.
int32_t BoundSide(const std::string& path, const char* key, int32_t value)
{
    // 300 becomes 256 and -5 becomes 0. The board still loads; the log line names the value that
    // was replaced.
    const int32_t kept = std::clamp(value, 0, TableBase::kMaxGridSide);
    if (kept != value)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Board " << path << ": TableTop." << key << " = " << value
                                         << " is outside 0 to " << TableBase::kMaxGridSide << ", " << kept
                                         << " is used!";
    return kept;
}

// A grid side the header leaves out: the default, or as many anchors as
// the board's tiles reach, so that a hand-written board keeps every tile.
int32_t SideFromTiles(const luaplus::Value& top, const char* coordinate)
{
    // Starting from the default means tiles can only enlarge the grid: a highest X of 14 gives 15,
    // while one of 9 or less leaves 10.
    int32_t side = kDefaultSide;
    int32_t layers = 0;
    script::ForEachTable(script::GetField(top, "Layers"), [&](const luaplus::Value& layer) {
        // ReadLayers skips the layers past the limit, so their tiles must not enlarge the grid
        // either. The return leaves only this callback, which is why the counter keeps running.
        if (layers++ >= TableBase::kMaxLayers)
            return;
        script::ForEachTable(script::GetField(layer, "Tiles"), [&](const luaplus::Value& tile) {
            const int32_t at = script::GetInt(tile, coordinate, 0);
            // A coordinate of 256 or more is passed over instead of stretching the grid, so the
            // result needs no further clamp: the largest accepted, 255, gives 256.
            if (at >= side && at < TableBase::kMaxGridSide)
                side = at + 1;
        });
    });
    return side;
}

// The side the header gives, or the one the tiles need when it gives none.
int32_t ReadSide(const std::string& path, const luaplus::Value& top, const char* key, const char* coordinate)
{
    const luaplus::Value given = script::GetField(top, key);
    if (given.IsNumber())
        return BoundSide(path, key, script::ToInt(given, kDefaultSide));
    const int32_t side = SideFromTiles(top, coordinate);
    // A missing side is normal and stays silent; a value of another type is logged, and the tiles
    // decide in both cases.
    if (!given.IsNil())
        LOG_MSG(util::MSG_BADDATA, kLog) << "Board " << path << ": TableTop." << key
                                         << " is not a number, the tiles' " << side << " is used!";
    return side;
}

} // namespace

bool TableBase::LoadBoard(const std::string& path, int32_t flags)
{
    // Comes before the file is opened, so the covered parts are gone even when loading then fails.
    Clear(flags);
    script::StateCache& cache = script::StateCache::Instance();
    luaplus::State* state = cache.Load(path, false);
    if (!state) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Unable to load board from " << path << "!";
        return false;
    }
    // Set before the readers run, because their log lines name the board by it, and emptied again
    // once they are done.
    readingPath_ = path;
    const luaplus::Value top = script::GetGlobal(state, "TableTop");
    if (top.IsTable()) {
        // The header has to come first: it sets the width and height from which ReadLayers makes
        // its grids. Without kBoardHeader the layers take the table's present size.
        if (flags & kBoardHeader)
            ReadHeader(top);
        if (flags & kBoardLayers)
            ReadLayers(top);
        if (flags & kBoardDecos)
            ReadDecos(top);
        // Not tied to a flag: it runs on each load that finds TableTop.
        ReadCustom(*state);
    }
    // This and the backdrop read from the whole state, not from TableTop, so they also run for a
    // file without that table.
    if (flags & kBoardExtra)
        ReadExtra(*state);
    if ((flags & kBoardHeader) && backdrop)
        backdrop->ReadBody(*state);
    readingPath_.clear();
    // Released only after the last reader, since all of them read from this state.
    cache.Release(state);
    return true;
}

bool TableBase::SaveBoard(const std::string& path, int32_t flags)
{
    // Done before anything is written, so that whatever this changes on the board is already in
    // the file.
    if (editor_)
        editor_->DropBrush();
    script::WriteLua writer;
    writer.SetFixedFloats(true);
    if (!writer.Open(path)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to save board to " << path << "!";
        return false;
    }
    writer.BeginTable("TableTop");
    if (flags & kBoardHeader)
        WriteHeader(writer);
    if (flags & kBoardLayers)
        WriteLayers(writer);
    // An empty list is left out; ReadDecos then finds no entries and adds none.
    if ((flags & kBoardDecos) && !decos_.empty())
        WriteDecos(writer);
    // What follows stands outside TableTop, to match ReadExtra, ReadCustom and the backdrop, which
    // are given the whole state when loading.
    writer.EndTable(false);
    if (flags & kBoardExtra)
        WriteExtra(writer);
    if ((flags & kBoardHeader) && backdrop)
        backdrop->WriteBody(writer);
    WriteCustom(writer);
    // A write that failed on the way leaves no half board behind.
    if (!writer.Close()) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to save board to " << path << "!";
        return false;
    }
    script::StateCache& cache = script::StateCache::Instance();
    // A cached state still holds the text from before the save. It is reloaded after Close, when
    // the file is complete, so that the next LoadBoard sees the saved board.
    if (cache.Find(path))
        cache.Reload(path);
    return true;
}

void TableBase::ReadHeader(const luaplus::Value& table)
{
    // Columns are measured by the tiles' X and rows by their Y when the header gives no side.
    width = ReadSide(readingPath_, table, "Width", "X");
    height = ReadSide(readingPath_, table, "Height", "Y");
    // Clear keeps the background, so a board without one sets the empty name here to remove the
    // previous picture.
    SetBackground(script::GetString(table, "Background", ""));
}

void TableBase::WriteHeader(script::WriteLua& writer)
{
    writer.WriteInt("Width", width);
    writer.WriteInt("Height", height);
    writer.WriteString("Background", background.name);
}

void TableBase::ReadLayers(const luaplus::Value& table)
{
    const luaplus::Value list = script::GetField(table, "Layers");
    int32_t index = 0;
    script::ForEachTable(list, [this, &index](const luaplus::Value& entry) {
        // The index grows with every entry, so this holds once, at the 65th layer, and the message
        // is logged a single time however many follow.
        if (index == kMaxLayers)
            LOG_MSG(util::MSG_BADDATA, kLog) << "Board " << readingPath_ << ": TableTop.Layers holds more than "
                                             << kMaxLayers << " layers, the rest are left out!";
        if (index++ >= kMaxLayers)
            return;
        // The index has already moved on, so index - 1 is this layer's number, 0 for the first.
        // Numbers match positions because LoadBoard cleared the layers under the same flag.
        AppendLayer(index - 1)->Read(entry);
    });
}

void TableBase::WriteLayers(script::WriteLua& writer)
{
    writer.BeginTable("Layers");
    // Written bottom up, since a layer gets its number from its place in the list when it is read
    // back.
    for (const auto& layer : layers_)
        layer->Write(writer);
    writer.EndTable(true);
}

void TableBase::ReadDecos(const luaplus::Value& table)
{
    int32_t row = 0;
    script::ForEachTable(script::GetField(table, "Decos"), [this, &row](const luaplus::Value& entry) {
        // Counts from 1, as Lua lists do, so the log lines point at the entry in the file.
        ++row;
        auto* deco = new TableDeco();
        deco->SetImage(script::GetString(entry, "Image", ""));
        deco->position = script::GetVec2(entry, "Pos", {0.0f, 0.0f});
        // Only NaN and infinities are replaced; a finite point outside the screen is kept.
        if (!std::isfinite(deco->position.x) || !std::isfinite(deco->position.y)) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Board " << readingPath_ << ": deco " << row << " has Pos ("
                                             << deco->position.x << ", " << deco->position.y
                                             << "), which is not a point of the screen; (0, 0) is used!";
            deco->position = {0.0f, 0.0f};
        }
        deco->layer = script::GetInt(entry, "Layer", TableDeco::kDefaultLayer);
        const int32_t rotation = script::GetInt(entry, "Rotation", 0);
        // The message names the lowest two bits: 5 gives 1 and -1 gives 3. SetRotation receives
        // the number as read, so it has to reduce it in the same way.
        if (rotation < 0 || rotation > 3)
            LOG_MSG(util::MSG_BADDATA, kLog) << "Board " << readingPath_ << ": deco " << row << " has Rotation "
                                             << rotation << ", which is not 0 to 3; " << (rotation & 3)
                                             << " is used!";
        deco->SetRotation(rotation);
        // Comes last because AddDeco sorts by the layer set above; from here on the table owns the
        // deco.
        AddDeco(deco);
    });
}

void TableBase::WriteDecos(script::WriteLua& writer)
{
    writer.BeginTable("Decos");
    // List order is ascending by layer, and AddDeco sorts stably, so decos sharing a layer keep
    // their drawing order through a save and a load.
    for (const TableDeco* deco : decos_) {
        writer.BeginTable("");
        writer.WriteVec2("Pos", deco->position);
        writer.WriteString("Image", deco->image);
        writer.WriteInt("Layer", deco->layer);
        writer.WriteInt("Rotation", deco->GetRotation());
        writer.EndTable(true);
    }
    writer.EndTable(true);
}

} // namespace tabletop
