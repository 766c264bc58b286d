#pragma once
// A month-style grid of days that ends with the current week: a header
// row with the weekday names, Monday first, then one row per week; each
// cell shows the day of the month over an image that alternates between
// even and odd months, and today's cell carries a highlight.
//
// Days are day numbers: days since 1 January 1970 in local time.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_trsprite.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_widget.h"

namespace ui {

class UICalendar : public UIWidget {
public:
    static constexpr int32_t kKind = 14;
    static constexpr int32_t kDefaultWeeks = 4;
    static constexpr int32_t kDaysBefore = 60; // the range around today
    static constexpr int32_t kDaysAfter = 30;

    // Where the calendar learns today's day number; the local date unless
    // something else is put here before calendars are made.
    using DaySource = int32_t (*)();
    static inline DaySource todaySource = nullptr;
    static int32_t Today();

    explicit UICalendar(UIWidget* parent = nullptr, const std::string& name = "");

    bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent) override;
    bool Load(const luaplus::Value& table) override;
    bool Render(bool force) override;
    // The weekday labels follow the font and the language too.
    void ApplyFont() override;
    void Relocalise() override;
    bool WriteProperties(script::WriteLua& writer) override;

    // The day drawn in cell i (0 is Monday of the first week row).
    int32_t DayOfCell(int32_t i) const { return rangeFirst + firstShown + i; }
    // The top-left corner and the size of the cell of a column and row
    // (row 0 is the header).
    math::Vec2 CellPos(int32_t column, int32_t row) const;
    math::Vec2 CellSize() const;

    int32_t weeksCount = kDefaultWeeks;
    int32_t rangeFirst = 0;
    int32_t rangeLast = 0;
    int32_t firstShown = 0;
    UIText weekdayLabels[7];
    TrSprite weekDayCell;
    TrSprite evenMonthCell;
    TrSprite oddMonthCell;
    TrSprite todayHighlight;

private:
    // The range's first and last weeks and the first day drawn, so that
    // the last row of the default count is the current week.
    void SetRange(int32_t first, int32_t last);
    // The labels take the widget's font and text colour.
    void StyleLabels();
    void DrawCell(TrSprite& sprite, const math::Vec2& at);
};

} // namespace ui
