#include "hom/minigames/editors/hom_tripeaks_editor.h"

#include <string>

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
    case platform::VK_F1 + 8:
        // A board that cannot be written is logged by the table and told to
        // the designer; the edit stays as it is.
        AskForFile({true, "", kExtension, kFolder}, [this](const std::string& path) {
            if (path.size() > kShortestAnswer)
                SaveFile(path, &table);
        });
        return true;
    case platform::VK_F10:
        // The table replaces this editor, keeping it until this returns.
        AskForFile({false, "", kExtension, kFolder}, [this](const std::string& path) {
            if (path.size() > kShortestAnswer)
                table.LoadBoard(path, tabletop::kBoardAll);
        });
        return true;
    default: return TableEditor::OnKeyDown(key);
    }
}

} // namespace hom
