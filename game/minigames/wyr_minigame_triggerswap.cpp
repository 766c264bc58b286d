/*
 * Runs a swap puzzle in which a press on a trigger piece cycles the pieces standing on that
 * trigger's slots. SetupPieces builds the slot groups and triggerList from the entries'
 * parameters; ArrangePieces and OnItemClick then both move pieces through ApplyTrigger and
 * CyclePieces. A slot is an index into pieces, and IsPieceCorrectAt judges a piece on a slot by
 * home place or by group. ShowHint and SolveStep press no triggers: they exchange two pieces
 * directly, chosen with PartnersOf. The group and id in a piece's record change as pieces cycle,
 * so they are not fixed properties of the piece.
 */
#include "game/minigames/wyr_minigame_triggerswap.h"

#include <algorithm>

#include "engine/dd/dd_man.h"
#include "engine/math/crt_rand.h"
#include "engine/num/param_set.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_items_walk.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace {

constexpr const char* kLog = "wyr_minigame_triggerswap";
constexpr uint32_t kTriggerLineColour = 0xFFFF00FFu;
// Every entry of the round's range but group and external entries.
constexpr int32_t kWalkFlags = hom::kWalkHideIfUnused | hom::kWalkRoundRange;

// The list must not be empty, since the remainder would divide by zero; ShowHint checks that
// before both calls. A list of one draws no random number.
template <typename T> T* Pick(const std::vector<T*>& list)
{
    return list.size() == 1 ? list[0] : list[static_cast<size_t>(math::CrtRand()) % list.size()];
}

} // namespace

void WyrMinigameTriggerSwap::Register()
{
    hom::HOMMinigameFactory::Instance().Register(kKey, &hom::MakeMinigame<WyrMinigameTriggerSwap>, true);
}

WyrMinigameTriggerSwap::WyrMinigameTriggerSwap(hom::HOMRoom* playRoom) : HOMMinigameTriggerSwap(playRoom) {}

WyrMinigameTriggerSwap::~WyrMinigameTriggerSwap() = default;

bool WyrMinigameTriggerSwap::SetData(const hom::MinigameInfo* row)
{
    const bool unbounded = HOMMinigameTriggerSwap::SetData(row);
    noHintAtGroup = GetCustomString("NoHintAtGroup", std::string());
    return unbounded;
}

// --- Slots, groups and triggers -----------------------------------------------------------------------

int32_t WyrMinigameTriggerSwap::FindPieceById(const std::string& id) const
{
    // Ids compare without regard to case, and the first match wins when two pieces share one.
    for (size_t i = 0; i < pieces.size(); ++i)
        if (util::EqualsNoCase(static_cast<const PIECE_INFO*>(pieces[i])->id, id))
            return static_cast<int32_t>(i);
    return -1;
}

void WyrMinigameTriggerSwap::SetupPieces()
{
    groups.Clear();
    triggerList.clear();
    if (!itemList)
        return;
    const auto take = [](const std::string& name, const hom::ItemListEntry& entry, void* self) {
        static_cast<WyrMinigameTriggerSwap*>(self)->AddPiece(name, &entry);
    };
    hom::ForEachMinigameItem(this, itemList, take, this, kWalkFlags);
    const auto paramsOf = [](const hom::SWAPPIECE_INFO* piece, num::ParamSet& out) {
        out.ParseStrings(piece->entry->params, true);
    };
    // This pass must finish before the triggers are read, as a trigger may name the id of a piece
    // that comes later in the list. It also gathers each group's slots: when pieces 2 and 5 both
    // name group "a", that group holds slots 2 and 5.
    for (size_t i = 0; i < pieces.size(); ++i) {
        PIECE_INFO* piece = Record(pieces[i]);
        if (!piece->item || !piece->entry)
            continue;
        num::ParamSet params;
        paramsOf(piece, params);
        piece->group = params.GetString("group", std::string());
        if (!piece->group.empty()) {
            GROUPSWAP_INFO* group = groups.Find(piece->group);
            if (!group) {
                group = new GROUPSWAP_INFO{piece->group, {}};
                groups.Add(piece->group, group);
            }
            group->slots.push_back(static_cast<int32_t>(i));
        }
        piece->id = params.GetString("id", std::string());
    }
    for (hom::SWAPPIECE_INFO* piece : pieces) {
        if (!piece->item || !piece->entry)
            continue;
        num::ParamSet params;
        paramsOf(piece, params);
        const std::string ids = params.GetString("trigger", std::string());
        if (ids.empty())
            continue;
        const std::vector<std::string> tokens = util::Tokenize(ids, ",");
        if (tokens.size() < 2) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! Trigger item " << piece->entry->item
                                             << " contains invalid CustomData!!!";
            continue;
        }
        TRIGGER_INFO trigger{piece, {}};
        for (const std::string& token : tokens) {
            const int32_t index = FindPieceById(token);
            // An unknown or repeated id ends the reading, but the trigger is still added with the
            // slots found so far: the ids "a,b,b,c" leave the slots of a and b.
            if (index < 0 || std::find(trigger.slots.begin(), trigger.slots.end(), index) != trigger.slots.end()) {
                LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! Trigger item " << piece->entry->item
                                                 << " contains incorrect parameters!!!";
                break;
            }
            trigger.slots.push_back(index);
        }
        triggerList.push_back(std::move(trigger));
    }
    if (triggerList.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! No triggers found in minigame " << GetName() << " !!!";
}

const WyrMinigameTriggerSwap::TRIGGER_INFO* WyrMinigameTriggerSwap::TriggerOfItem(const hom::HOMItem* item) const
{
    // The pointer returned leads into triggerList, so it lasts only until SetupPieces rebuilds the
    // list.
    if (!item)
        return nullptr;
    for (const TRIGGER_INFO& trigger : triggerList)
        if (trigger.piece && trigger.piece->item == item)
            return &trigger;
    return nullptr;
}

// Only triggers are pressed.
bool WyrMinigameTriggerSwap::CanPickPiece(hom::SWAPPIECE_INFO* piece)
{
    return piece && TriggerOfItem(piece->item) && HOMMinigameSwapBase::CanPickPiece(piece);
}

// --- Correctness -----------------------------------------------------------------------------------------

bool WyrMinigameTriggerSwap::IsPieceCorrectAt(hom::SWAPPIECE_INFO* piece, int32_t index)
{
    if (!piece)
        return false;
    // An index of -1 asks about the slot the piece stands on now; a piece found on none is not
    // correct.
    if (index == -1) {
        index = IndexOfPiece(piece);
        if (index < 0)
            return false;
    }
    if (index == piece->place)
        return true;
    // Away from home a piece is still correct on any slot of the group its record names. With
    // slots 2 and 5 in that group, a piece whose place is 2 passes on 5 as well; without a group
    // only 2 counts.
    const std::string& name = Record(piece)->group;
    const GROUPSWAP_INFO* group = name.empty() ? nullptr : groups.Find(name);
    return group && std::find(group->slots.begin(), group->slots.end(), index) != group->slots.end();
}

bool WyrMinigameTriggerSwap::IsPieceCorrect(hom::SWAPPIECE_INFO* piece, int32_t place)
{
    return IsPieceCorrectAt(piece, place);
}

// --- Moves ------------------------------------------------------------------------------------------------

void WyrMinigameTriggerSwap::CyclePieces(const std::vector<hom::SWAPPIECE_INFO*>& list)
{
    // The set the base moves: pieces with an item, each once.
    std::vector<hom::SWAPPIECE_INFO*> set;
    for (hom::SWAPPIECE_INFO* piece : list)
        if (piece && piece->item && std::find(set.begin(), set.end(), piece) == set.end())
            set.push_back(piece);
    if (set.size() < 2)
        return;
    // Copied by value, since the loop's first turn overwrites this record. Group and id pass one
    // step toward the front, and the first piece's go to the last: groups x, y, z on three pieces
    // become y, z, x.
    const PIECE_INFO first = *Record(set.front());
    for (size_t i = 0; i + 1 < set.size(); ++i) {
        Record(set[i])->group = Record(set[i + 1])->group;
        Record(set[i])->id = Record(set[i + 1])->id;
    }
    Record(set.back())->group = first.group;
    Record(set.back())->id = first.id;
    // The base gets set rather than list, so it works on exactly the pieces whose group and id
    // were passed on, in the same order.
    HOMMinigameTriggerSwap::CyclePieces(set);
}

bool WyrMinigameTriggerSwap::ApplyTrigger(const TRIGGER_INFO& trigger)
{
    std::vector<hom::SWAPPIECE_INFO*> moved;
    for (int32_t slot : trigger.slots)
        if (hom::SWAPPIECE_INFO* piece = PieceOnPlace(slot))
            moved.push_back(piece);
    // In play one busy piece refuses the whole press, and all are checked before anything moves,
    // so a refused press changes nothing. The shuffle skips both this check and the swap notice.
    if (!shuffling)
        for (hom::SWAPPIECE_INFO* piece : moved)
            if (IsItemBusy(piece->item, 1))
                return false;
    CyclePieces(moved);
    if (!shuffling)
        NotifySwap(moved);
    return true;
}

void WyrMinigameTriggerSwap::ArrangePieces()
{
    if (triggerList.empty())
        return;
    shuffling = arranging = true;
    // The start is mixed by random presses of the puzzle's own triggers rather than by a free
    // deal, so it is a position that presses lead to.
    for (int32_t i = 0; i < kShufflePresses; ++i)
        ApplyTrigger(triggerList[static_cast<size_t>(math::CrtRand()) % triggerList.size()]);
    shuffling = arranging = false;
    for (hom::SWAPPIECE_INFO* piece : pieces) {
        if (!piece->item)
            continue;
        UpdatePieceDisplay(piece);
        if (itemAnim)
            itemAnim->OnStart(piece->item, IsPieceCorrectAt(piece, -1), 0);
    }
}

// --- Clicks, hints and the automatic solve ------------------------------------------------------------------

int32_t WyrMinigameTriggerSwap::OnItemClick(hom::HOMGameItem* clicked)
{
    hom::HOMItem* item = hom::GetGameItem(clicked);
    // An answer of 0 or more from the prelude settles the click; a negative one lets it go on to
    // the triggers.
    if (const int32_t answer = ClickPrelude(item); answer >= 0)
        return answer;
    const TRIGGER_INFO* trigger = TriggerOfItem(item);
    if (!trigger)
        return 0;
    // The click counts as handled and returns 1 even when a busy piece makes ApplyTrigger refuse.
    ApplyTrigger(*trigger);
    UpdateProgress();
    return 1;
}

std::vector<hom::SWAPPIECE_INFO*> WyrMinigameTriggerSwap::PartnersOf(hom::SWAPPIECE_INFO* piece)
{
    std::vector<hom::SWAPPIECE_INFO*> out;
    // The index i is also the slot on which other stands. A partner is wrong there while piece
    // would be right: a piece whose place is 4 gets pieces[4] as a partner if that one is wrong
    // and may be exchanged.
    for (size_t i = 0; i < pieces.size(); ++i) {
        hom::SWAPPIECE_INFO* other = pieces[i];
        if (other != piece && other->item && !IsPieceCorrectAt(other, -1) &&
            IsPieceCorrectAt(piece, static_cast<int32_t>(i)) && CanSwapForHint(piece, other))
            out.push_back(other);
    }
    return out;
}

int32_t WyrMinigameTriggerSwap::ShowHint(int32_t /*value*/)
{
    if (IsEndEffectActive(false))
        return 0;
    std::vector<hom::SWAPPIECE_INFO*> candidates;
    // The group in noHintAtGroup only bars a piece from being picked as the wrong one; its partner
    // may still belong to that group.
    for (hom::SWAPPIECE_INFO* piece : pieces)
        if (piece->item && !IsPieceCorrectAt(piece, -1) && !IsItemBusy(piece->item, 0) &&
            (noHintAtGroup.empty() || !util::EqualsNoCase(Record(piece)->group, noHintAtGroup)))
            candidates.push_back(piece);
    if (candidates.empty())
        return 0;
    DropSelection();
    hom::SWAPPIECE_INFO* wrong = Pick(candidates);
    const std::vector<hom::SWAPPIECE_INFO*> partners = PartnersOf(wrong);
    if (partners.empty())
        return 0;
    hom::SWAPPIECE_INFO* partner = Pick(partners);
    // The partner comes right; the wrong piece may, on the partner's slot.
    if (partner->rotation > 0)
        TurnHome(partner);
    if (wrong->rotation > 0 && IsPieceCorrectAt(partner, IndexOfPiece(wrong)))
        TurnHome(wrong);
    GlowOff(wrong);
    GlowOff(partner);
    SwapPieces(wrong, partner);
    DropSelection();
    if (room)
        room->HintItems({wrong->item, partner->item});
    return 2;
}

// Each step brings every wrong piece's partner onto the wrong piece's
// slot, so every step makes one more piece correct: on the slots of a
// group no exchange of home places is needed.
void WyrMinigameTriggerSwap::SolveStep()
{
    // Stays false only when the pass meets no wrong piece. One that is busy or has no free partner
    // still sets it, so the solve does not count as finished.
    solving = false;
    for (hom::SWAPPIECE_INFO* piece : pieces) {
        if (!piece->item || IsPieceCorrectAt(piece, -1))
            continue;
        solving = true;
        if (IsItemBusy(piece->item, 1))
            continue;
        // Asked afresh for each piece, as an exchange earlier in the same pass changes who stands
        // on which slot.
        std::vector<hom::SWAPPIECE_INFO*> partners = PartnersOf(piece);
        std::erase_if(partners, [this](hom::SWAPPIECE_INFO* other) { return IsItemBusy(other->item, 1); });
        if (partners.empty())
            continue;
        hom::SWAPPIECE_INFO* partner = partners.front();
        if (partner->rotation > 0)
            TurnHome(partner);
        if (piece->rotation > 0)
            TurnHome(piece);
        SwapPieces(piece, partner);
    }
}

// --- Debug view ----------------------------------------------------------------------------------------------

void WyrMinigameTriggerSwap::RenderMain(const math::Vec2& offset, float scale)
{
    HOMMinigameTriggerSwap::RenderMain(offset, scale);
    const hom::HOMGameState* state = hom::HOMGameState::GetActive();
    if (state && state->debugDraw)
        ForwardToItemAnim(offset, scale);
}

void WyrMinigameTriggerSwap::ForwardToItemAnim(const math::Vec2& offset, float scale)
{
    dd::DdMan& draw = dd::DdMan::Instance();
    // Takes a point of the room to where it is drawn: with offset (100, 0) and scale 2, the point
    // (300, 200) lands on (400, 400).
    const auto view = [&](const math::Vec2& point) { return (point - offset) * scale; };
    for (const TRIGGER_INFO& trigger : triggerList) {
        if (!trigger.piece || !trigger.piece->item)
            continue;
        const math::Vec2 from = view(trigger.piece->item->GetCenter(true));
        for (int32_t slot : trigger.slots) {
            // The lines follow slots, not pieces, so after a press they lead to the pieces
            // standing there now, labelled with their current group and id.
            hom::SWAPPIECE_INFO* piece = PieceOnPlace(slot);
            if (!piece)
                continue;
            const math::Vec2 at = view(piece->item->GetCenter(true));
            draw.AddLine2D(from, at, kTriggerLineColour);
            FontManager::Get().Printf(at, "%s\n%s", Record(piece)->group.c_str(), Record(piece)->id.c_str());
        }
    }
}
