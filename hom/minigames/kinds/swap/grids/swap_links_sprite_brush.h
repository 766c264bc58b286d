#pragma once
// The swap-links editor's brush that chooses the sprite of one node type:
// it opens the editor's sprite panel, and the sprite picked there becomes
// the type's sprite in the minigame; then the brush is done.
#include <cstdint>
#include <string>

#include "editor/editor_brush.h"

namespace hom {

class HOMMinigameSwaplinksEditor;

class SwapLinksSpriteBrush : public editor::EditorBrush {
public:
    SwapLinksSpriteBrush(HOMMinigameSwaplinksEditor& owner, const std::string& brushName, int32_t nodeType);

    void OnSpriteChosen(const std::string& sprite) override;

    HOMMinigameSwaplinksEditor& owner;
    int32_t nodeType;
};

} // namespace hom
