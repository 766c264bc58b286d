#pragma once
// The grid of a tangram: the element bases its shapes are made of (a base's
// id is its index), the number of rotation steps every turn is counted in,
// and, for the editors, seed elements whose displacements spread instances
// over a lattice inside a region of the screen that the editors click on.
// Saved to and loaded from a Lua file with the global table TangramGrid.
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/editor/game_base.h"
#include "engine/math/vector.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_element_base.h"

namespace ui {
class UISprite;
}

namespace hom {

class HOMMinigameEditorBase;
class TngGridEditor;

// Writes a tangram file (a grid or a figure) through write, with fixed-point
// numbers, and reloads a cached copy of it; false, with an error line, when
// the file cannot be opened or closed.
bool WriteTangramFile(const std::string& path, const std::function<void(script::WriteLua&)>& write);

class TngGrid : public editor::GameBase {
public:
    // A turn is cut into at most this many steps.
    static constexpr int32_t kMaxRotationCount = 12;
    // The lattice grows no further than this many nodes.
    static constexpr int32_t kMaxNodes = 10000;

    TngGrid();
    ~TngGrid() override;
    TngGrid(const TngGrid&) = delete;
    TngGrid& operator=(const TngGrid&) = delete;

    // --- The file ---------------------------------------------------------------------
    bool Save(const std::string& path) override;
    bool Load(const std::string& path) override;
    bool Clear() override;
    std::string GetTypeName() const override { return "gamebase"; }
    // The grid editor closes: forgotten, not deleted.
    void DetachEditor() { gridEditor = nullptr; }

    // --- Editing (the grid and tangram editors); each change marks the grid dirty --------
    void StartGridEditor(HOMMinigameEditorBase* host);
    TngGridElement* AddElement(const ui::UISprite& sprite, int32_t rotation);
    void RemoveElement(TngGridElement* element);
    void RotateElement(TngGridElement* element, int32_t delta);
    void MoveElement(TngGridElement* element, const math::Vec2& position);
    // Index < 0 appends; an index inside the list replaces; past the end -1.
    int32_t SetDisplacement(TngGridElement* element, const math::Vec2& vector, int32_t index);
    math::Vec2 GetDisplacement(const TngGridElement* element, int32_t index) const;
    void ClearDisplacements(TngGridElement* element);
    // n - 1 when refused (0, negative, or more than 12 steps).
    int32_t SetRotationCount(int32_t n);
    // ((-1, -1), true) unselects everything; the lattice stays as it is.
    void ToggleInstanceAt(const math::Vec2& point, bool all);
    void GetSelectedInstances(std::vector<TngElement*>& out) const;
    void RenderInstances(const math::Vec2& offset, float scale);
    void EditorTick();
    // The lattice of instances and nodes from the grid elements.
    void BuildInstances();

    // The name a path chosen in a dialog is stored as: its last folder
    // (after the folder part's last backslash) and the file name, so that
    // C:\game\tangram\shapes.lua becomes tangram/shapes.lua; a path with
    // forward slashes only keeps its whole folder part.
    static std::string StoredName(const std::string& path);

    // --- Queries ------------------------------------------------------------------------
    int32_t RotationCount() const { return rotationCount; }
    // Null for an index out of range.
    TngElementBase* GetBase(int32_t index) const;
    int32_t BaseCount() const { return static_cast<int32_t>(bases.size()); }

    int32_t rotationCount = 1;
    std::string fileName;
    std::vector<TngElementBase*> bases;
    std::vector<TngGridElement*> elements;
    std::vector<TngElement*> instances;
    std::vector<TngGridNode*> nodes;
    TngGridEditor* gridEditor = nullptr;
    bool dirty = false;
    math::Vec2 regionMin{0.2f, 0.15f};
    math::Vec2 regionMax{0.8f, 0.8f};
    float averageBaseSize = 0.0f;

private:
    class InstanceIndex;
    void ClearInstances();
};

} // namespace hom
