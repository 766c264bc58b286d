/*
 * Stands in for an uninstalled window cursor: loading notes the absence, while ticking, drawing
 * and shutting down pass silently.
 */
#include "engine/app/cursor_link.h"

#include "engine/app/absent_service.h"

namespace app {

namespace {
constexpr const char* kService = "window cursor";
} // namespace

void CursorLink::LoadCursors() { NoteServiceAbsent(kService); }

void CursorLink::Tick(float /*dt*/) {}

void CursorLink::Draw() {}

void CursorLink::Shutdown() {}

} // namespace app
