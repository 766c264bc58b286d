/*
 * Runs a tangram puzzle: it loads a grid of shapes, the pieces and the figure, scatters the pieces
 * over waypoints and lets the player drag, turn and drop them until each place of the figure holds
 * exactly one occupant. The figure takes places from the pieces' own elements at their home
 * positions, so home is also the solution that hints and the automatic finish aim for. Tick runs
 * either the drag or the hover step. Drops by mouse and arrivals from the item animation both end
 * in DropPiece, and a piece must be released from the figure before it is placed anew.
 */
#include "hom/minigames/kinds/tangram/hom_minigame_tanagram.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/background/bg_scene.h"
#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/state_cache.h"
#include "engine/script/write_lua.h"
#include "engine/util/data_bounds.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/itemanim/hom_itemanim_draw.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_grid.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_layout.h"
#include "hom/minigames/kinds/tangram/tangram_data.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_hit_test.h"
#include "hom/tables/minigames/minigame_data.h"
#include "platform/luaplus/lua_state.h"
#include "platform/luaplus/lua_value.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_tanagram";
// OnItemClick's answer for a click the minigame swallows.
constexpr int32_t kClickSwallowed = 3;

// Pads the number to three digits: "cat" and 2 give "cat_002".
std::string Numbered(const std::string& stem, int32_t n)
{
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%.3d", n);
    return stem + suffix;
}

bool LeftButtonDown() { return input::Mouse::Instance().pointers[0].buttons[0].down; }

} // namespace

void RegisterTangramKinds(HOMMinigameFactory& factory)
{
    factory.Register("tangram", &MakeMinigame<HOMMinigameTangram>, true);
}

HOMMinigameTangram::HOMMinigameTangram(HOMRoom* playRoom) : HOMMinigameBase(playRoom) { familyCode = kFamily; }

HOMMinigameTangram::~HOMMinigameTangram()
{
    // The item animation holds this object as its subscriber, so the link is cut before anything
    // is torn down.
    SubscribeToItemAnim(false);
    scene.reset();
    // Pieces and figure were made with a pointer to the grid, so they have to go before it does.
    Clear();
    delete grid;
    grid = nullptr;
}

// --- Set-up -------------------------------------------------------------------------------------------

bool HOMMinigameTangram::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameBase::SetData(row);
    if (!data)
        return unbounded;
    ReadItemListAndRules();
    if (room) {
        enableFX = GetCustomFlag("EnableFX");
        if (!data->ItemAnim.empty())
            SetupItemAnim(data->ItemAnim);
        // Comes after SetupItemAnim, because without an item animation the call does nothing.
        SubscribeToItemAnim(true);
        tangramInfo = TangramData::Get().Find(data->CustomData);
        if (!tangramInfo)
            LOG_MSG(util::MSG_BADDATA, kLog) << "Minigame " << GetName() << ": no row " << data->CustomData << " in "
                                             << TangramData::kFile;
        // Called without a row too: the empty name still drops the scene of an earlier set-up.
        LoadBackground(tangramInfo ? tangramInfo->BGScene : std::string());
    }
    return unbounded;
}

void HOMMinigameTangram::SubscribeToItemAnim(bool on)
{
    // The flag makes repeated calls harmless. It changes only when there is an animation, so a
    // call made too early can be repeated later.
    if (!itemAnim || subscribed_ == on)
        return;
    num::NotifyEvent<HOMItem>* moves = itemAnim->GetArrivalEvent(std::string());
    num::NotifyEvent<HOMItem>* turns = itemAnim->GetArrivalEvent("1");
    // A null handler takes the subscription back.
    if (moves)
        moves->Subscribe(this, on ? &PieceMoved : nullptr, nullptr);
    if (turns)
        turns->Subscribe(this, on ? &PieceRotated : nullptr, nullptr);
    subscribed_ = on;
}

void HOMMinigameTangram::PieceMoved(HOMItem* item, void* self, void* /*user*/)
{
    // The event hands back the untyped pointer given to Subscribe, which is this minigame.
    static_cast<HOMMinigameTangram*>(self)->OnPieceMoved(item);
}

void HOMMinigameTangram::PieceRotated(HOMItem* item, void* self, void* /*user*/)
{
    static_cast<HOMMinigameTangram*>(self)->OnPieceRotated(item);
}

void HOMMinigameTangram::LoadBackground(const std::string& name)
{
    scene.reset();
    if (name.empty())
        return;
    scene = std::make_unique<background::BGScene>();
    scene->Load(name);
}

void HOMMinigameTangram::Open()
{
    CreateEndDelay(false);
    endEffectStarted_ = false;
    // The round comes first, since scattering needs both its pieces and the waypoints of its
    // layout.
    LoadRound();
    // Only a fresh start shuffles; a game that goes on is not dealt again.
    if (freshStart)
        ScatterPieces();
    HOMMinigameBase::Open();
}

void HOMMinigameTangram::Close()
{
    if (hovered)
        hovered->SetGlowing(false, false, true, std::string());
    dragged = hovered = nullptr;
    HOMMinigameBase::Close();
}

std::string HOMMinigameTangram::TangramFile(int32_t round) const
{
    // The empty path makes Load fail, which LoadRound then logs.
    if (!tangramInfo)
        return std::string();
    const std::string stem = "tangram/" + tangramInfo->File;
    // The first round uses the bare name and later ones a number: "cat" gives tangram/cat.lua for
    // round 1 and tangram/cat_003.lua for round 3.
    return (round <= 1 ? stem : Numbered(stem, round)) + ".lua";
}

void HOMMinigameTangram::LoadRound()
{
    const int32_t round = GetRound();
    if (data && !data->Layout.empty())
        LoadLayout(round <= 1 ? data->Layout : Numbered(data->Layout, round));
    // The figure goes too, so the places of the last round cannot mix with those of the new one.
    ClearContent(true);
    if (Load(TangramFile(round))) {
        // The pictures belong to the grid's base shapes, which are there only once Load has read
        // the grid.
        LoadPieceImages();
        ReorderPieces();
    } else {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Cannot load layout.";
    }
}

// --- The file -------------------------------------------------------------------------------------------

bool HOMMinigameTangram::Load(const std::string& path)
{
    if (!grid)
        grid = new TngGrid;
    // The figure object survives, only emptied, so an edit target that points to it stays valid
    // across a reload.
    ClearContent(false);
    if (path.empty())
        return false;
    script::StateCache& cache = script::StateCache::Instance();
    luaplus::State* state = cache.Load(path, false);
    if (!state)
        return false;
    // Becomes true only when the grid was loaded and a Pieces table was found, even if that table
    // is empty.
    bool read = false;
    const luaplus::Value top = script::GetGlobal(state, "Tangram");
    const std::string gridName = top.IsTable() ? script::GetString(top, "Grid", "") : std::string();
    const bool gridLoaded = !gridName.empty() && grid->Load(gridName);
    // Without its grid (a name of no grid file, or of this file itself) the
    // tangram has no shapes: the round cannot be played.
    if (top.IsTable() && !gridLoaded)
        util::ReportDataProblem({path, "Tangram"}, "Grid", "\"" + gridName + "\"", "is no grid file");
    if (gridLoaded) {
        if (IsEditing())
            grid->BuildInstances();
        const luaplus::Value shape = script::GetField(top, "Layout");
        if (shape.IsTable()) {
            if (!figure)
                figure = new TngLayout(room, grid);
            figure->sourceFile = path;
            figure->sourceRow = "Layout";
            figure->Read(shape);
        }
        const luaplus::Value list = script::GetField(top, "Pieces");
        if (list.IsTable()) {
            read = true;
            int32_t index = 0;
            script::ForEachTable(list, [this, &index, &path](const luaplus::Value& entry) {
                auto* piece = new TngPiece(room, grid);
                // File and row are set before Read, so they are already known while the entry is
                // being read. The row counts from one: the first piece is "Pieces[1]".
                piece->sourceFile = path;
                piece->sourceRow = "Pieces[" + std::to_string(index + 1) + "]";
                piece->Read(entry);
                pieces.push_back(piece);
                ++index;
                if (piece->name.empty()) {
                    // The index has already moved on, so a nameless first piece of a minigame
                    // "cat" is called "cat_piece001".
                    char name[32];
                    std::snprintf(name, sizeof name, "_piece%.3d", index);
                    piece->name = GetName() + name;
                }
                // Init takes whole pixels; the file's exact place is kept.
                const math::ScreenMetrics& screen = math::GetScreenMetrics();
                const math::Vec2 at = piece->pos;
                const math::Vec2 extent = piece->size;
                const std::string& name = piece->name;
                piece->Init(name, piece->GetImageName(), HOMItem::ToPixels(at.x * screen.width, name),
                            HOMItem::ToPixels(at.y * screen.height, name),
                            HOMItem::ToPixels(extent.x * screen.width, name),
                            HOMItem::ToPixels(extent.y * screen.height, name), 0, std::string());
                piece->size = extent;
                piece->SetPos(at, true);
                piece->SetActive(true);
            });
        }
        CleanupPieces();
        // Home is where the pieces stand once their bounds are final: the
        // figure is made of their elements there.
        for (TngPiece* piece : pieces)
            piece->home = piece->pos;
        // Needs the final pieces: elements of a piece that CleanupPieces removed would otherwise
        // leave places that nothing can fill.
        RebuildLayout();
        if (IsEditing() && figure)
            figure->SetShowGrid(true);
    }
    cache.Release(state);
    return read;
}

bool HOMMinigameTangram::Save(const std::string& path)
{
    // Refused before the file is opened for writing, so an empty tangram does not replace a saved
    // one.
    if (!figure || pieces.empty() || !grid)
        return false;
    return WriteTangramFile(path, [this](script::WriteLua& writer) {
        writer.BeginTable("Tangram");
        writer.WriteString("Grid", grid->fileName);
        writer.BeginTable("Layout");
        figure->Write(&writer);
        writer.EndTable(true);
        writer.BeginTable("Pieces");
        for (const TngPiece* piece : pieces) {
            writer.BeginTable("");
            piece->Write(&writer);
            writer.EndTable(true);
        }
        writer.EndTable(true);
        writer.EndTable(false);
    });
}

bool HOMMinigameTangram::Clear()
{
    // The target may be a piece or the figure, both deleted below, so its mark is taken off while
    // it still exists.
    if (editTarget)
        editTarget->editMark = false;
    editTarget = nullptr;
    ClearContent(true);
    if (grid) {
        grid->ToggleInstanceAt({-1.0f, -1.0f}, true);
        grid->Clear();
    }
    return true;
}

// Drops the pointers that the animation, the figure, the drag, the hover and the editor may hold
// before freeing the piece. The entry in the piece list is left to the caller: ClearContent
// empties the list afterwards and CleanupPieces erases the entry.
void HOMMinigameTangram::DeletePiece(TngPiece* piece)
{
    if (!piece)
        return;
    if (itemAnim)
        itemAnim->ForgetItem(piece, 0);
    if (figure)
        figure->Release(piece);
    if (dragged == piece)
        dragged = nullptr;
    if (hovered == piece)
        hovered = nullptr;
    if (editTarget == piece)
        editTarget = nullptr;
    delete piece;
}

void HOMMinigameTangram::ClearContent(bool deleteLayout)
{
    // The figure is emptied first but deleted last, because DeletePiece still calls its Release
    // for each piece.
    if (figure)
        figure->DeleteElements();
    for (TngPiece* piece : pieces)
        DeletePiece(piece);
    pieces.clear();
    if (deleteLayout && figure) {
        if (editTarget == figure)
            editTarget = nullptr;
        delete figure;
        figure = nullptr;
    }
}

void HOMMinigameTangram::CleanupPieces()
{
    for (auto it = pieces.begin(); it != pieces.end();) {
        if ((*it)->GetElementCount() == 0) {
            DeletePiece(*it);
            // Erasing gives the next position, so the loop steps forward by itself only when a
            // piece is kept.
            it = pieces.erase(it);
        } else {
            ++it;
        }
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Colours repeat once they run out: the piece at index kPieceColours gets colour 0 again.
        // They are given after the removal, so a dropped piece leaves no gap in the sequence.
        pieces[i]->colourIndex = static_cast<int32_t>(i % TngElementBase::kPieceColours);
        pieces[i]->RecomputeBounds();
    }
    ReorderPieces();
    if (figure)
        figure->RecomputeBounds();
    // DeletePiece may have cleared the target, so the editor falls back to the figure rather than
    // being left with none.
    if (IsEditing() && !editTarget)
        SelectEditTarget(figure);
}

void HOMMinigameTangram::RebuildLayout()
{
    if (!grid)
        return;
    if (!figure)
        figure = new TngLayout(room, grid);
    for (const TngPiece* piece : pieces)
        for (const TngElement* element : piece->elements) {
            // Works on a copy, so the piece keeps its own element. The piece's turn is folded into
            // the copy's rotation, because a place in the figure has no piece to add it.
            TngElement place = *element;
            place.rotation = piece->EffectiveRotation(*element);
            figure->AddElement(place);
        }
    figure->RecomputeBounds();
}

void HOMMinigameTangram::LoadPieceImages()
{
    if (!tangramInfo || !grid)
        return;
    // Names match base shapes by position: "a|b" gives "a" to base 0 and "b" to base 1. Bases
    // beyond the end of a list get no picture from it.
    const std::vector<std::string> overlays = util::Tokenize(tangramInfo->OverlayImageSet, ",|");
    const std::vector<std::string> colours = util::Tokenize(tangramInfo->ColorImageSet, ",|");
    for (int32_t i = 0; i < grid->BaseCount(); ++i) {
        TngElementBase* base = grid->GetBase(i);
        if (!base) {
            LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
            continue;
        }
        const size_t at = static_cast<size_t>(i);
        if (at < overlays.size())
            base->LoadImage(TngElementBase::kOverlay, overlays[at]);
        // Colour slots count from zero and picture names from one, so slot 0 of "red" loads
        // "red_001".
        if (at < colours.size())
            for (int32_t c = 0; c < TngElementBase::kPieceColours; ++c)
                base->LoadImage(c, Numbered(colours[at], c + 1));
    }
}

// --- Dealing and layers -------------------------------------------------------------------------------

void HOMMinigameTangram::ScatterPieces()
{
    const std::string layoutName = data ? data->Layout : std::string();
    if (!layout) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Can't randomize tangram pieces if there is no valid layout!";
        return;
    }
    std::vector<WaypointInfo*> waypoints;
    layout->GetWaypoints(waypoints, -1);
    if (waypoints.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "No valid waypoints found to randomize tangram pieces in layout "
                                         << layoutName << "!";
        return;
    }
    for (TngPiece* piece : pieces) {
        // With more pieces than waypoints, the remaining pieces stay where the file put them, in
        // their loaded rotation.
        if (waypoints.empty()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Not enough waypoints in layout " << layoutName
                                             << ", need at least " << pieces.size();
            break;
        }
        // Turned first, so the corner below is worked out from the size the piece has after the
        // turn.
        piece->SetRotationSteps(math::CrtRand() % piece->GetRotationCount());
        const size_t at = static_cast<size_t>(math::CrtRand()) % waypoints.size();
        piece->SetPos(HOMItem::GetTopLeftAt(*waypoints[at], piece->size), true);
        // A used waypoint leaves the list, so no two pieces are dealt to the same one.
        waypoints.erase(waypoints.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void HOMMinigameTangram::ReorderPieces()
{
    for (TngPiece* piece : pieces) {
        // Carried is tested before placed, so a placed piece rises above the others as soon as the
        // pointer is over it.
        const int32_t layer = piece == dragged || piece == hovered ? kLayerCarried
                              : piece->placed                      ? kLayerPlaced
                                                                   : kLayerFree;
        piece->SetLayer(layer, true);
    }
    if (figure)
        figure->SetLayer(kLayerFigure, true);
    if (room)
        room->SortItems(false);
}

// Compares addresses only, so null or an item that is not one of the pieces gives null and the
// item is never read.
TngPiece* HOMMinigameTangram::PieceOf(HOMItem* item) const
{
    for (TngPiece* piece : pieces)
        if (piece == item)
            return piece;
    return nullptr;
}

// --- Play ---------------------------------------------------------------------------------------------

void HOMMinigameTangram::Tick(float dt)
{
    HOMMinigameBase::Tick(dt);
    if (grid)
        grid->EditorTick();
    if (scene)
        scene->Tick(dt);
    // In the editor the grid and the background still run, but the mouse must not play.
    if (IsEditing())
        return;
    const bool held = LeftButtonDown();
    // While the end effect runs, pieces cannot be touched; pressing the button ends it early.
    if (IsEndEffectActive(false)) {
        if (held)
            FinishEndEffect(false);
        return;
    }
    const math::Vec2 pointer = input::Mouse::Instance().GetCursorPos(0);
    if (dragged)
        TickDrag(pointer, held);
    else
        TickHover(pointer, held);
}

void HOMMinigameTangram::TickDrag(const math::Vec2& pointer, bool held)
{
    TngPiece* piece = dragged;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const math::Vec2 travel = pointer - grabPoint;
    // Measured in pixels, since a fraction of the width and the same fraction of the height are
    // different distances. Once set, moved stays set for the whole drag, so carrying a piece away
    // and back is still a drop and not a click.
    if (std::hypot(travel.x * static_cast<float>(screen.width), travel.y * static_cast<float>(screen.height)) >
        kDragThresholdPixels)
        moved = true;
    if (IsItemBusy(piece, 1)) {
        // While an animation holds the piece, the grab follows the pointer. The piece then does
        // not jump to the pointer when the animation ends, and the hand's travel meanwhile does
        // not build up into a drag.
        grabPoint = pointer;
        grabOffset = pointer - piece->pos;
    } else {
        piece->SetPos(pointer - grabOffset, true);
    }
    if (held) {
        if (moved)
            KeepItemInBounds(piece);
        return;
    }
    // A release without movement is a click and turns the piece by one step.
    if (!moved) {
        const float angle = piece->rotation;
        piece->RotateStep();
        const float step = 360.0f / static_cast<float>(piece->GetRotationCount());
        // With 8 rotations a step is 45 degrees: setRotation 3 gives a turn from 90 to 135. At
        // setRotation 0 it runs from -45 to 0, so the piece keeps turning the same way.
        const float to = static_cast<float>(piece->setRotation) * step;
        bool taken = false;
        if (itemAnim) {
            // The animation turns the piece from where it stood.
            piece->SetAngle(angle);
            taken = itemAnim->OnRotate(piece, to - step, to, static_cast<int32_t>(pointer.x * screen.width),
                                       static_cast<int32_t>(pointer.y * screen.height), 0, 0);
        }
        // When the animation takes the turn, the piece is not dropped here: OnPieceRotated does it
        // once the turn has ended.
        if (!taken) {
            piece->SetAngle(to);
            DropPiece(piece);
        }
    } else {
        DropPiece(piece);
    }
    // Cleared before the reordering, or the piece would stay on the layer of carried pieces.
    dragged = nullptr;
    ReorderPieces();
    UpdateProgress();
}

void HOMMinigameTangram::TickHover(const math::Vec2& pointer, bool held)
{
    if (done || initFailed || InputLocked())
        return;
    // Other room items on top give no piece, so a covered piece is neither lit nor picked up.
    TngPiece* under = PieceOf(FindTopRoomItem(pointer, room));
    if (under != hovered) {
        if (hovered)
            hovered->SetGlowing(false, false, true, std::string());
        if (under)
            under->SetGlowing(true, false, true, std::string());
        hovered = under;
    }
    // The state of the button counts, not the moment of the press: moving onto a piece with the
    // button down picks it up as well.
    if (!held || !hovered)
        return;
    TngPiece* piece = hovered;
    dragged = piece;
    grabPoint = pointer;
    // Remembers where inside the piece it was grabbed, so it does not jump its corner to the
    // pointer.
    grabOffset = pointer - piece->pos;
    moved = false;
    ReorderPieces();
    // Must come before placed is cleared below, since the test reads it. Without the release the
    // piece would still count as an occupant of the places it left.
    if (piece->placed && figure)
        figure->Release(piece);
    if (enableFX)
        PlayEffect("_ondetach", piece);
    piece->placed = false;
    piece->SetGlowing(false, false, true, std::string());
    hovered = nullptr;
    UpdateProgress();
    OnItemPicked(piece);
}

void HOMMinigameTangram::PlayEffect(const std::string& suffix, TngPiece* piece)
{
    PlayItemEffect(this, suffix, piece, piece->pos);
}

void HOMMinigameTangram::DropPiece(TngPiece* piece)
{
    if (!piece)
        return;
    // During such an animation the piece is not at rest, so placed keeps its value until a later
    // drop decides it.
    if (!(itemAnim && itemAnim->IsAnimatingItem(piece, 3)))
        piece->placed = figure && figure->TryPlace(piece);
    if (enableFX)
        PlayEffect("_onlink", piece);
    KeepItemInBounds(piece);
}

void HOMMinigameTangram::OnPieceMoved(HOMItem* item)
{
    TngPiece* piece = PieceOf(item);
    if (!piece)
        return;
    // The piece may still occupy places from before the move; they are freed so that TryPlace
    // starts from none.
    if (figure)
        figure->Release(piece);
    DropPiece(piece);
}

void HOMMinigameTangram::OnPieceRotated(HOMItem* item)
{
    TngPiece* piece = PieceOf(item);
    if (!piece)
        return;
    // Rounded, not cut: a turn that ends a hair short of its step is that step.
    const float steps = piece->rotation * static_cast<float>(piece->GetRotationCount()) / 360.0f;
    piece->SetRotationSteps(std::isfinite(steps) ? static_cast<int32_t>(std::lround(std::fmod(steps, 1.0e6f))) : 0);
    if (figure)
        figure->Release(piece);
    DropPiece(piece);
}

bool HOMMinigameTangram::IsSolved() const
{
    if (!figure)
        return false;
    return std::all_of(figure->elements.begin(), figure->elements.end(), [](const TngElement* element) {
        // An empty place and one covered by two pieces both fail, so overlapping pieces do not
        // solve the figure. A figure without places passes.
        return static_cast<const TngLayoutPlace*>(element)->occupants.size() == 1;
    });
}

// Polled until the round may end. The first calls wait for the solution, then Solve marks it and
// the end effect starts; true comes only from an end effect that is active and done.
bool HOMMinigameTangram::IsRoundComplete()
{
    if (IsEndEffectActive(false))
        return IsEndEffectDone();
    if (!done) {
        if (!IsSolved())
            return false;
        Solve();
        // Solve may leave the game not done; the next call then tries again.
        if (!done)
            return false;
    }
    // Once: without a configured effect nothing would stop the repeat.
    if (!IsBusy() && !endEffectStarted_) {
        endEffectStarted_ = true;
        StartEndEffect(false);
        ShowClickToContinue();
    }
    return false;
}

void HOMMinigameTangram::SendHome(TngPiece* piece)
{
    if (figure)
        figure->Release(piece);
    piece->placed = false;
    // The animation answers whether it took the move. If not, or if there is none, the piece jumps
    // home at once.
    const bool movedNow = !(itemAnim && itemAnim->OnMove(piece, piece->home, nullptr, nullptr));
    if (movedNow)
        piece->SetPos(piece->home, true);
    const bool turnedNow = !(itemAnim && itemAnim->OnRotate(piece, piece->rotation, 0.0f, 0, 0, 0, 0));
    if (turnedNow) {
        piece->SetRotationSteps(0);
        // Placed here only when both the move and the turn were immediate. Otherwise the arrival
        // handler of the animated part releases and places the piece when it gets there.
        if (movedNow)
            piece->placed = figure && figure->TryPlace(piece);
    }
}

void HOMMinigameTangram::OnComplete()
{
    // Asked to complete while the end effect already runs, it ends that effect and leaves the
    // pieces alone.
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return;
    }
    dragged = nullptr;
    // All pieces leave the figure before the first goes home, so none finds its place still taken
    // by a piece that has yet to move.
    if (figure)
        for (TngPiece* piece : pieces)
            figure->Release(piece);
    for (TngPiece* piece : pieces)
        SendHome(piece);
    ReorderPieces();
}

int32_t HOMMinigameTangram::ShowHint(int32_t /*value*/)
{
    // A piece may be placed in the figure and still be away from its home. With an average base
    // size of 0.1, a placed piece 0.06 from home is a candidate and one 0.04 away is not.
    const float far = grid ? grid->averageBaseSize * 0.5f : 0.0f;
    std::vector<TngPiece*> candidates;
    for (TngPiece* piece : pieces) {
        const math::Vec2 d = piece->pos - piece->home;
        if (!piece->placed || std::hypot(d.x, d.y) > far)
            candidates.push_back(piece);
    }
    if (candidates.empty())
        return 0;
    TngPiece* chosen = candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
    // The drag ends here, or the next tick would pull the piece back to the pointer.
    if (chosen == dragged)
        dragged = nullptr;
    SendHome(chosen);
    ReorderPieces();
    return 2;
}

int32_t HOMMinigameTangram::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    // An answer of zero or more is final; a negative one lets the click go on to the pieces.
    if (const int32_t answer = ClickPrelude(item, {}); answer >= 0)
        return answer;
    // Only claims the click: picking up and turning happen in Tick, which reads the mouse itself.
    return item == hovered || (item && item == dragged) ? 1 : 0;
}

void HOMMinigameTangram::OnSolved()
{
    if (hovered)
        hovered->SetHighlighted(false);
    HOMMinigameBase::OnSolved();
}

void HOMMinigameTangram::KeepPiecesInBounds()
{
    for (TngPiece* piece : pieces)
        KeepItemInBounds(piece);
}

// --- Drawing ------------------------------------------------------------------------------------------

void HOMMinigameTangram::RenderBack(const math::Vec2& offset, float scale)
{
    HOMMinigameBase::RenderBack(offset, scale);
    if (scene) {
        // The view is set before drawing, so the background shifts along with the rest of the
        // minigame.
        scene->SetViewPos(offset);
        scene->Render(scale);
    }
}

void HOMMinigameTangram::RenderMain(const math::Vec2& offset, float scale)
{
    // The overlaps are drawn before the base class draws, and the front of the scene after it, so
    // it covers the pieces.
    if (figure)
        figure->RenderOverlaps(offset, scale);
    HOMMinigameBase::RenderMain(offset, scale);
    if (scene)
        scene->RenderFront(scale);
}

} // namespace hom
