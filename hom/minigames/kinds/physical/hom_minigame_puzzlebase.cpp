/*
 * Gathers the room's puzzle items into a list of entries, then works out win, skip, hint and
 * editor by walking that list. SetData fills it through SetupPuzzle and AddPuzzleItem before
 * trying to restore a state. IsRoundComplete works across repeated calls: it waits until the
 * puzzles are solved, starts the end effect and reports true once that is over. OnComplete solves
 * the active puzzles itself and starts the same effect.
 */
#include "hom/minigames/kinds/physical/hom_minigame_puzzlebase.h"

#include "engine/puzzle/puzzle.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/kinds/physical/puzzle_minigame_editor.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_puzzlebase";
constexpr const char* kPuzzleKind = "puzzle";

void LogAssert() { LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---"; }

} // namespace

void RegisterPhysicalKinds(HOMMinigameFactory& factory)
{
    factory.Register("puzzle", &MakeMinigame<HOMMinigamePuzzleBase>, true);
}

HOMMinigamePuzzleBase::HOMMinigamePuzzleBase(HOMRoom* playRoom) : HOMMinigameBase(playRoom) { familyCode = kFamily; }

HOMMinigamePuzzleBase::~HOMMinigamePuzzleBase()
{
    for (PUZZLE_ENTRY* entry : entries)
        delete entry;
}

puzzle::Puzzle* HOMMinigamePuzzleBase::PuzzleOf(HOMItem* item)
{
    // The cast checks nothing itself, so the kind name has to match first. A null item gives null,
    // which spares the callers a test.
    return item && item->GetKindName() == kPuzzleKind ? static_cast<puzzle::Puzzle*>(item->GetKindData()) : nullptr;
}

// --- Set-up --------------------------------------------------------------------------------------------

bool HOMMinigamePuzzleBase::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameBase::SetData(row);
    if (!data)
        return unbounded;
    // The entries are collected before the restore, so an override of OnRestoreFailed finds them
    // filled. A failure is reported here at once; a success waits in restored_ until Open.
    SetUpFromRow(false);
    SetupPuzzle();
    restored_ = RestoreState(data);
    if (restored_)
        freshStart = false;
    else
        OnRestoreFailed();
    return unbounded;
}

void HOMMinigamePuzzleBase::Open()
{
    if (restored_)
        OnRestored();
    HOMMinigameBase::Open();
}

void HOMMinigamePuzzleBase::SetupPuzzle()
{
    if (!room) {
        LogAssert();
        return;
    }
    for (HOMItem* item : room->items)
        if (item && item->GetKindName() == kPuzzleKind)
            AddPuzzleItem(item, nullptr, true);
    if (entries.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!!! No puzzle objects found in room of minigame " << GetName()
                                         << " !!!";
}

void HOMMinigamePuzzleBase::AddPuzzleItem(HOMItem* item, void* pointer, bool active)
{
    for (PUZZLE_ENTRY* entry : entries)
        if (entry->item == item) {
            // The entry keeps its active flag, and the item is not activated or animated a second
            // time.
            entry->pointer = pointer;
            return;
        }
    entries.push_back(new PUZZLE_ENTRY{item, pointer, active});
    if (!item)
        return;
    // The item is switched on even for an inactive entry; that flag only keeps its puzzle out of
    // the win, skip, hint and editor search.
    item->SetActive(true);
    if (itemAnim)
        itemAnim->OnStart(item, false, 0);
}

// --- The win -------------------------------------------------------------------------------------------

bool HOMMinigamePuzzleBase::IsSolved()
{
    // An active entry whose item carries no puzzle does not block the win, and a list without
    // active entries counts as solved.
    for (const PUZZLE_ENTRY* entry : entries) {
        if (!entry->active)
            continue;
        if (!entry->item) {
            LogAssert();
            continue;
        }
        puzzle::Puzzle* puzzle = PuzzleOf(entry->item);
        // A piece in the player's hand may sit right for a moment only.
        if (puzzle && (puzzle->held || !puzzle->IsSolved()))
            return false;
    }
    return true;
}

bool HOMMinigamePuzzleBase::IsRoundComplete()
{
    // The effect runs once: the round ends when it has finished.
    if (IsEndEffectActive(false)) {
        if (!IsEndEffectDone())
            return false;
        // OnComplete starts the effect without calling Solve itself, so a skipped round may arrive
        // here with solved still unset.
        if (!solved)
            Solve();
        return true;
    }
    if (!done) {
        if (IsSolved())
            Solve();
        if (!done)
            return false;
    }
    // Nothing has been started yet, so a refusal here only postpones the effect to a later call.
    if (IsBusy() || !MayStartEndEffect())
        return false;
    StartEndEffect(false);
    for (const PUZZLE_ENTRY* entry : entries)
        PlayEndAnimation(entry->item);
    ShowClickToContinue();
    // Without an end effect the round is over now.
    return !IsEndEffectActive(false);
}

void HOMMinigamePuzzleBase::OnComplete()
{
    if (IsEndEffectActive(false))
        FinishEndEffect(true);
    for (const PUZZLE_ENTRY* entry : entries)
        if (entry->active)
            if (puzzle::Puzzle* puzzle = PuzzleOf(entry->item))
                puzzle->SolveAll();
    StartEndEffect(false);
}

int32_t HOMMinigamePuzzleBase::ShowHint(int32_t /*value*/)
{
    // Puzzles are tried in list order and the first successful SolveOne ends the search: if it
    // fails on the first of three, the second is asked.
    for (const PUZZLE_ENTRY* entry : entries)
        if (entry->active)
            if (puzzle::Puzzle* puzzle = PuzzleOf(entry->item); puzzle && puzzle->SolveOne())
                return 1;
    return 0;
}

// --- The editor ----------------------------------------------------------------------------------------

puzzle::PuzzleEditorLink* HOMMinigamePuzzleBase::FindEditablePuzzle()
{
    puzzle::Puzzle* first = nullptr;
    for (const PUZZLE_ENTRY* entry : entries) {
        puzzle::Puzzle* puzzle = entry->active ? PuzzleOf(entry->item) : nullptr;
        if (!puzzle)
            continue;
        if (!first) {
            first = puzzle;
            if (!first->editor)
                first->OpenEditor();
        } else if (puzzle->editor) {
            LogAssert();
            return nullptr;
        }
    }
    return first ? first->editor : nullptr;
}

void HOMMinigamePuzzleBase::OpenEditor(bool open)
{
    if (!StartsEditor(open))
        return;
    const PuzzleMinigameEditorMaker& maker = GetPuzzleMinigameEditorMaker();
    // Tested before FindEditablePuzzle runs, because that call can open an editor on the puzzle,
    // which nothing would host without a maker.
    if (!maker.create) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Minigame " << GetName() << ": no puzzle editor in this program";
        return;
    }
    editor = maker.create(*this, FindEditablePuzzle());
}

void HOMMinigamePuzzleBase::OnEditorClosed()
{
    // Inactive entries are visited too, unlike in FindEditablePuzzle.
    for (const PUZZLE_ENTRY* entry : entries)
        if (puzzle::Puzzle* puzzle = PuzzleOf(entry->item); puzzle && puzzle->editor)
            puzzle->EditorClosed();
}

} // namespace hom
