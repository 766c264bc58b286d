#pragma once
// The table editor of the tripeaks solitaire table, which owns it: C takes
// a card brush (cards of value 1), F9 saves the board and F10 loads one,
// both through the file dialogs in "levels". Loading a board makes the
// table replace this editor; the editor that is replaced lives until its
// key handler has returned. Main thread only.
#include <cstdint>

#include "hom/minigames/editors/table_editor.h"

namespace hom {

class HOMTripeaksTable;

class HOMTripeaksEditor : public tabletop::TableEditor {
public:
    explicit HOMTripeaksEditor(HOMTripeaksTable* table);
    ~HOMTripeaksEditor() override;

    bool OnKeyDown(int32_t key) override;

    HOMTripeaksTable& table;
};

} // namespace hom
