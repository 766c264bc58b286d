/*
 * Picks the pointer effect by the shown cursor's file name.
 */
#include "engine/app/window_cursor_fx.h"

#include "engine/app/window_cursor.h"

void WindowCursorFX::CursorChanged(const CursorData& cursor) { SetEffect(cursor.name); }
