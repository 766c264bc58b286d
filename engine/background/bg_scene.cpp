// The scene's file: reading and writing the BGScene table, emptying the
// contents, and the conversions of positions written for another screen.
#include "engine/background/bg_scene.h"

#include <algorithm>

#include "engine/background/bg_editor.h"
#include "engine/background/bg_element.h"
#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "platform/luaplus/lua_state.h"
#include "platform/luaplus/lua_value.h"

namespace background {

namespace {

constexpr const char* kLog = "bg_scene";
constexpr const char* kTable = "BGScene";
constexpr float kTilePixels = 512.0f;

math::Vec2 g_referenceSize{1024.0f, 768.0f};

math::Vec2 ScreenSize()
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    return math::Vec2(static_cast<float>(screen.width), static_cast<float>(screen.height));
}

} // namespace

math::Vec2 GetReferenceSize() { return g_referenceSize; }

void SetReferenceSize(const math::Vec2& size) { g_referenceSize = size; }

BGScene::BGScene() : freeScrolling(TouchScrolling)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // A tile of 512 pixels in screen fractions, 0.5 on a screen 1024 wide; it holds until a file
    // gives its own TileSize.
    TileSize = math::Vec2(kTilePixels * screen.invWidth, kTilePixels * screen.invHeight);
    // The reference is shared by all scenes. From here ToCurrentScreen leaves positions unchanged
    // until the reference or the screen size is set anew.
    SetReferenceSize(ScreenSize());
}

BGScene::~BGScene() { ClearContents(); }

bool BGScene::Load(const std::string& path)
{
    // Set before reading, because the message about an element of unknown kind names this path.
    filePath = path;
    // The Lua state ends with this call, so whatever the scene keeps must be copied out of the
    // tables while reading.
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, path)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to load Background " << path << "!";
        return false;
    }
    if (!LoadFromState(*state, true)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Background file " << path << " has no " << kTable << " table!";
        return false;
    }
    return true;
}

bool BGScene::LoadFromState(luaplus::State& state, bool withTiles)
{
    const luaplus::Value root = script::GetGlobal(&state, kTable);
    // Checked before ReadBody, which empties the scene first: without a table the present contents
    // survive.
    if (!root.IsTable())
        return false;
    ReadBody(root, withTiles);
    return true;
}

void BGScene::ReadBody(const luaplus::Value& table, bool withTiles)
{
    ClearContents();
    if (!table.IsTable())
        return;
    const luaplus::Value info = script::GetField(table, "Info");
    if (info.IsTable()) {
        BackgroundImg = script::GetString(info, "BackgroundImg", "");
        Min = script::GetVec2(info, "Min", {0.0f, 0.0f});
        Max = script::GetVec2(info, "Max", {1.0f, 1.0f});
        // Has to be known before ReadTiles, which hands it to Resize.
        TileSize = script::GetVec2(info, "TileSize", TileSize);
        // Kept in locals: when either is not positive, or tiles are not wanted, Width and Height
        // and the present grid stay as they are.
        const int32_t w = script::GetInt(info, "Width", Width);
        const int32_t h = script::GetInt(info, "Height", Height);
        // Must be read before the elements, since BGElement::Read scales by these two. When absent
        // they are 0, which also clears the values of a file read earlier.
        OrigWidth = script::GetInt(info, "OrigWidth", 0);
        OrigHeight = script::GetInt(info, "OrigHeight", 0);
        if (w > 0 && h > 0 && withTiles)
            ReadTiles(script::GetField(table, "BackgroundTiles"), w, h);
    }
    // After the tile list, so a named image wins: SetSingleImage replaces the grid just read by a
    // single tile.
    if (withTiles && !BackgroundImg.empty())
        SetSingleImage(BackgroundImg);
    ReadPaths(script::GetField(table, "Paths"));
    script::ForEachTable(script::GetField(table, "Background"), [this](const luaplus::Value& entry) {
        if (std::unique_ptr<BGElement> element = CreateElementFromLua(this, entry))
            AddElement(std::move(element));
    });
    ReadWaypoints(script::GetField(table, "Waypoints"));
}

void BGScene::ReadTiles(const luaplus::Value& list, int32_t w, int32_t h)
{
    // With offsets of 0 the old tiles keep their cells, and the entries below overwrite theirs by
    // force.
    Resize(w, h, TileSize, 0, 0);
    if (!list.IsTable())
        return;
    // Entries without a cell fill the grid row by row, in list order.
    const int32_t count = list.Count();
    // Lua lists count from 1, hence k + 1 below. The test for an empty grid ends the loop when
    // Resize left no cells to fill.
    for (int32_t k = 0; k < count && !tiles_.empty(); ++k) {
        const luaplus::Value entry = list.Entry(k + 1);
        if (!entry.IsTable())
            continue;
        // With Width 9 the entry at k = 10 falls back on column 1, row 1. An entry skipped for
        // being no table still uses up its cell, because k goes on counting.
        SetTile(script::GetInt(entry, "x", k % Width), script::GetInt(entry, "y", k / Width),
                script::GetString(entry, "Img", ""), script::GetInt(entry, "Rot", 0), true);
    }
}

void BGScene::ReadPaths(const luaplus::Value& list)
{
    script::ForEachTable(list, [this](const luaplus::Value& entry) {
        // An entry without an ID passes -1, and AddPath then gives it the next free one.
        const int32_t id = script::GetInt(entry, "ID", -1);
        const luaplus::Value nodes = script::GetField(entry, "Nodes");
        if (!nodes.IsTable())
            return;
        math::Spline2D spline(BGScenePath::kMaxNodes);
        const int32_t count = nodes.Count();
        for (int32_t i = 1; i <= count; ++i)
            spline.AddNode(ToCurrentScreen(script::ToVec2(nodes.Entry(i), {0.0f, 0.0f})));
        AddPath(spline, id);
    });
    // Equal IDs stay in file order. After sorting, the last path has the highest ID, which the
    // next line takes as the last one used.
    std::stable_sort(paths_.begin(), paths_.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
    lastPathID = paths_.empty() ? 0 : paths_.back()->ID;
}

void BGScene::ReadWaypoints(const luaplus::Value& list)
{
    script::ForEachTable(list, [this](const luaplus::Value& entry) {
        AddWaypoint(ToCurrentScreen(script::GetVec2(entry, "Pos", {0.0f, 0.0f})), script::GetInt(entry, "ID", -1));
    });
}

bool BGScene::Save(const std::string& path)
{
    if (editor)
        editor->DropBrush();
    script::WriteLua writer;
    writer.SetFixedFloats(true);
    if (!writer.Open(path))
        return false;
    writer.BeginTable(kTable);
    WriteBody(writer);
    writer.EndTable(false);
    return writer.Close();
}

void BGScene::WriteBody(script::WriteLua& writer) const
{
    const math::Vec2 screen = ScreenSize();
    writer.BeginTable("Info");
    writer.WriteString("BackgroundImg", BackgroundImg);
    writer.WriteVec2("Min", Min);
    writer.WriteVec2("Max", Max);
    writer.WriteInt("Width", Width);
    writer.WriteInt("Height", Height);
    writer.WriteVec2("TileSize", TileSize);
    // The current screen is written, not the OrigWidth that was read, because reading already
    // converted the elements to it. A file made for 800 and saved on a screen 1024 wide says 1024,
    // and reading it there scales nothing.
    writer.WriteUInt("OrigWidth", static_cast<uint32_t>(screen.x));
    writer.WriteUInt("OrigHeight", static_cast<uint32_t>(screen.y));
    writer.EndTable(true);

    writer.BeginTable("Background");
    // Both lists go into one table; on reading, AddElement sorts the entries into front and back
    // again. Within each list the order is kept.
    for (const auto* list : {&front_, &back_}) {
        for (const std::unique_ptr<BGElement>& element : *list) {
            writer.BeginTable("");
            element->Write(writer);
            writer.EndTable(true);
        }
    }
    writer.EndTable(true);

    WritePaths(writer);

    // Every tile carries its cell, so reading does not depend on the order of the entries.
    if (!tiles_.empty()) {
        writer.BeginTable("BackgroundTiles");
        for (const BGTile& tile : tiles_) {
            writer.BeginTable("");
            writer.WriteString("Img", tile.image);
            writer.WriteInt("x", tile.x);
            writer.WriteInt("y", tile.y);
            writer.WriteInt("Rot", tile.Rot);
            writer.EndTable(true);
        }
        writer.EndTable(true);
    }
    if (!waypoints_.empty()) {
        writer.BeginTable("Waypoints");
        for (const std::unique_ptr<BGWaypoint>& waypoint : waypoints_) {
            writer.BeginTable("");
            writer.WriteVec2("Pos", waypoint->position);
            writer.WriteInt("ID", waypoint->ID);
            writer.EndTable(true);
        }
        writer.EndTable(true);
    }
}

void BGScene::WritePaths(script::WriteLua& writer) const
{
    writer.BeginTable("Paths");
    for (const std::unique_ptr<BGScenePath>& path : paths_) {
        writer.BeginTable("");
        writer.WriteInt("ID", path->ID);
        writer.BeginTable("Nodes");
        for (int i = 0; i < path->spline.GetNodeCount(); ++i) {
            // Nodes are bare pairs without names or IDs: their order alone makes the curve, and
            // ReadPaths takes them by index.
            const math::Vec2 node = path->spline.GetNode(i)->position;
            writer.Write("{ " + script::WriteLua::FormatFixed(node.x) + ", " + script::WriteLua::FormatFixed(node.y) +
                         " }, \n");
        }
        writer.EndTable(true);
        writer.EndTable(true);
    }
    writer.EndTable(true);
}

void BGScene::ClearContents()
{
    if (editor)
        editor->DropBrush();
    // Taking elements off the end fixes the order in which they are destroyed, last to first,
    // which the vector's clear does not promise.
    for (auto* list : {&front_, &back_})
        while (!list->empty())
            list->pop_back();
    paths_.clear();
    waypoints_.clear();
    for (BGTile& tile : tiles_)
        tile.sprite.Release();
}

math::Vec2 BGScene::ToCurrentScreen(const math::Vec2& position)
{
    const math::Vec2 screen = ScreenSize();
    // Keeps the pixel position: 0.5 written for a width of 800 is pixel 400, which on a screen
    // 1600 wide becomes 0.25.
    return math::Vec2(position.x * (g_referenceSize.x / screen.x), position.y * (g_referenceSize.y / screen.y));
}

bool BGScene::ScalesFromOrig() const
{
    const math::Vec2 screen = ScreenSize();
    // Whole pixel counts of screen size convert to float exactly, so comparing with == is
    // dependable. A file that states neither size leaves both at 0 and is not scaled.
    const bool widthSame = OrigWidth <= 0 || static_cast<float>(OrigWidth) == screen.x;
    const bool heightSame = OrigHeight <= 0 || static_cast<float>(OrigHeight) == screen.y;
    return !(widthSame && heightSame);
}

math::Vec2 BGScene::ScaleFromOrig(const math::Vec2& size) const
{
    if (!ScalesFromOrig())
        return size;
    const math::Vec2 screen = ScreenSize();
    // Keeps the size in pixels: a width of 0.2 written for 800 is 160 pixels, or 0.1 on a screen
    // 1600 wide.
    return math::Vec2(size.x * (static_cast<float>(OrigWidth) / screen.x),
                      size.y * (static_cast<float>(OrigHeight) / screen.y));
}

math::Vec2 BGScene::PlaceFromOrig(const math::Vec2& position, const math::Vec2& sizeBefore,
                                  const math::Vec2& sizeAfter) const
{
    // The same centre, without the rounding of going through it: a place
    // read and written again stays as it was.
    if (!ScalesFromOrig())
        return position + (sizeBefore - sizeAfter) * 0.5f;
    const math::Vec2 screen = ScreenSize();
    const float ex = static_cast<float>(OrigWidth) / screen.x;
    const float ey = static_cast<float>(OrigHeight) / screen.y;
    const math::Vec2 centre = position + sizeBefore * 0.5f;
    // The centre moves towards or away from the middle of the screen, 0.5, by the same factor as
    // the size. With 800 shown on 1600 the factor is 0.5: position 0.7 and size 0.2 have their
    // centre at 0.8, which becomes 0.4 + 0.25 = 0.65, and with the new size 0.1 the element starts
    // at 0.6. A centre at 0.5 stays there.
    return math::Vec2(centre.x * ex + (1.0f - ex) * 0.5f, centre.y * ey + (1.0f - ey) * 0.5f) - sizeAfter * 0.5f;
}

} // namespace background
