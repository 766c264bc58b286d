#pragma once
// What the tangram tests share: grid and tangram files written into memory
// from cells given in pixels of the 1366 x 768 screen (every base picture
// is a 40 x 40 sprite of the minigame kit), the table row and a tangram row
// made through the program's factory over the piece room, and an item
// animation that holds a turn until told to end it.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/num/notify_event.h"
#include "engine/script/state_cache.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/kinds/tangram/hom_minigame_tanagram.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_element_set.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_grid.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_layout.h"
#include "hom/minigames/kinds/tangram/tangram_data.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace tngkit {

inline math::Vec2 Px(float x, float y) { return {x / 1366.0f, y / 768.0f}; }

inline std::string Vec(const math::Vec2& v)
{
    char text[64];
    std::snprintf(text, sizeof text, "{ %f, %f }", v.x, v.y);
    return text;
}

// A grid of the bases (image, symmetry) in a turn of the count.
inline std::string GridText(int32_t count, const std::vector<std::pair<std::string, int32_t>>& bases)
{
    std::string text = "TangramGrid = {\n  RotationCount = " + std::to_string(count) + ",\n  ElementBases = {\n";
    for (const auto& [image, symmetry] : bases)
        text += "    { Image = '" + image + "', RotationCount = " + std::to_string(symmetry) + " },\n";
    return text + "  },\n  Elements = {},\n}\n";
}

// One element of a piece: its centre in pixels, its turn and its base.
struct Cell {
    float x;
    float y;
    int32_t rotation = 0;
    int32_t idx = 0;
};

// A tangram on the grid file whose pieces are the cell lists, each piece
// centred on its first cell.
inline std::string TangramText(const std::string& grid, const std::vector<std::vector<Cell>>& pieces)
{
    std::string text = "Tangram = {\n  Grid = '" + grid +
                       "',\n  Layout = { Image = '', Pos = { 0.5, 0.5 }, SpriteOffset = { 0, 0 } },\n  Pieces = {\n";
    for (const auto& cells : pieces) {
        const math::Vec2 centre = Px(cells.front().x, cells.front().y);
        text += "    { Image = '', Pos = " + Vec(centre) + ", SpriteOffset = { 0, 0 }, Elements = {\n";
        for (const Cell& c : cells)
            text += "      { Pos = " + Vec(Px(c.x, c.y) - centre) + ", Rotation = " + std::to_string(c.rotation) +
                    ", Idx = " + std::to_string(c.idx) + " },\n";
        text += "    } },\n";
    }
    return text + "  },\n}\n";
}

// Takes every turn and holds it until End: the pieces then stand at their
// target angles and each turn's arrival is told.
class TurnAnim : public hom::HOMMinigameItemAnim {
public:
    using HOMMinigameItemAnim::HOMMinigameItemAnim;
    static TurnAnim* Of(hom::HOMMinigameBase& game) { return dynamic_cast<TurnAnim*>(game.itemAnim); }

    void Start() override {}
    void Stop() override {}
    bool IsBusy() override { return !turns.empty(); }
    bool IsAnimatingItem(hom::HOMItem* item, int32_t) override { return Target(item) != nullptr; }
    bool OnRotate(hom::HOMItem* item, float, float to, int32_t, int32_t, int32_t, int32_t) override
    {
        turns.emplace_back(item, to);
        return true;
    }
    num::NotifyEvent<hom::HOMItem>* GetArrivalEvent(const std::string& key) override
    {
        return key == "1" ? &turned : nullptr;
    }
    // The angle the item is being turned to; null when it is not turning.
    const float* Target(const hom::HOMItem* item) const
    {
        for (const auto& turn : turns)
            if (turn.first == item)
                return &turn.second;
        return nullptr;
    }
    void End()
    {
        const auto ending = std::move(turns);
        turns.clear();
        for (const auto& [item, to] : ending) {
            static_cast<hom::TngElementSet*>(item)->SetAngle(to);
            turned.Notify(item);
        }
    }

    std::vector<std::pair<hom::HOMItem*, float>> turns;
    num::NotifyEvent<hom::HOMItem> turned;
};

inline hom::HOMMinigameItemAnim* MakeTurnAnim(hom::HOMMinigameBase* game) { return new TurnAnim(game); }

class TangramTest : public minikit::PieceTest {
protected:
    TangramTest()
    {
        hom::HOMMinigameItemAnimFactory::Instance().Register("test_turn", &MakeTurnAnim, true);
        homkit::ReadRows<hom::TangramData>("TangramData = { { Name = 'shape', File = 'shape' } }");
        script::StateCache::Instance().Clear(true);
        // A close-up's background fills the screen: so does the play area.
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        AddPiece("cloth", 0, 0, 40, 100)->SetActive(false);
        room.itemMin = {0.0f, 0.0f};
        room.itemMax = {1.0f, 1.0f};
    }
    ~TangramTest() override { script::StateCache::Instance().Clear(true); }

    // The tangram row "tng" (CustomData "shape", the layout "tng_lay"),
    // made by the program's factory and opened.
    std::unique_ptr<hom::HOMMinigameTangram> OpenTangram(const std::string& extra = "",
                                                        hom::HOMMinigameHolder* holder = nullptr)
    {
        homkit::ReadRows<hom::MinigameData>("Minigames = { { Name = 'tng', Type = 'tangram', CustomData = 'shape', "
                                            "Layout = 'tng_lay'" +
                                            extra + " } }");
        const hom::MinigameInfo* info = minikit::Row("tng");
        hom::HOMMinigameBase* made = hom::HOMMinigameFactory::Instance().Create(info->Type, info, &room, holder);
        auto* game = dynamic_cast<hom::HOMMinigameTangram*>(made);
        EXPECT_NE(game, nullptr);
        if (!game) {
            delete made;
            return nullptr;
        }
        game->Open();
        return std::unique_ptr<hom::HOMMinigameTangram>(game);
    }
    // A layout file with waypoints at the pixel points.
    void PutWaypoints(const std::string& file, const std::vector<math::Vec2>& points)
    {
        std::string text = "Waypoints = {\n";
        int uid = 1;
        for (const math::Vec2& p : points)
            text += "  { UID = " + std::to_string(uid++) + ", Pos = " + Vec(Px(p.x, p.y)) + " },\n";
        files.Put("layouts/" + file + ".lua", text + "}\n");
    }
    // The grid "tangram/squares.lua" of one square base, alike at every step of a
    // quarter turn, and the tangram "shape" of the pieces on it.
    void PutSquares(const std::vector<std::vector<Cell>>& pieces, const std::string& file = "tangram/shape.lua")
    {
        files.Put("tangram/squares.lua", GridText(4, {{"square", 1}}));
        files.Put(file, TangramText("tangram/squares.lua", pieces));
    }

    static math::Vec2 CentrePx(const hom::TngElementSet& set)
    {
        return {set.centre.x * 1366.0f, set.centre.y * 768.0f};
    }

    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

} // namespace tngkit
