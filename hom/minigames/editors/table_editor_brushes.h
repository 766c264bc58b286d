#pragma once
// The card-table editor's brushes. Positions are screen fractions; a brush
// knows the layer it works on (tiles from 0, decorations and decals 5).
// The tile brush keeps a red preview tile in the table under the pointer
// and places it for real on a left press; the decoration brush places
// decorations turned in quarter steps by the wheel and the arrows; the
// transient brush draws a decal as a stroke from a first to a second
// press (Shift locks the stroke to an axis). A right click removes what
// lies under the pointer. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "editor/editor_brush.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace tabletop {

class TableBase;
class TableDeco;
class TableEditor;
class TableTile;

class TableEditorBrush : public editor::EditorBrush {
public:
    TableEditorBrush(TableEditor& editor, const std::string& brushName, int32_t startLayer);

    void OnLeftDown() override { Place(); }
    void OnWheel(int32_t amount) override { ChangeLayer(amount); }

    virtual void Place() = 0;
    virtual void SetPosition(const math::Vec2& p) { position = p; }
    void ChangeLayer(int32_t /*delta*/) override {}
    virtual void TakePreviewOut() {}
    virtual void PutPreviewIn() {}
    // "Layer : <layer>\nTop : <layer of the tile under the brush>\n\n".
    void RefreshHelp();

    TableBase& Table() const;

    TableEditor& owner;
    math::Vec2 position{0.0f, 0.0f};
    int32_t layer;
};

class TileBrush : public TableEditorBrush {
public:
    TileBrush(TableEditor& editor, const std::string& tileName, int32_t tileValue);
    ~TileBrush() override;

    void Render(const math::Vec2& view, float scale) override;
    bool OnRightClick(const math::Vec2& point) override;
    void OnWheel(int32_t amount) override;
    void Place() override;
    // Within 0 and the table's number of layers (the next new layer).
    void ChangeLayer(int32_t delta) override;
    int32_t NextNewLayer() const;
    void TakePreviewOut() override;
    void PutPreviewIn() override;

    std::unique_ptr<TableTile> preview; // owned while out of the table
    TableTile* inTable = nullptr;       // the preview while the table holds it
    int32_t value;
};

class DecoBrush : public TableEditorBrush {
public:
    DecoBrush(TableEditor& editor, const std::string& image);
    ~DecoBrush() override;

    void Render(const math::Vec2& view, float scale) override;
    bool OnRightClick(const math::Vec2& point) override;
    // Quarter turns: below 0 gives 3, from 4 up gives 0.
    void OnWheel(int32_t amount) override;
    void Place() override;
    void ChangeLayer(int32_t delta) override;
    void TakePreviewOut() override;
    void PutPreviewIn() override;

    TableDeco* preview = nullptr; // the table owns it while it is in
    bool previewIn = false;
};

class TableTransientBrush : public TableEditorBrush {
public:
    static constexpr float kStillDistance = 0.00125f;
    static constexpr int32_t kMaxLayer = 100;

    TableTransientBrush(TableEditor& editor, const std::string& image);

    void Render(const math::Vec2& view, float scale) override;
    bool OnRightClick(const math::Vec2& point) override;
    void Place() override;
    void SetPosition(const math::Vec2& p) override;
    void ChangeLayer(int32_t delta) override;

    ui::UISprite preview;
    math::Vec2 start{0.0f, 0.0f};
    int32_t axisLock = 0; // 0 none, 1 vertical (keeps x), 2 horizontal (keeps y)
    bool drawing = false;
};

} // namespace tabletop
