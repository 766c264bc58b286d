// The reaction puzzle's texts in the minigame data fuzz target: each line
// of the input is a timer's kind ("Timer"), the timers a record uses
// ("UseTimer"), a hand's window ("Angle1", "Angle2") and turn ("Time"),
// and a video's frame ranges ("Frames"), and the whole text the row's
// settings. Whatever the lines say, every timer stands for a room item,
// every record uses only the game's own timers, a window lies within 0 to
// 360 degrees, a turn takes 0.1 s to an hour and a hand's angle stays
// within a turn, through clicks on every item, hints, ticks, a restored
// round and the skip.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/items/video/hom_item_video.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/selection/hom_minigame_timer.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/fuzz/family_checks.h"

namespace {

using hom::HOMMinigameTimer;

constexpr int kMaxLines = 8;
constexpr int kFrames = 60;

class PlainItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

// A video item at the frame the line gives.
class FramedVideo : public hom::HOMItemVideo {
public:
    using HOMItemVideo::HOMItemVideo;
    int32_t GetCurrentFrame() const override { return frame; }
    int32_t frame = 0;
};

bool Within(float value, float low, float high) { return std::isfinite(value) && low <= value && value <= high; }

void CheckTimers(HOMMinigameTimer& game, const hom::HOMRoom& room)
{
    for (const auto& timer : game.timers) {
        if (!timer->item || std::find(room.items.begin(), room.items.end(), timer->item) == room.items.end())
            std::abort();
        if (const auto* hand = dynamic_cast<const HOMMinigameTimer::TIMER_ITEM_ROTATE*>(timer.get())) {
            if (!Within(hand->angle1, 0.0f, 360.0f) || !Within(hand->angle2, 0.0f, 360.0f) ||
                !Within(hand->counter.duration, 0.1f, 3600.0f) || !Within(hand->item->rotation, 0.0f, 360.0f))
                std::abort();
        }
    }
    for (const auto& entry : game.entries)
        for (const HOMMinigameTimer::TIMER_ITEM_BASE* used : static_cast<HOMMinigameTimer::TimerEntry&>(*entry).timers)
            if (std::none_of(game.timers.begin(), game.timers.end(),
                             [used](const auto& timer) { return timer.get() == used; }))
                std::abort();
}

void Play(const hom::ItemListInfo& list, const std::string& parameters, hom::HOMRoom& room, int32_t restored)
{
    hom::MinigameInfo row;
    row.Name = "fuzzed";
    row.Type = "timer";
    row.Rounds = 2;
    row.ItemC = 2;
    row.params.Parse(parameters, true);
    std::unique_ptr<hom::HOMMinigameBase> made(hom::HOMMinigameFactory::Instance().Create("timer", &row, &room, nullptr));
    auto* game = dynamic_cast<HOMMinigameTimer*>(made.get());
    if (!game)
        std::abort();
    game->itemList = &list;
    if (restored < 0 || !game->RestoreValue(restored))
        game->SetupEntries();
    game->Open();
    CheckTimers(*game, room);
    for (int pass = 0; pass < 2; ++pass) {
        for (hom::HOMItem* item : room.items) {
            hom::HOMGameItem click(item);
            game->OnItemClick(&click);
            game->Tick(0.05f);
            game->IsRoundComplete();
            CheckTimers(*game, room);
        }
        const int32_t hint = game->ShowHint(0);
        if (hint != 0 && hint != 2)
            std::abort();
        for (int frame = 0; frame < kFrames; ++frame) {
            game->Tick(0.05f);
            game->IsRoundComplete();
        }
        CheckTimers(*game, room);
    }
    game->Complete();
    for (int frame = 0; frame < kFrames; ++frame) {
        game->Tick(0.05f);
        game->IsRoundComplete();
    }
    CheckTimers(*game, room);
    if (parameters.empty())
        game->Close();
}

hom::ItemListEntry Entry(const std::string& item, const std::string& params, bool isStatic = false,
                         int32_t roundMin = -1, int32_t roundMax = -1)
{
    hom::ItemListEntry entry;
    entry.item = item;
    entry.params = params;
    entry.isStatic = isStatic;
    entry.roundMin = roundMin;
    entry.roundMax = roundMax;
    return entry;
}

void CheckTimerTexts(const std::string& text)
{
    hom::HOMRoom room;
    float x = 0.0f;
    for (const char* name : {"a", "b", "h1", "h2"}) {
        auto* item = new PlainItem(&room);
        item->name = name;
        item->size = {0.05f, 0.05f};
        item->SetPos({x, x}, true);
        x += 0.07f;
        room.AddItem(item);
    }
    auto* video = new FramedVideo(&room);
    video->name = "v1";
    video->size = {0.05f, 0.05f};
    room.AddItem(video);
    const std::vector<std::string> lines = util::Tokenize(text, "\n", false);
    int checked = 0;
    for (const std::string& line : lines) {
        if (++checked > kMaxLines)
            break;
        video->frame = static_cast<int32_t>(line.size());
        hom::ItemListInfo list{"fuzzed", {}};
        list.entries = {
            Entry("a", "UseTimer['" + line + "']", true, 1, 1),
            Entry("b", "UseTimer['h1," + line + ",v1']", true),
            Entry("h1", "Timer['rotate'],Angle1[" + line + "],Angle2[" + line + "],Time[" + line + "]", true),
            Entry("h2", "Timer['" + line + "'],Time[" + line + "]", false, 2, 2),
            Entry("v1", "Timer['video'],Frames['" + line + "']", true),
            Entry("b", line),
        };
        const std::string whole = text.substr(0, 200);
        Play(list, "", room, -1);
        Play(list, "Ordered,ActiveTimers,ResetOnStop", room, 1);
        Play(list, whole, room, static_cast<int32_t>(line.size()) - 1);
    }
}

static const int registered = fuzzkit::AddFamilyCheck("timer", &CheckTimerTexts);

} // namespace
