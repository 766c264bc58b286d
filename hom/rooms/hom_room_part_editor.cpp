// The developer keys of a room: the particle editor it opens with F3, and
// the keys its puzzle items' puzzles hear (their F4 opens their editor).
#include "editor/cutscene/part_editor.h"
#include "engine/cutscene/vfx_entry.h"
#include "engine/puzzle/puzzle.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/developer_policy.h"

namespace hom {

namespace {

constexpr const char* kPuzzleKind = "puzzle";

bool EditorsAllowed()
{
    HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
    return policy && policy->AllowsEditors();
}

} // namespace

void HOMRoom::TogglePartEditor()
{
    if (partEditor) {
        delete partEditor;
        partEditor = nullptr;
        return;
    }
    partEditor = new part2d::PartEditor(nullptr);
}

void HOMRoom::ForwardEditorKey(int32_t key)
{
    if (!EditorsAllowed())
        return;
    if (key == part2d::PartEditor::kEditorKey)
        TogglePartEditor();
    else if (partEditor)
        partEditor->OnKeyDown(key);
    // The cutscene entry editors' key (hom_room_entry_editor.cpp).
    if (key == kEntryEditorKey)
        ToggleEntryEditor();
    else if (cutscene::VFXEntry* entry = GetEditedEntry())
        entry->OnKeyDown(key);
    // A puzzle may delete its pieces while it hears a key; the list is copied.
    for (HOMItem* item : std::vector<HOMItem*>(items))
        if (item->GetKindName() == kPuzzleKind)
            if (auto* puzzle = static_cast<puzzle::Puzzle*>(item->GetKindData()))
                puzzle->OnKeyDown(key);
}

} // namespace hom
