#pragma once
// What a table asks of the editor attached to it: the input the table's host
// forwards, a tick and a draw each frame, and dropping the brush before the
// table saves. The editor implements it; a table without an editor calls
// nothing. The meaning of the forwarded arguments is the editor's.
#include <cstdint>

#include "engine/math/vector.h"

namespace tabletop {

class TableEditorLink {
public:
    virtual ~TableEditorLink() = default;

    virtual void OnMouseUp(float x, float y) = 0;
    virtual void OnMouseMove(float x, float y) = 0;
    virtual void OnWheel(int32_t amount, int32_t keys) = 0;
    virtual void OnKeyDown(int32_t key) = 0;
    virtual void Tick(float dt) = 0;
    virtual void Render(const math::Vec2& offset, float scale) = 0;
    // The brush in hand is put away so that it is not saved with the board.
    virtual void DropBrush() = 0;
};

} // namespace tabletop
