#include "hom/minigames/editors/hom_tripeaks_editor.h"

#include <string>

#include "engine/app/level_dialogs.h"
#include "engine/ui/ui_manager.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_table.h"
#include "platform/win32/virtual_keys.h"

namespace hom {

namespace {

constexpr const char* kHelp = "C    Place Card\n\nH    Toggle Help\nF9   Save\nF10  Load\n";
constexpr const char* kFolder = "levels";
constexpr const char* kExtension = "lua";
// A dialog's answer this short is a cancel.
constexpr size_t kShortestAnswer = 3;
constexpr int32_t kCardValue = 1;

} // namespace

HOMTripeaksEditor::HOMTripeaksEditor(HOMTripeaksTable* tripeaksTable) : TableEditor(tripeaksTable), table(*tripeaksTable)
{
    helpText = kHelp;
    dialogFolder = kFolder;
}

HOMTripeaksEditor::~HOMTripeaksEditor() { SetBrush(nullptr); }

bool HOMTripeaksEditor::OnKeyDown(int32_t key)
{
    if (ui::UIManager::Get().IsTextInputActive())
        return false;
    switch (key) {
    case 'C': StartTileBrush("card", kCardValue); return true;
    case platform::VK_F1 + 8: {
        const std::string path = util::ShowSaveLevelDialog(kExtension, "", kFolder);
        // A board that cannot be written is logged by the table; the edit
        // stays as it is.
        if (path.size() > kShortestAnswer)
            table.SaveBoard(path, tabletop::kBoardAll);
        return true;
    }
    case platform::VK_F10: {
        const std::string path = util::ShowLoadLevelDialog(kExtension, "", kFolder);
        // The table replaces this editor; it is deleted after this returns.
        if (path.size() > kShortestAnswer)
            table.LoadBoard(path, tabletop::kBoardAll);
        return true;
    }
    default: return TableEditor::OnKeyDown(key);
    }
}

} // namespace hom
