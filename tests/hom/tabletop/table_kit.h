#pragma once
// A concrete card table for the tests of the card-table engine: its tiles
// are plain tiles of the asked name and value, and every tile records where
// a shuffle drew it. An editor that records what the table forwards to it.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "hom/tabletop/table_base.h"
#include "hom/tabletop/table_editor_link.h"
#include "hom/tabletop/table_tile.h"

namespace tablekit {

class KitTile : public tabletop::TableTile {
public:
    void RenderAt(const math::Vec2& p) override
    {
        drawnAt.push_back(p);
        if (drawLog)
            drawLog->push_back(this);
        TableTile::RenderAt(p);
    }
    std::vector<math::Vec2> drawnAt;
    std::vector<const KitTile*>* drawLog = nullptr; // every draw of the tiles sharing it, in order
};

class KitTable : public tabletop::TableBase {
public:
    tabletop::TableTile* CreateTile(const std::string& name, int32_t value) override
    {
        auto* tile = new KitTile();
        tile->name = name;
        tile->value = value;
        return tile;
    }
    // A new tile placed by the table's PlaceTile; null (and deleted) when refused.
    KitTile* Put(int32_t layer, int32_t column, int32_t row, int32_t value = 0)
    {
        auto* tile = static_cast<KitTile*>(CreateTile("card", value));
        if (PlaceTile(tile, layer, column, row))
            return tile;
        delete tile;
        return nullptr;
    }
};

class RecordingEditor : public tabletop::TableEditorLink {
public:
    void OnMouseUp(float x, float y) override { Add("up " + Num(x) + " " + Num(y)); }
    void OnMouseMove(float x, float y) override { Add("move " + Num(x) + " " + Num(y)); }
    void OnWheel(int32_t amount, int32_t keys) override
    {
        Add("wheel " + std::to_string(amount) + " " + std::to_string(keys));
    }
    void OnKeyDown(int32_t key) override { Add("key " + std::to_string(key)); }
    void Tick(float dt) override { Add("tick " + Num(dt)); }
    void Render(const math::Vec2& offset, float scale) override
    {
        Add("render " + Num(offset.x) + " " + Num(offset.y) + " " + Num(scale));
    }
    void DropBrush() override { Add("drop brush"); }

    std::vector<std::string> calls;

private:
    void Add(const std::string& call) { calls.push_back(call); }
    static std::string Num(float v)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return text;
    }
};

} // namespace tablekit
