#pragma once
// What the drawing tests share: layouts written into memory as the files
// the minigames load (waypoints, links, paths and volumes), a plain drawing
// kind for the base (complete when told, counting the questions), rows made
// through the program's factory over the piece room of the minigame kit on
// the 1366 x 768 screen, strokes drawn by pointer frames given in pixels,
// and the trace line's "traceline" save record standing for the profile's.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_minigame_save_record.h"
#include "hom/minigames/kinds/drawing/hom_minigame_traceline.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "hom/tables/items/item_list_data.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace drawkit {

// Positions in pixels of the 1366 x 768 screen.
struct Spot {
    int32_t uid;
    float x;
    float y;
};
struct Box {
    float x0, y0, x1, y1;
    int32_t type;
};

inline math::Vec2 Px(float x, float y) { return {x / 1366.0f, y / 768.0f}; }

inline std::string LayoutText(const std::vector<Spot>& spots, const std::vector<std::pair<int, int>>& links,
                              const std::vector<std::vector<int>>& paths, const std::vector<Box>& volumes)
{
    std::string text = "Waypoints = {\n";
    for (const Spot& s : spots) {
        const math::Vec2 p = Px(s.x, s.y);
        text += "  { UID = " + std::to_string(s.uid) + ", Pos = { " + std::to_string(p.x) + ", " +
                std::to_string(p.y) + " } },\n";
    }
    text += "}\nLinks = {\n";
    for (const auto& [from, to] : links)
        text += "  { LinkFrom = " + std::to_string(from) + ", LinkTo = " + std::to_string(to) + " },\n";
    text += "}\nPaths = {\n";
    for (const auto& path : paths) {
        text += "  { PathPoints = {";
        for (int uid : path)
            text += " " + std::to_string(uid) + ",";
        text += " }, Linear = 1 },\n";
    }
    text += "}\nVolumes = {\n";
    for (const Box& b : volumes) {
        const math::Vec2 from = Px(b.x0, b.y0);
        const math::Vec2 to = Px(b.x1, b.y1);
        text += "  { From = { " + std::to_string(from.x) + ", " + std::to_string(from.y) + " }, To = { " +
                std::to_string(to.x) + ", " + std::to_string(to.y) + " }, Type = " + std::to_string(b.type) +
                " },\n";
    }
    return text + "}\n";
}

// The base alone: complete when told; counts the questions.
class PlainDraw : public hom::HOMMinigameDrawBase {
public:
    using HOMMinigameDrawBase::HOMMinigameDrawBase;
    void Setup() override {}
    bool IsDrawingComplete() override
    {
        ++questions;
        return completeNow;
    }
    int questions = 0;
    bool completeNow = false;
};

inline hom::HOMMinigameBase* MakePlain(hom::HOMRoom* room) { return new PlainDraw(room); }

// The holder's links, with one "traceline" save record standing for the
// profile's record of every row.
class SaveLinks : public minikit::PieceLinks {
public:
    SaveLinks()
    {
        const auto* kind = hom::minigame_save::FindRecordKind("traceline");
        hom::HOMMinigameSaveData::MINIGAME_SAVE entry{"traceline", kind->create, kind->read, kind->write};
        record.reset(static_cast<hom::ValueSaveData*>(kind->create(entry, kind->read, kind->write)));
        record->empty = true;
    }
    bool HasSaveRecordKind(const hom::MinigameInfo&) override { return true; }
    hom::AbstractMinigameSave* GetSaveRecord(const hom::MinigameInfo&) override { return record.get(); }
    std::unique_ptr<hom::ValueSaveData> record;
};

class DrawTest : public minikit::PieceTest {
protected:
    DrawTest()
    {
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        hom::HOMMinigameFactory::Instance().Register("test_draw", &MakePlain, true);
        // A close-up's background fills the screen: so does the play area.
        AddPiece("cloth", 0, 0, 40, 100)->SetActive(false);
        room.itemMin = {0.0f, 0.0f};
        room.itemMax = {1.0f, 1.0f};
    }

    void PutLayout(const std::string& name, const std::vector<Spot>& spots,
                   const std::vector<std::pair<int, int>>& links, const std::vector<std::vector<int>>& paths = {},
                   const std::vector<Box>& volumes = {})
    {
        files.Put("layouts/" + name + ".lua", LayoutText(spots, links, paths, volumes));
    }
    hom::HOMItem* Item(const std::string& name) const { return room.FindItem(name, false, nullptr); }
    void ReadLists(const std::string& rows) { homkit::ReadRows<hom::ItemListData>("ItemList = {\n" + rows + "\n}"); }

    // A row of the kind made by the program's factory and opened.
    template <typename Kind>
    std::unique_ptr<Kind> Open(const std::string& type, const std::string& parameters, const std::string& extra = "")
    {
        auto game = MakeKind<Kind>("Minigames = { { Name = 'draw', Type = '" + type +
                                       "', CustomData = 'chalk', Parameters = [=[" + parameters + "]=]" + extra +
                                       " } }",
                                   "draw");
        if (game)
            game->Open();
        return game;
    }

    // Press at the first corner, move through the others in steps of at
    // most `step` pixels, one frame each, release at the last.
    void Stroke(hom::HOMMinigameBase& game, const std::vector<math::Vec2>& corners, float step = 10.0f,
                bool release = true)
    {
        Frame(game, Px(corners[0].x, corners[0].y), Down);
        for (size_t i = 1; i < corners.size(); ++i) {
            const math::Vec2 from = corners[i - 1];
            const math::Vec2 to = corners[i];
            const float length = std::hypot(to.x - from.x, to.y - from.y);
            const int steps = std::max(1, static_cast<int>(std::ceil(length / step)));
            for (int s = 1; s <= steps; ++s) {
                const math::Vec2 p = from + (to - from) * (static_cast<float>(s) / static_cast<float>(steps));
                Frame(game, Px(p.x, p.y));
            }
        }
        if (release) {
            const math::Vec2 last = corners.back();
            Frame(game, Px(last.x, last.y), Up);
        }
    }
    // The drawn points in pixels, rounded to tenths.
    static std::vector<math::Vec2> PointsPx(const hom::HOMMinigameDrawBase& game)
    {
        std::vector<math::Vec2> out;
        for (const auto& p : game.points)
            out.push_back({std::round(p.x * 13660.0f) / 10.0f, std::round(p.y * 7680.0f) / 10.0f});
        return out;
    }

    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

} // namespace drawkit
