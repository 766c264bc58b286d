/*
 * Runs a puzzle in which the player fills a board with one continuous line, starting on a free
 * cell and extending it by clicking arrows. Fill sends the line straight on until a cell that is
 * not free or the edge stops it, with later cells waiting on their own timers. Tick advances the
 * timers and, once nothing moves, has PlaceArrows show the arrows beside the line's head or note a
 * dead end, which leads to a prompt and a reset. A skip or hint that comes during movement is kept
 * as a flag for Tick. Load builds cells and arrows from the grid file WriteGrid writes.
 */
#include "hom/minigames/kinds/grid/hom_minigame_fillgrid.h"

#include <set>

#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfx/particles/vfx_grid_set.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/hom_item_links.h"
#include "hom/minigames/editors/hom_minigame_grid_editor.h"
#include "hom/minigames/grids/hom_minigame_item_gridset.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/minigame_links.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"
#include "platform/luaplus/lua_value.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_fillgrid";
constexpr const char* kGlobal = "FillgridInfo";
// Indexed by the cell state, so the order must follow the state constants. The same words are the
// file's keys for the state images and the values of each cell's State, so renaming one makes
// existing grid files unreadable in that place.
constexpr const char* kStateNames[] = {"free", "fill", "block"};
constexpr float kDefaultDelay = 0.2f;
constexpr float kLongestDelay = 10.0f;
// The sound event of a cell that changes in play (the item's use sound).
constexpr int32_t kChangeSound = 2;

// The fill grids alive, so that a prompt answered after its grid went finds nothing.
std::set<const void*>& LiveGames()
{
    // Created on first use, so it exists before the first grid enters itself, whatever the order
    // of static initialisation.
    static std::set<const void*> games;
    return games;
}

} // namespace

void RegisterFillGrid(HOMMinigameFactory& factory)
{
    factory.Register("fillgrid", &MakeMinigame<HOMMinigameFillGrid>, true);
}

HOMMinigameFillGrid::HOMMinigameFillGrid(HOMRoom* room) : HOMMinigameGrid(room)
{
    grid = std::make_unique<HOMItemFillGridset>();
    LiveGames().insert(this);
}

HOMMinigameFillGrid::~HOMMinigameFillGrid()
{
    // Taken off the list first, so a prompt answered from here on no longer reaches this object.
    LiveGames().erase(this);
    // The class is named because a virtual call in a destructor does not reach a derived override
    // anyway. Clear just hides the arrows; RemoveArrows then takes their items out of the room.
    HOMMinigameFillGrid::Clear();
    RemoveArrows();
}

std::string HOMMinigameFillGrid::StateName(int32_t state)
{
    return state >= kFree && state <= kBlock ? kStateNames[state] : "invalid";
}

int32_t HOMMinigameFillGrid::StateFromName(const std::string& name)
{
    // Case is ignored, so "Fill" and "fill" give the same state. An unknown or empty name gives
    // kNoState, which Load passes on to KnownCellState.
    for (int32_t state = kFree; state <= kBlock; ++state)
        if (util::EqualsNoCase(name, kStateNames[state]))
            return state;
    return kNoState;
}

// --- The grid file --------------------------------------------------------------------------------

bool HOMMinigameFillGrid::Save(const std::string& path) { return grid && SaveGridFile(path); }

void HOMMinigameFillGrid::WriteGrid(script::WriteLua& writer) const
{
    if (!grid)
        return;
    // The keys written from here on are the ones Load reads; change both together.
    writer.BeginTable(kGlobal);
    grid->WriteSettings(&writer);
    for (int32_t state = kFree; state <= kBlock; ++state)
        writer.WriteString(kStateNames[state], stateImages[state]);
    writer.WriteString("ArrowSprite", arrowImage);
    writer.BeginTable("Items");
    for (const auto& kept : cells) {
        const auto* record = static_cast<const FillCell*>(kept.get());
        writer.BeginTable("");
        writer.WriteString("State", StateName(record->state));
        writer.WriteInt("X", record->column);
        writer.WriteInt("Y", record->row);
        // A cell without an item is written with layer 0, the same value Load assumes when the key
        // is absent.
        writer.WriteInt("Layer", record->item ? record->item->layer : 0);
        writer.EndTable(true);
    }
    writer.EndTable(true);
    writer.EndTable(false);
}

bool HOMMinigameFillGrid::Load(const std::string& path)
{
    // The old board goes before the file is read, so a failed load leaves no old cells in play.
    Clear();
    if (!grid)
        return false;
    return ReadGridFile(path, kGlobal, kLog, [this, &path](const luaplus::Value& table) {
        grid->ReadSettings(table);
        for (int32_t state = kFree; state <= kBlock; ++state)
            stateImages[state] = script::GetString(table, kStateNames[state], "");
        arrowImage = script::GetString(table, "ArrowSprite", "");
        // The free image sets the sprite size, so it has to be accepted before any cell is
        // created; otherwise the load stops here.
        if (!ApplySpriteSize(stateImages[kFree]))
            return false;
        ForEachGridEntry(table, path, [this, &path](const luaplus::Value& entry) {
            const std::string name = script::GetString(entry, "State", "");
            CreateGridItem(script::GetInt(entry, "X", 1), script::GetInt(entry, "Y", 1),
                           script::GetInt(entry, "Layer", 0),
                           KnownCellState(path, name, StateFromName(name), kNoState, kFree));
        });
        ReportShortRows(path);
        // The arrows are made anew on each load because the file names their image.
        CreateArrows();
        return true;
    });
}

bool HOMMinigameFillGrid::Clear()
{
    // The head and the arrows' targets are plain pointers to cells. They are dropped before the
    // base clears the board, so nothing here still refers to an old cell.
    head = nullptr;
    arrowsPending = false;
    completionPending = false;
    HideArrows();
    for (Arrow& arrow : arrows)
        arrow.target = nullptr;
    return HOMMinigameGrid::Clear();
}

void HOMMinigameFillGrid::LoadGridFile() { Load(GetGridFilePath()); }

HOMMinigameEditorBase* HOMMinigameFillGrid::MakeEditor() { return new HOMMinigameFillGridEditor(this); }

void HOMMinigameFillGrid::OnEditorClosed()
{
    // The board is read back from its file, so changes made in the editor but not saved are
    // dropped.
    Clear();
    Load(GetGridFilePath());
}

// --- Arrows ---------------------------------------------------------------------------------------

void HOMMinigameFillGrid::RemoveArrows()
{
    for (Arrow& arrow : arrows) {
        if (arrow.item && room)
            room->RemoveItem(arrow.item, true);
        // The slot is emptied as well, so the removed item is not hidden, moved or compared with a
        // click later.
        arrow = Arrow{};
    }
}

void HOMMinigameFillGrid::CreateArrows()
{
    // Removing the old set first keeps a second call from leaving two sets of arrows in the room.
    RemoveArrows();
    if (arrowImage.empty() || !room)
        return;
    // A throwaway sprite, made to check that the image exists and to measure it.
    ui::UISprite sprite;
    sprite.Create(arrowImage, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    if (!sprite.HasImage())
        return;
    sprite.Tick(0.0f);
    const math::Vec2 size = sprite.GetScaledSize(1.0f);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    for (int32_t direction = 0; direction < 4; ++direction) {
        std::string name;
        std::string kind;
        std::string param;
        HOMItem* item = HOMItemFactory::Get().CreateItem(arrowImage, room, name, kind, param);
        if (!item)
            continue;
        // The sprite's size is a fraction of the screen, while Init is given whole pixels: 0.05 on
        // a screen 1920 wide gives 96.
        item->Init(arrowImage, arrowImage, 0, 0, static_cast<int32_t>(size.x * static_cast<float>(screen.width)),
                   static_cast<int32_t>(size.y * static_cast<float>(screen.height)), 0, "");
        item->SetActive(true);
        item->SetVisible(false);
        item->RecordState();
        // The slot number doubles as the direction number Fill passes to GetNeighbour. One picture
        // serves all four, turned by 0, -90, -180 and -270 degrees.
        item->SetRotation(-90.0f * static_cast<float>(direction), false);
        room->AddItem(item);
        arrows[direction].item = item;
    }
}

void HOMMinigameFillGrid::HideArrows()
{
    for (Arrow& arrow : arrows)
        if (arrow.item && arrow.item->Visible) {
            arrow.item->SetVisible(false);
            arrow.item->RecordState();
        }
}

void HOMMinigameFillGrid::PlaceArrows()
{
    arrowsPending = false;
    if (done)
        return;
    // A head without a free neighbour is a dead end only while free cells
    // are left: on a full board the win comes instead.
    noMovesPending = grid && !grid->AllCorrect();
    // Each arrow still pointing at a free cell clears the dead-end flag set above. If the head's
    // neighbours are all filled while a free cell remains elsewhere, the flag stays set and Tick
    // opens the prompt.
    for (Arrow& arrow : arrows) {
        if (!arrow.target)
            continue;
        // The targets were chosen when the run began, while its later cells still counted as free.
        // Now that the timers have run out, the cell behind the head is filled and its arrow falls
        // away here.
        if (arrow.target->state != kFree || !arrow.target->item) {
            arrow.target = nullptr;
            continue;
        }
        if (arrow.item) {
            // The position is the item's corner, so half the arrow's size is taken off to centre
            // it: a centre at 0.50 and a size of 0.06 give 0.47.
            const math::Vec2 centre = arrow.target->item->GetCenter(true);
            arrow.item->SetPos(centre - arrow.item->size * 0.5f, true);
            arrow.item->SetVisible(true);
            arrow.item->RecordState();
        }
        noMovesPending = false;
    }
}

// --- Cells ----------------------------------------------------------------------------------------

std::string HOMMinigameFillGrid::GetStateSprite(int32_t state)
{
    if (state >= kFree && state <= kBlock)
        return stateImages[state];
    // Index 3, one past the cell states, stands for the arrow image; SetStateSprite numbers it the
    // same way.
    return state == 3 ? arrowImage : std::string();
}

HOMMinigameFillGrid::FillCell* HOMMinigameFillGrid::CellOfItem(const HOMItem* item) const
{
    return static_cast<FillCell*>(RecordOfItem(item));
}

void HOMMinigameFillGrid::SetCellState(CellRecord* record, int32_t state, bool instant)
{
    auto* cell = static_cast<FillCell*>(record);
    if (!cell)
        return;
    const std::string image = GetStateSprite(state);
    // When OnChange answers true the animation takes over the change of picture. In an instant
    // change, without an animator, or when it declines, the image is set directly.
    if (cell->item && (instant || !itemAnim || !itemAnim->OnChange(cell->item, image, 0, 0)))
        cell->item->SetImage(image);
    if (grid)
        grid->SetItemValue(state, cell->item, false);
    cell->state = state;
    // An instant change also stops the cell's timer and forgets its pending state. Without this, a
    // reset in the middle of a run would see the waiting cells fill afterwards.
    if (instant) {
        cell->timer.remaining = -1.0f;
        cell->pending = kNoState;
    } else if (cell->item) {
        GetItemServices().PlayItemEvent(cell->item->info, kChangeSound, false);
    }
}

void HOMMinigameFillGrid::FreeCells()
{
    for (const auto& kept : cells) {
        auto* cell = static_cast<FillCell*>(kept.get());
        // Blocked cells belong to the layout and stay. Cells waiting in a run are still free, yet
        // they are set again too, which cancels their timers.
        if (cell->state != kBlock)
            SetCellState(cell, kFree, true);
    }
}

void HOMMinigameFillGrid::FillFreeCells()
{
    for (const auto& kept : cells) {
        auto* cell = static_cast<FillCell*>(kept.get());
        // The rest of the board changes in one call, without delays between cells. IsRoundComplete
        // notices the full board later; nothing is reported from here.
        if (cell->state == kFree)
            SetCellState(cell, kFill, false);
    }
}

bool HOMMinigameFillGrid::CycleCellAt(const math::Vec2& point)
{
    auto* cell = static_cast<FillCell*>(RecordAtPoint(point));
    if (!cell)
        return false;
    // Steps through free, fill and block and back to free: from block, (2 + 1) % 3 gives 0.
    SetCellState(cell, (cell->state + 1) % 3, false);
    return true;
}

bool HOMMinigameFillGrid::SetStateSprite(int32_t index, const std::string& image)
{
    if (index < 0 || index > 3)
        return false;
    if (index == 3) {
        arrowImage = image;
        for (Arrow& arrow : arrows)
            if (arrow.item)
                arrow.item->SetImage(image);
        return true;
    }
    // The size is checked before the image is stored, so a refused image leaves the old one in
    // place.
    if (index == kFree && !ApplySpriteSize(image))
        return false;
    stateImages[index] = image;
    // Cells already in this state are set to it again, which makes them show the new image.
    for (const auto& kept : cells)
        if (static_cast<FillCell*>(kept.get())->state == index)
            SetCellState(kept.get(), index, false);
    return true;
}

// --- Play -----------------------------------------------------------------------------------------

void HOMMinigameFillGrid::ReadSettings()
{
    HOMMinigameGrid::ReadSettings();
    // The range test that follows is a negated "inside the range", so a NaN fails it too. Both
    // ends are allowed: 0 and 10 are kept, while 12 is replaced by 0.2.
    changeDelay = GetCustomValue("ChangeDelay", kDefaultDelay);
    // A delay no run could wait out would keep the board busy for good.
    if (!(changeDelay >= 0.0f && changeDelay <= kLongestDelay)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "infos/minigames.lua, " << GetName() << ": ChangeDelay " << changeDelay
                                         << " is outside 0 to " << kLongestDelay << " seconds; " << kDefaultDelay
                                         << " is used";
        changeDelay = kDefaultDelay;
    }
    hintGridFile = GetCustomString("HintPartGrid", "");
    hintGrid.reset();
    if (hintGridFile.empty())
        return;
    hintGrid = std::make_unique<vfx::VFXGridSet>();
    if (!hintGrid->Load(hintGridFile)) {
        // A set that failed to load is dropped, so ShowHint falls back to filling cells, just as
        // when no file is named.
        hintGrid.reset();
        LOG_MSG(util::MSG_BADDATA, kLog) << "Cannot load hint partgrid " << hintGridFile;
        hintGridFile.clear();
    }
}

void HOMMinigameFillGrid::Open()
{
    head = nullptr;
    // Play begins with each unblocked cell free, even if the grid file marks it as filled.
    FreeCells();
    HOMMinigameGrid::Open();
}

void HOMMinigameFillGrid::Reset(const MinigameResetItem* record)
{
    HideArrows();
    FreeCells();
    head = nullptr;
    arrowsPending = false;
    HOMMinigameGrid::Reset(record);
}

// Has two uses: without a head, kStart fills the clicked cell alone and makes it the head; with a
// head, the line runs from the given cell in the given direction. Any other call without a head
// changes nothing.
void HOMMinigameFillGrid::Fill(FillCell* cell, int32_t direction)
{
    if (!grid || !cell)
        return;
    if (head) {
        if (direction < 0 || direction > 3) {
            LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
            return;
        }
        HideArrows();
        float delay = 0.0f;
        GridCell* at = grid->FindCellOfItem(cell->item);
        FillCell* walk = cell;
        while (walk && walk->state == kFree) {
            // The first cell fills at once and the others wait: with a delay of 0.2 they follow
            // after 0.2, 0.4 and 0.6 seconds. With a delay of 0 the whole run fills in this call.
            if (delay < 0.01f) {
                SetCellState(walk, kFill, false);
            } else {
                walk->pending = kFill;
                walk->timer.Start(delay);
            }
            // The head moves ahead of the picture: it is already the run's last cell while the
            // cells before it are still waiting.
            head = walk;
            at = grid->GetNeighbour(at, direction);
            // At the edge there is no neighbour, which ends the run like a cell that is not free.
            walk = at ? static_cast<FillCell*>(at->data) : nullptr;
            delay += changeDelay;
        }
    } else if (direction == kStart) {
        head = cell;
        SetCellState(cell, kFill, false);
    }
    if (!head)
        return;
    // The arrows are shown later by Tick, once the run has stopped. The targets set below may
    // still include cells that are about to fill; PlaceArrows sorts those out.
    arrowsPending = true;
    GridCell* at = grid->FindCellOfItem(head->item);
    for (int32_t d = 0; d < 4; ++d) {
        GridCell* next = at ? grid->GetNeighbour(at, d) : nullptr;
        arrows[d].target = next ? static_cast<FillCell*>(next->data) : nullptr;
    }
}

int32_t HOMMinigameFillGrid::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    if (const int32_t answer = ClickPrelude(item); answer >= 0)
        return answer;
    // Arrows are tested before cells, as each lies over the cell it leads to.
    for (int32_t d = 0; d < 4; ++d) {
        if (arrows[d].item != item)
            continue;
        if (!arrows[d].target) {
            LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
            return 0;
        }
        Fill(arrows[d].target, d);
        return 1;
    }
    if (FillCell* cell = CellOfItem(item)) {
        // A cell can be clicked just to start the line; after that the arrows extend it. Clicks on
        // other cells are still answered with 1, so they count as handled.
        if (!head && cell->state == kFree)
            Fill(cell, kStart);
        return 1;
    }
    return 0;
}

void HOMMinigameFillGrid::Tick(float dt)
{
    HOMMinigameGrid::Tick(dt);
    if (hintGrid)
        hintGrid->Update(dt);
    // Worked out afresh each frame from the running timers and the item animation.
    animating = false;
    for (const auto& kept : cells) {
        auto* cell = static_cast<FillCell*>(kept.get());
        if (cell->timer.remaining < 0.0f)
            continue;
        // Set before the timer advances, so the frame in which the last cell fills still counts as
        // moving and the arrows come on a later one.
        animating = true;
        cell->timer.Advance(dt);
        if (cell->timer.remaining < 0.0f) {
            SetCellState(cell, cell->pending, false);
            cell->pending = kNoState;
        }
    }
    if (itemAnim && itemAnim->IsBusy())
        animating = true;
    if (arrowsPending && !animating)
        PlaceArrows();
    if (!IsBusy() && completionPending) {
        OnComplete();
    } else if (hintPending) {
        FillFreeCells();
        hintPending = false;
    }
    if (noMovesPending && !IsBusy()) {
        // Cleared before the prompt opens, so one dead end gives one prompt and not one each
        // frame.
        noMovesPending = false;
        promptShown = true;
        gameflow::UIPopupManager::Callback callback;
        // The prompt holds a bare pointer that may outlive this object, which is why the answer
        // goes through the static NoMovesAnswered.
        callback.object = this;
        callback.function = &NoMovesAnswered;
        gameflow::UIPopupManager::Get().ShowPrompt(u"fillgrid_no_moves_header", u"fillgrid_no_moves_txt", u"OK_TXT", callback, false, true, true);
    }
}

void HOMMinigameFillGrid::NoMovesAnswered(void* self, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    // The address is just looked up, not followed, until it is known to belong to a living grid.
    if (LiveGames().count(self))
        static_cast<HOMMinigameFillGrid*>(self)->OnNoMovesAnswered();
}

void HOMMinigameFillGrid::OnNoMovesAnswered()
{
    promptShown = false;
    // The event is not looked at: any answer to the prompt starts the board over.
    Reset(nullptr);
}

bool HOMMinigameFillGrid::IsRoundComplete()
{
    if (IsEndEffectActive(false))
        return IsEndEffectDone();
    if (!done && grid && grid->AllCorrect())
        Solve();
    // The win waits for the last cells and effects to finish before the end animation starts.
    if (!done || IsBusy())
        return false;
    if (!(IsLastRound() && noLastRoundAnim))
        for (const auto& kept : cells)
            PlayEndAnimation(kept->item);
    // The call that starts the effect still answers false; a later call answers true once the
    // effect has ended.
    StartEndEffect(false);
    return false;
}

void HOMMinigameFillGrid::OnComplete()
{
    // A skip during a run is put off, and Tick calls this again when the board is no longer busy.
    if (animating) {
        completionPending = true;
        return;
    }
    FillFreeCells();
    // Sets the holder's round to the last one, whichever was being played: with Rounds at 3 it is
    // given 2.
    if (holder && data)
        MinigameLinks::Current().SetHolderRound(holder, data->Rounds - 1);
}

int32_t HOMMinigameFillGrid::ShowHint(int32_t /*value*/)
{
    // With a hint effect loaded, the hint replays it and leaves the board alone, and it is refused
    // while the effect still runs. Without one, the hint fills all free cells and so solves the
    // round.
    if (hintGrid) {
        if (!hintGrid->IsFinished())
            return 0;
        hintGrid->RestartAll();
        if (room)
            room->HintItems({});
        return 2;
    }
    if (animating)
        hintPending = true;
    else
        FillFreeCells();
    return 2;
}

bool HOMMinigameFillGrid::IsIdle() { return !completionPending && HOMMinigameGrid::IsIdle(); }

bool HOMMinigameFillGrid::IsBusy()
{
    // A running hint effect counts as busy too, which holds back the win and the no-moves prompt
    // until it ends.
    return animating || (hintGrid && !hintGrid->IsFinished()) || HOMMinigameGrid::IsBusy();
}

void HOMMinigameFillGrid::RenderMain(const math::Vec2& offset, float scale)
{
    // The board is drawn first, so the hint effect appears over the cells.
    HOMMinigameGrid::RenderMain(offset, scale);
    if (hintGrid)
        hintGrid->Render(offset, scale);
}

void HOMMinigameFillGrid::ForwardToItemAnim(const math::Vec2& offset, float scale)
{
    HOMMinigameGrid::ForwardToItemAnim(offset, scale);
    if (hintGrid)
        hintGrid->RenderDebugInfo(offset, scale);
}

} // namespace hom
