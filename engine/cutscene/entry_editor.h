#pragma once
// What a cutscene effect entry needs of the editor it opens, which the
// editor subsystem provides: the entry asks the installed maker for an
// editor of its kind when it is toggled open, forwards its frame and its
// input to it while it is open, and deletes it when it is toggled shut.
// Until editors are installed the maker says once in the log that there
// are none, and toggling does nothing.
#include <cstdint>
#include <memory>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace cutscene {

class VFXEntry;

class EntryEditor {
public:
    virtual ~EntryEditor() = default;

    virtual void Tick(float dt) = 0;
    virtual void Render(const math::Vec2& position, float scale) = 0;
    // True when the key did something.
    virtual bool OnKeyDown(int32_t key) = 0;
    virtual void OnKeyHeld(int32_t key) = 0;
    virtual void OnMouseMove(const math::Vec2& position, const math::Vec2& delta) = 0;
    virtual void OnMouseDown(int32_t button, const math::Vec2& position) = 0;
    virtual void OnMouseUp(int32_t button, const math::Vec2& position) = 0;
    virtual void OnClick(int32_t button, const math::Vec2& position) = 0;
    virtual void OnWheel(int32_t delta) = 0;
    // One of its panels takes the screen.
    virtual bool TakesScreen() const = 0;
    // The entry dropped its content: selections and brushes go.
    virtual void OnEntryCleared() {}
    // The entry read its file (a load, an undo or a redo): what the editor
    // lists follows what the entry holds now.
    virtual void OnEntryLoaded() {}
};

class EntryEditorMaker : public ui::ServiceSlot<EntryEditorMaker> {
public:
    virtual ~EntryEditorMaker() = default;
    // An editor for the entry, chosen by its kind; null when there is none.
    virtual std::unique_ptr<EntryEditor> Create(VFXEntry& entry);
};

} // namespace cutscene
