/*
 * Limits the paths pieces may travel in play to those of the chosen switch, and shows that
 * switch's room items. The base SetupPieces leads to HandleListEntry, which makes the switch
 * records; only afterwards does ReadExpression match their expressions to the base's path records.
 * Open puts the first switch in force, and clicks change it through SelectSwitch. They share
 * current: CanUsePath consults it for each move, and the debug view draws from it. The switch
 * records are owned here, while the items and paths they point at are not.
 */
#include "game/minigames/wyr_minigame_pathswap.h"

#include <algorithm>
#include <cstdint>

#include "engine/dd/dd_man.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/util/value_parsers.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace {

constexpr const char* kLog = "wyr_minigame_pathswap";
constexpr uint32_t kSwitchColour = 0xFFFFFF00u;
constexpr uint32_t kCorrectColour = 0xFF00FF00u;
constexpr uint32_t kWrongColour = 0xFFFF0000u;

// Compares pointers, so two items with the same name still count as different.
bool Contains(const std::vector<hom::HOMItem*>& list, const hom::HOMItem* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

void WyrMinigamePathSwap::Register()
{
    hom::HOMMinigameFactory::Instance().Register(kKey, &hom::MakeMinigame<WyrMinigamePathSwap>, true);
}

WyrMinigamePathSwap::WyrMinigamePathSwap(hom::HOMRoom* playRoom) : HOMMinigamePathSwap(playRoom) {}

WyrMinigamePathSwap::~WyrMinigamePathSwap() { DeleteSwitches(); }

void WyrMinigamePathSwap::DeleteSwitches()
{
    // Cleared first because it points into the list being deleted; both the destructor and a
    // repeated setup come through here.
    current = nullptr;
    for (SWITCH_INFO* record : switches)
        delete record;
    switches.clear();
}

// --- Switches ---------------------------------------------------------------------------------------

bool WyrMinigamePathSwap::HandleListEntry(const hom::ItemListEntry& entry)
{
    std::string head, expression;
    // For example, "switch[3,7|7,9]" splits into the head "switch" and the expression "3,7|7,9".
    util::SplitBrackets(entry.customData, head, expression, '[', ']');
    if (!util::EqualsNoCase(head, "switch"))
        return HOMMinigamePathSwap::HandleListEntry(entry);
    hom::HOMItem* item = room ? room->FindItem(entry.item, false, nullptr) : nullptr;
    if (!item) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find item '" << entry.item << "' in room!!";
        // An entry whose item is missing still counts as handled. No record is made for it, so
        // every record in the list has an item and later code uses record->item without a null
        // check.
        return true;
    }
    auto* record = new SWITCH_INFO;
    record->item = item;
    item->SetGlowing(false, false, true, std::string());
    item->SetActive(true);
    record->expression = expression;
    // An empty list is only logged: the switch is kept and can still open paths, it just shows
    // nothing.
    if (entry.appData.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Minigame itemlist entry '" << entry.item
                                         << "' does not have any visible item sets!!";
    }
    for (const std::string& name : util::Tokenize(entry.appData, ",;|")) {
        hom::HOMItem* shown = room->FindItem(name, false, nullptr);
        // Names that are not found are skipped and repeated ones are kept once, so visibleItems
        // holds no null and no duplicate.
        if (!shown)
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find item '" << name << "' in room!!";
        else if (!Contains(record->visibleItems, shown))
            record->visibleItems.push_back(shown);
    }
    // The record is kept here too; such a switch can be chosen and shows its items, but it opens
    // no path.
    if (expression.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << "Minigame itemlist entry '" << entry.item
                                         << "' does not have waypoint UID pairs!!";
    switches.push_back(record);
    return true;
}

void WyrMinigamePathSwap::SetupPieces()
{
    // Must run before the base setup, which fills the list again through HandleListEntry. Called
    // later, it would throw away the new records; left out, a second setup would add them twice.
    DeleteSwitches();
    HOMMinigamePathSwap::SetupPieces();
    if (!layout)
        return;
    // The expressions wait until now because they are matched against the path records of the
    // base, which have to exist first.
    for (SWITCH_INFO* record : switches)
        if (!record->expression.empty())
            ReadExpression(*record);
    // Every switch's items wait hidden until their switch is chosen.
    for (SWITCH_INFO* record : switches)
        for (hom::HOMItem* item : record->visibleItems)
            if (item->Visible)
                item->SetVisible(false);
    current = nullptr;
}

// Resolves each UID pair to one path record. A bad pair is logged and skipped, and the pairs after
// it are still read, so a switch may end up with fewer paths than its expression names.
void WyrMinigamePathSwap::ReadExpression(SWITCH_INFO& record)
{
    const std::string& expression = record.expression;
    const auto waypoint = [this](const std::string& uid) -> hom::WaypointInfo* {
        // Only whole numbers pass: "12" is looked up in the layout, while "1.5" or a word gives
        // null and the pair is reported as bad.
        if (!util::IsNumeric(uid, false, false) || uid.find('.') != std::string::npos)
            return nullptr;
        return layout->FindWaypointByUID(util::ReadDecimalInt(uid));
    };
    for (const std::string& part : util::Tokenize(expression, "|")) {
        const std::vector<std::string> uids = util::Tokenize(part, ",");
        // "3,7" yields two UIDs and goes on; "3" or "3,7,9" is turned down as a whole.
        if (uids.size() != 2) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Unrecognized waypoint UID pair data (" << part
                                             << ") in expression: " << expression;
            continue;
        }
        hom::WaypointInfo* a = waypoint(uids[0]);
        hom::WaypointInfo* b = waypoint(uids[1]);
        if (!a || !b || a == b) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Bad waypoint UID pair data (" << part
                                             << ") in expression: " << expression;
            continue;
        }
        std::vector<hom::PathInfo*> between;
        layout->GetPathsBetween(a, b, between);
        if (between.empty()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find any path for UID pair data (" << part << ")";
            continue;
        }
        // With two paths between the same waypoints the pair cannot tell which one is meant, so
        // neither is taken.
        if (between.size() > 1) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "More than one paths were found for UID pair data (" << part << ")";
            continue;
        }
        // The unqualified paths is the base's list. The record itself is stored, not the layout
        // path, because CanUsePath compares record pointers.
        const auto found = std::find_if(paths.begin(), paths.end(),
                                        [&](const hom::SWAPPATH_INFO* path) { return path->path == between.front(); });
        if (found == paths.end()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find minigame path data for UID pair (" << part << ")";
            continue;
        }
        if (std::find(record.paths.begin(), record.paths.end(), *found) == record.paths.end())
            record.paths.push_back(*found);
    }
}

// Gives null for a null item or one that is no switch. If two records share an item, the first in
// list order is returned.
WyrMinigamePathSwap::SWITCH_INFO* WyrMinigamePathSwap::SwitchOf(const hom::HOMItem* item) const
{
    if (!item)
        return nullptr;
    for (SWITCH_INFO* record : switches)
        if (record->item == item)
            return record;
    return nullptr;
}

void WyrMinigamePathSwap::SelectSwitch(SWITCH_INFO* chosen, bool immediately)
{
    // The items to hide are collected before current changes, since they come from the old switch.
    // If the old one shows A and B and the new one B and C, only A is hidden and only C is shown.
    // A null choice hides the old items and leaves no switch in force.
    std::vector<hom::HOMItem*> hide;
    if (current) {
        for (hom::HOMItem* item : current->visibleItems)
            if (item->IsVisible())
                hide.push_back(item);
        current->item->SetGlowing(false, false, true, std::string());
    }
    current = chosen;
    std::vector<hom::HOMItem*> show;
    if (current) {
        for (hom::HOMItem* item : current->visibleItems)
            if (!item->IsVisible())
                show.push_back(item);
        // What both switches show stays where it is.
        std::erase_if(hide, [this](hom::HOMItem* item) { return Contains(current->visibleItems, item); });
        current->item->SetGlowing(true, true, true, std::string());
    }
    // The animation is asked only when there is one and the change is not immediate; a zero answer
    // means the item is switched here directly. Visibility is tested again after the call, so an
    // item already hidden by then is left alone.
    for (hom::HOMItem* item : hide)
        if ((immediately || !itemAnim || !itemAnim->OnRemove(item, 0)) && item->IsVisible())
            item->SetVisible(false);
    for (hom::HOMItem* item : show)
        if ((immediately || !itemAnim || !itemAnim->OnReveal(item, 0)) && !item->IsVisible())
            item->SetVisible(true);
}

// --- Play ----------------------------------------------------------------------------------------------

void WyrMinigamePathSwap::Open()
{
    // The base goes first, so the switches must be in the list by the time it returns. Without any
    // switch, current stays null and CanUsePath refuses every path in play.
    HOMMinigamePathSwap::Open();
    if (!switches.empty())
        SelectSwitch(switches.front(), true);
}

int32_t WyrMinigamePathSwap::OnItemClick(hom::HOMGameItem* clicked)
{
    // The base gets the click first, and a nonzero answer from it is final; only a click it left
    // at 0 can choose a switch.
    const int32_t result = HOMMinigamePathSwap::OnItemClick(clicked);
    // The guards of every click hold for switches as well.
    if (result != 0 || done || closing || InputLocked())
        return result;
    SWITCH_INFO* record = SwitchOf(hom::GetGameItem(clicked));
    if (!record)
        return 0;
    // During the automatic solve, or while the switch item is busy, the click is used up without
    // changing the switch.
    if (solving || IsItemBusy(record->item, 0))
        return kClickSwallowed;
    if (record != current) {
        SelectSwitch(record, false);
        UpdateProgress();
    }
    // Clicking the switch already in force counts as handled too, but changes nothing.
    return 1;
}

// Pieces travel only the paths of the switch in force; dealing, the
// automatic solve and a completed skip go any way.
bool WyrMinigamePathSwap::CanUsePath(hom::SWAPPATH_INFO* record)
{
    if (arranging || solving || skipped)
        return true;
    // A null current or a switch without paths refuses everything.
    return current && std::find(current->paths.begin(), current->paths.end(), record) != current->paths.end();
}

// --- Debug view -------------------------------------------------------------------------------------

void WyrMinigamePathSwap::RenderMain(const math::Vec2& offset, float scale)
{
    HOMMinigamePathSwap::RenderMain(offset, scale);
    const hom::HOMGameState* state = hom::HOMGameState::GetActive();
    if (state && state->debugDraw)
        ForwardToItemAnim(offset, scale);
}

// Goes by position on screen, not by the piece's recorded place: the first piece whose item covers
// the waypoint is taken, and null means none does.
hom::SWAPPIECE_INFO* WyrMinigamePathSwap::PieceAt(const hom::WaypointInfo* point) const
{
    for (hom::SWAPPIECE_INFO* piece : pieces)
        if (piece->item && point && piece->item->HitTest(point->GetPos()))
            return piece;
    return nullptr;
}

void WyrMinigamePathSwap::ForwardToItemAnim(const math::Vec2& offset, float scale)
{
    if (!current)
        return;
    dd::DdMan& draw = dd::DdMan::Instance();
    // Moves room positions into the drawn view: an item at (300, 200) of size (40, 40), with
    // offset (100, 50) and scale 2, gets a box from (400, 300) to (480, 380).
    const auto box = [&](const hom::HOMItem* item, uint32_t colour) {
        const math::Vec2 at = item->GetPos(true);
        draw.AddBox2D((at - offset) * scale, (at + item->size - offset) * scale, colour);
    };
    box(current->item, kSwitchColour);
    for (const hom::SWAPPATH_INFO* record : current->paths) {
        if (!record->path || record->path->points.empty())
            continue;
        // Only the two ends of a path are looked at, not the points between; an end with no piece
        // on it gets no box.
        for (const hom::WaypointInfo* end : {record->path->points.front(), record->path->points.back()})
            if (hom::SWAPPIECE_INFO* piece = PieceAt(end))
                box(piece->item, IsPieceCorrect(piece, -1) ? kCorrectColour : kWrongColour);
    }
}
