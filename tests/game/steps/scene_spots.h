#pragma once
// Places the players' steps click, as fractions of the design size
// (data/hall/hall.lua, data/study/study.lua), and the journal's widgets.
#include "hom/journal/hom_journal_ui.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_widget.h"
#include "tests/game/game_run.h"

namespace gametest {

// A point given in pixels at the design size, as a fraction of the screen.
inline math::Vec2 DesignPoint(float x, float y) { return {x / kWidth, y / kHeight}; }

// The key bow on the hall's floor: a ring, clicked on its metal beside the
// hole; and the middle of its picture.
inline constexpr float kBowX = 672.0f / kWidth, kBowY = 598.0f / kHeight;
inline constexpr float kBowMiddleX = 680.0f / kWidth, kBowMiddleY = 600.0f / kHeight;
// The key blade on the hall's floor.
inline constexpr float kBladeX = 1040.0f / kWidth, kBladeY = 610.0f / kHeight;
// The hall's chest and lamp.
inline constexpr float kHallChestX = 278.0f / kWidth, kHallChestY = 558.0f / kHeight;
inline constexpr float kHallLampX = 928.0f / kWidth, kHallLampY = 486.0f / kHeight;
// The hall's painting, which tells the first chapter's story.
inline constexpr float kPaintingX = 680.0f / kWidth, kPaintingY = 190.0f / kHeight;
// The study's lamp.
inline constexpr float kStudyLampX = 382.0f / kWidth, kStudyLampY = 520.0f / kHeight;
// The study's old chest: its middle, at its lock; and the front of its body below the lock.
inline constexpr float kChestLockX = 988.0f / kWidth, kChestLockY = 548.0f / kHeight;
inline constexpr float kChestFrontX = 988.0f / kWidth, kChestFrontY = 635.0f / kHeight;

// A widget of the journal's book by name, while the journal is open.
inline ui::UIWidget* Book(const char* name)
{
    hom::HOMJournalUI* screen = hom::HOMJournalUI::Existing();
    ui::UIWidget* panel = screen ? screen->GetPanel() : nullptr;
    return panel ? panel->FindChild(name) : nullptr;
}

} // namespace gametest
