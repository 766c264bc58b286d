#pragma once
// The card table's editor: an editor of the framework over the whole board
// (F9 and F10 save and load it) with three brushes that its derived
// editors start: tiles, decorations and transient decals. Moving the
// pointer with the left button down paints; holding the button with the
// tile brush places again every frame. The table ticks and draws the
// editor through the link it is attached by. Main thread only.
#include <cstdint>
#include <string>

#include "editor/editor_main.h"
#include "hom/tabletop/table_editor_link.h"

namespace tabletop {

class TableBase;
class TableEditorBrush;

class TableEditor : public editor::EditorMain {
public:
    explicit TableEditor(TableBase* table);
    // Detaches from the table.
    ~TableEditor() override;

    void Tick(float dt) override;
    void Render(const math::Vec2& view, float scale) override;
    bool OnKeyDown(int32_t key) override;
    void OnMouseMove(const math::Vec2& oldPosition, const math::Vec2& newPosition);
    using editor::EditorMain::OnMouseMove;
    void OnMouseHeld(int32_t button, const math::Vec2& position);
    void OnMouseDown(int32_t button, const math::Vec2& position);

    void StartDecoBrush(const std::string& image);
    void StartTransientBrush(const std::string& image);
    void StartTileBrush(const std::string& tileName, int32_t value);

    TableEditorBrush* GetTableBrush() const;
    TableBase& GetTable() const { return *table_; }

    bool tileBrushActive = false;

private:
    // What the table calls: its frame, its drawing and the brush put away
    // before a save.
    class Link : public TableEditorLink {
    public:
        explicit Link(TableEditor& editor) : owner_(editor) {}
        void OnMouseUp(float x, float y) override;
        void OnMouseMove(float x, float y) override;
        void OnWheel(int32_t amount, int32_t keys) override;
        void OnKeyDown(int32_t key) override { owner_.OnKeyDown(key); }
        void Tick(float dt) override { owner_.Tick(dt); }
        void Render(const math::Vec2& offset, float scale) override { owner_.Render(offset, scale); }
        void DropBrush() override { owner_.SetBrush(nullptr); }

    private:
        TableEditor& owner_;
    };

    TableBase* table_; // not owned
    Link link_{*this};
};

} // namespace tabletop
