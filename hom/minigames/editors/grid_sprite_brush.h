#pragma once
// The grid editors' sprite brush: it opens the sprite picker with the
// sprites of the minigame's sprite lists, and the sprite chosen becomes the
// picture of one item kind (the minigame may refuse it: a sprite that does
// not load or has no size). The brush ends with the choice either way.
#include <cstdint>
#include <string>

#include "editor/editor_brush.h"

class HOMMinigameGridEditor;

class GridSpriteBrush : public editor::EditorBrush {
public:
    GridSpriteBrush(HOMMinigameGridEditor& editor, const std::string& brushName, int32_t kind);

    void OnEntrySelected(const std::string& entry) override;

    HOMMinigameGridEditor& owner;
    int32_t kindIndex;
};

namespace hom {

class FillGridSpriteBrush : public GridSpriteBrush {
public:
    using GridSpriteBrush::GridSpriteBrush;
};

class PicrossSpriteBrush : public GridSpriteBrush {
public:
    using GridSpriteBrush::GridSpriteBrush;
};

} // namespace hom
