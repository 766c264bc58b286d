#pragma once
// The tangram's two editors belong to the developer tools: the tangram
// editor, which edits a puzzle through the minigame's editing hooks, and the
// grid editor plugin, which edits a grid. The tools install their makers
// here; a program without them opens no editor, and says so.
#include "hom/minigames/hom_minigame_editor_base.h"

namespace hom {

class HOMMinigameTangram;
class TngGrid;

// The grid editor plugin as the grid knows it: the grid deletes it when a
// new one starts or the grid goes; the plugin calls DetachEditor when it
// closes by itself.
class TngGridEditor {
public:
    virtual ~TngGridEditor() = default;
};

struct TngEditorMakers {
    // The tangram editor for the minigame, owned by the minigame once made.
    HOMMinigameEditorBase* (*tangram)(HOMMinigameTangram& minigame) = nullptr;
    // The grid editor plugin for the grid, started in the host editor.
    TngGridEditor* (*grid)(HOMMinigameEditorBase* host, TngGrid& grid) = nullptr;
};

void SetTngEditorMakers(const TngEditorMakers& makers);
const TngEditorMakers& GetTngEditorMakers();

} // namespace hom
