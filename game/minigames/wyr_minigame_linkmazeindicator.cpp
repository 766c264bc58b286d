/*
 * Ties lamp items to the waypoints of a link maze. SkipEntry turns indicator rows into INDICATOR
 * records, and UpdateIndicators works out each lit flag from where the tokens stand. The flag is
 * only the wanted state: Tick brings the item's visibility in line with it, one action at a time.
 * The overrides that set up, move or reset tokens call the base first and UpdateIndicators after
 * it, so the flags are read from the new positions.
 */
#include "game/minigames/wyr_minigame_linkmazeindicator.h"

#include <cstdlib>
#include <utility>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace {

constexpr const char* kLog = "wyr_minigame_linkmazeindicator";
constexpr const char* kHead = "indicator";
constexpr const char* kUIDSeparators = ",;:|";

float Squared(const math::Vec2& v) { return v.x * v.x + v.y * v.y; }

// The whole text as a number; false for anything else.
bool ParseUID(const std::string& token, int32_t& uid)
{
    char* end = nullptr;
    const long value = std::strtol(token.c_str(), &end, 10);
    // The end pointer must have moved and must stand at the terminator, which refuses both an
    // empty token and "7a". The range test keeps the cast to int32_t from changing the value.
    if (end == token.c_str() || *end != '\0' || value < 0 || value > 2147483647L)
        return false;
    uid = static_cast<int32_t>(value);
    return true;
}

} // namespace

void WyrMinigameLinkMazeIndicator::Register()
{
    hom::HOMMinigameFactory::Instance().Register(kKey, &hom::MakeMinigame<WyrMinigameLinkMazeIndicator>, true);
}

WyrMinigameLinkMazeIndicator::~WyrMinigameLinkMazeIndicator() = default;

bool WyrMinigameLinkMazeIndicator::SkipEntry(const hom::ItemListEntry* entry)
{
    if (!entry)
        return false;
    const std::string& text = entry->customData;
    const size_t open = text.find('[');
    // Without a bracket, open is npos and the whole text is compared, so a bare "indicator" is
    // claimed too.
    if (!util::EqualsNoCase(text.substr(0, open), kHead))
        return false;
    std::string uids;
    if (open != std::string::npos) {
        const size_t close = text.find(']', open);
        // For "indicator[3,7]" open is 9 and close is 13, so three characters from index 10 are
        // taken: "3,7". Without a closing bracket the rest of the text is used.
        uids = text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    }
    INDICATOR indicator;
    indicator.entry = entry;
    for (const std::string& token : util::Tokenize(uids, kUIDSeparators)) {
        int32_t uid = 0;
        if (!ParseUID(token, uid)) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Minigame " << GetName() << ": indicator " << entry->item
                                             << " names no waypoint with '" << token << "'; skipped";
            continue;
        }
        if (hom::WaypointInfo* waypoint = layout ? layout->FindWaypointByUID(uid) : nullptr)
            indicator.waypoints.push_back(waypoint);
    }
    indicator.item = room ? room->FindItem(entry->item, false, nullptr) : nullptr;
    if (!indicator.item)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Item does not exist in room: " << entry->item;
    if (indicator.waypoints.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << " Some waypoints do not exist in layout: " << uids;
    if (indicator.item && !indicator.waypoints.empty()) {
        // A lamp starts hidden to match its unlit flag; left visible, it would be put out by
        // HIDE_ITEM in Tick.
        if (indicator.item->IsVisible()) {
            indicator.item->SetVisible(false);
            indicator.item->RefreshVisibility(true);
            indicator.item->RecordState();
        }
        indicators.push_back(std::move(indicator));
    }
    // True even when no lamp came of the row, so a faulty indicator row does not turn into a
    // token.
    return true;
}

void WyrMinigameLinkMazeIndicator::UpdateIndicators()
{
    for (INDICATOR& indicator : indicators) {
        indicator.lit = false;
        for (const LINK_NODE* node : nodes) {
            if (!node->item)
                continue;
            const math::Vec2 at = node->item->GetPos(true);
            // AlignedPos is given the token's own size, so tokens of different sizes are each
            // measured against their own resting place. A token off by 0.02 both ways gives 0.0008
            // and lights the lamp; one off by 0.03 both ways gives 0.0018 and does not.
            for (const hom::WaypointInfo* waypoint : indicator.waypoints)
                if (Squared(at - AlignedPos(waypoint, node->item->size)) <= kLitDistanceSquared) {
                    indicator.lit = true;
                    break;
                }
            if (indicator.lit)
                break;
        }
    }
}

void WyrMinigameLinkMazeIndicator::Tick(float dt)
{
    HOMMinigameLinkMaze::Tick(dt);
    for (INDICATOR& indicator : indicators) {
        hom::HOMItem* item = indicator.item;
        // A busy item is left to finish. The mismatch is still there on a later tick, so a flag
        // that flips during an action is caught up with then.
        if (item->IsBusy() || item->IsVisible() == indicator.lit)
            continue;
        if (indicator.lit) {
            item->RunAction("SHOW_ITEM");
            if (itemAnim)
                itemAnim->OnReveal(item, 0);
        } else {
            item->RunAction("HIDE_ITEM");
            if (itemAnim)
                itemAnim->OnRemove(item, 0);
        }
    }
}

bool WyrMinigameLinkMazeIndicator::IsSolved()
{
    for (const INDICATOR& indicator : indicators)
        if (!indicator.lit || indicator.item->IsBusy())
            return false;
    return true;
}

void WyrMinigameLinkMazeIndicator::OnComplete()
{
    HOMMinigameLinkMaze::OnComplete();
    UpdateIndicators();
}

void WyrMinigameLinkMazeIndicator::Reset(const hom::MinigameResetItem* record)
{
    HOMMinigameLinkMaze::Reset(record);
    UpdateIndicators();
}

void WyrMinigameLinkMazeIndicator::SetupNodes(bool restored)
{
    // The entries are claimed again as the nodes are made afresh.
    indicators.clear();
    // The list has to be empty before this call, because SkipEntry adds to it as the rows are
    // read.
    HOMMinigameLinkMaze::SetupNodes(restored);
    UpdateIndicators();
}

void WyrMinigameLinkMazeIndicator::DropNode(LINK_NODE* node)
{
    HOMMinigameLinkMaze::DropNode(node);
    UpdateIndicators();
}

void WyrMinigameLinkMazeIndicator::SwapNodes(LINK_NODE* a, LINK_NODE* b)
{
    HOMMinigameLinkMaze::SwapNodes(a, b);
    UpdateIndicators();
}
