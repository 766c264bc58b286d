// The tangram's hooks for its editor: opening and closing it, the set being
// edited, selecting grid instances and piece elements, making pieces from
// instances and taking instances away, and choosing the grid file.
#include <algorithm>

#include "engine/util/log.h"
#include "hom/minigames/kinds/tangram/hom_minigame_tanagram.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_grid.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_layout.h"
#include "hom/minigames/kinds/tangram/tangram_editors.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_tanagram";
// The shortest file name a dialog may answer: "a.lu" and longer.
constexpr size_t kShortestGridPath = 4;

} // namespace

void HOMMinigameTangram::StartEditor(bool /*flag*/)
{
    if (IsEditing())
        return;
    const TngEditorMakers& makers = GetTngEditorMakers();
    if (!makers.tangram) {
        LOG_MSG(util::MSG_WARNING, kLog) << "No tangram editor in this program";
        return;
    }
    editor = makers.tangram(*this);
    if (!editor)
        return;
    if (tangramInfo)
        Load(TangramFile(GetRound()));
    if (figure)
        figure->SetShowGrid(true);
    LoadPieceImages();
}

void HOMMinigameTangram::OnEditorClosed()
{
    if (editTarget)
        editTarget->editMark = false;
    editTarget = nullptr;
    hovered = nullptr;
    RefreshGrid();
    // The editor is still running the call that closes it: the base drops
    // it once it reports itself finished.
    if (editor)
        editor->finished = true;
    closing = true;
}

// The pieces' elements change: none of them may stay an occupant of the
// figure.
void HOMMinigameTangram::LiftPieces()
{
    for (TngPiece* piece : pieces) {
        if (figure)
            figure->Release(piece);
        piece->placed = false;
    }
}

void HOMMinigameTangram::SelectEditTarget(TngElementSet* set)
{
    if (set && set == editTarget)
        return;
    if (editTarget)
        editTarget->editMark = false;
    if (set) {
        editTarget = set;
    } else if (!editTarget || pieces.empty()) {
        editTarget = figure;
    } else if (editTarget == figure) {
        editTarget = pieces.front();
    } else {
        const auto at = std::find(pieces.begin(), pieces.end(), editTarget);
        editTarget = at == pieces.end() || at + 1 == pieces.end() ? static_cast<TngElementSet*>(figure) : *(at + 1);
    }
    if (editTarget)
        editTarget->editMark = true;
}

void HOMMinigameTangram::ToggleSelectAt(const math::Vec2& point, bool all)
{
    if (grid)
        grid->ToggleInstanceAt(point, all);
    for (TngPiece* piece : pieces)
        piece->ToggleElementAt(point, all);
}

void HOMMinigameTangram::GetSelectedInstances(std::vector<TngElement*>& out) const
{
    if (grid)
        grid->GetSelectedInstances(out);
}

void HOMMinigameTangram::RefreshGrid()
{
    if (grid)
        grid->ToggleInstanceAt({-1.0f, -1.0f}, true);
}

void HOMMinigameTangram::CreatePieceFromInstances(const std::vector<TngElement*>& list)
{
    if (!figure || list.empty() || !grid)
        return;
    LiftPieces();
    auto* piece = new TngPiece(room, grid);
    for (const TngElement* instance : list) {
        if (!instance)
            continue;
        for (TngPiece* other : pieces)
            other->RemoveElement(*instance);
        piece->AddElement(*instance);
        figure->AddElement(*instance);
    }
    pieces.push_back(piece);
    SelectEditTarget(piece);
    CleanupPieces();
}

void HOMMinigameTangram::RemoveInstances(const std::vector<TngElement*>& list)
{
    LiftPieces();
    for (const TngElement* instance : list) {
        if (!instance)
            continue;
        if (figure)
            figure->RemoveElement(*instance);
        for (TngPiece* piece : pieces)
            piece->RemoveElement(*instance);
    }
    // CleanupPieces deletes the emptied pieces, gives the rest their
    // colours and bounds, reorders them and selects the figure when the
    // selection went.
    CleanupPieces();
}

bool HOMMinigameTangram::LoadChosenGrid(const std::string& path)
{
    if (path.size() < kShortestGridPath)
        return false;
    Clear();
    if (!grid)
        grid = new TngGrid;
    return grid->Load(TngGrid::StoredName(path));
}

} // namespace hom
