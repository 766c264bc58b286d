#pragma once
// The travel map under test: the story around it (rooms, chapters and
// checkpoints, built once for the program from in-memory files), a save
// store with one profile and the checkpoint manager tracking, and the map
// tables read from the rows a test gives.
#include <string>

#include <gtest/gtest.h>

#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/items/hom_item.h"
#include "hom/map/hom_map_data.h"
#include "hom/save/hom_game_rms.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace maptest {

// An item that draws nothing of its own.
class Plain : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

// Rooms "hall", "study", "garden" and "attic" (subgame "bonus"). Chapter
// "ch1" (current in a new game) with the checkpoints c1, c2, c3, c4 in
// that order; chapter "ch2" (once "ch1_done" holds) with d1. Global hints
// "look" and "listen".
class Store : public HOMGameRMS {
public:
    explicit Store(const std::string& folder);
    bool UsesChunkedLayout() const override { return true; }
};

class MapTest : public ::testing::Test {
protected:
    MapTest();
    ~MapTest() override;

    void SetKeyword(const std::string& keyword) { store_.SetKeywords(keyword, false, nullptr, true); }
    void Complete(const std::string& checkpoint) { manager_.CompleteByName(checkpoint, false); }
    static const hom::HOMMapAreaData& Areas(const std::string& rows)
    {
        return homkit::ReadRows<hom::HOMMapAreaData>("MapArea = {" + rows + "}");
    }
    static const hom::HOMMapTaskData& Tasks(const std::string& rows)
    {
        return homkit::ReadRows<hom::HOMMapTaskData>("MapTasks = {" + rows + "}");
    }

    hom::HOMCheckpointManager& manager_;
    testkit::TempDir dir_;
    Store store_;
    testkit::LogCapture log_;
};

} // namespace maptest
