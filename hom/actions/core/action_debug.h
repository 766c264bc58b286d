#pragma once
// The process-wide action-debugging switch: while it is on, actions, scripts,
// sequences and triggers write their comment-level trace lines.
namespace hom {

bool IsActionDebugging();
void SetActionDebugging(bool on);
void ToggleActionDebugging();

} // namespace hom
