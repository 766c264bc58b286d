// The calendar on the recording renderer with the date put in by the test:
// the last row is the current week on any weekday, today's cell carries
// the highlight, a month boundary switches the cell image, more rows show
// the weeks after the current one, and without images only the numbers
// and weekday names are drawn.
#include "engine/ui/widgets/ui_calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/timeanddate.h"
#include "tests/engine/ui/ui_layout_kit.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

// 14 March 2024, a Thursday.
constexpr int32_t kThursday = 19796;

class CalendarTest : public uitest::UITest {
protected:
    CalendarTest()
    {
        for (const char* name : {"header.png", "even.png", "odd.png", "today.png"})
            AddPicture(name, 10, 10);
        SetToday(kThursday);
    }
    ~CalendarTest() override { ui::UICalendar::todaySource = nullptr; }

    static void SetToday(int32_t day)
    {
        today_ = day;
        ui::UICalendar::todaySource = [] { return today_; };
    }

    // A calendar of 700 x 250 pixels at (100, 100) with every image.
    std::unique_ptr<ui::UICalendar> Make(const std::string& keys = "")
    {
        auto calendar = std::make_unique<ui::UICalendar>();
        uitest::LayoutTable layout("Panel = { Name = 'Days', Pos = { 0.1, 0.2 }, Size = { 0.7, 0.5 }, "
                                   "WeekDayCellImage = 'header.png', EvenMonthCellImage = 'even.png', "
                                   "OddMonthCellImage = 'odd.png', CurDayHightlightImage = 'today.png', " +
                                   keys + " }");
        EXPECT_TRUE(calendar->Load(layout.table));
        return calendar;
    }

    // The top-left pixel of each draw of the sprite's image. (Glyphs of one
    // digit leave the last image bound, but are no cell wide.)
    std::vector<math::Vec2> DrawnAt(const ui::TrSprite& sprite) const
    {
        std::vector<math::Vec2> found;
        for (const auto& draw : gfx.draws)
            if (draw.textures[0] == sprite.Texture() && draw.vertices.size() == 6 &&
                draw.vertices[2].x - draw.vertices[1].x > 50.0f)
                found.emplace_back(draw.vertices[1].x + 0.5f, draw.vertices[1].y + 0.5f);
        return found;
    }

    static inline int32_t today_ = 0;
};

TEST_F(CalendarTest, TheLastRowIsTheCurrentWeekAndTodayIsHighlighted)
{
    // Thursday, the Sunday and the Monday of that week, and New Year's Day 2025.
    for (int32_t day : {kThursday, kThursday + 3, kThursday - 3, 20089}) {
        SetToday(day);
        auto calendar = Make();
        const int32_t monday = TimeAndDate::WeekStart(day);
        EXPECT_EQ(calendar->DayOfCell(21), monday) << day;
        EXPECT_EQ(calendar->DayOfCell(27), monday + 6) << day;
        gfx.ClearRecords();
        ASSERT_TRUE(calendar->Render(false));
        const std::vector<math::Vec2> highlight = DrawnAt(calendar->todayHighlight);
        ASSERT_EQ(highlight.size(), 1u) << day;
        // Its column in the fourth week row, lifted by 0.05 of the screen.
        const math::Vec2 cell = calendar->CellPos(day - monday, 4);
        EXPECT_NEAR(highlight[0].x, cell.x * uitest::kScreenW, 1e-2f) << day;
        EXPECT_NEAR(highlight[0].y, (cell.y - 0.05f) * uitest::kScreenH, 1e-2f) << day;
        EXPECT_EQ(DrawnAt(calendar->weekDayCell).size(), 7u);
    }
    // 14 March 2024: rows of 19 February to 17 March.
    SetToday(kThursday);
    EXPECT_EQ(TimeAndDate::DayOfMonth(Make()->DayOfCell(0)), 19);
    // The real date, as the game runs.
    ui::UICalendar::todaySource = nullptr;
    EXPECT_EQ(Make()->DayOfCell(21), TimeAndDate::WeekStart(TimeAndDate::Today()));
}

TEST_F(CalendarTest, AMonthBoundarySwitchesTheCellImage)
{
    // 6 March 2024: the grid runs from 12 February to 10 March.
    SetToday(kThursday - 8);
    auto calendar = Make();
    ASSERT_TRUE(calendar->Render(false));
    // February (month 1) is odd: 18 days; March: 10.
    EXPECT_EQ(DrawnAt(calendar->oddMonthCell).size(), 18u);
    EXPECT_EQ(DrawnAt(calendar->evenMonthCell).size(), 10u);
    EXPECT_EQ(TimeAndDate::Month(calendar->DayOfCell(17)), 1);
    EXPECT_EQ(TimeAndDate::Month(calendar->DayOfCell(18)), 2);
}

TEST_F(CalendarTest, MoreRowsShowTheWeeksAfterTheCurrentOne)
{
    auto calendar = Make("WeeksCount = 6");
    EXPECT_EQ(calendar->weeksCount, 6);
    EXPECT_EQ(calendar->DayOfCell(21), TimeAndDate::WeekStart(kThursday));
    EXPECT_EQ(calendar->DayOfCell(41), TimeAndDate::WeekStart(kThursday) + 20);
    ASSERT_TRUE(calendar->Render(false));
    EXPECT_EQ(DrawnAt(calendar->oddMonthCell).size() + DrawnAt(calendar->evenMonthCell).size(), 42u);
    // The rows share the height with the header: 6.8 rows.
    EXPECT_NEAR(calendar->CellSize().y, 0.5f / 6.8f, 1e-6f);
}

TEST_F(CalendarTest, WithoutImagesOnlyTheNumbersAndWeekdayNamesAreDrawn)
{
    ui::UICalendar calendar;
    calendar.Init("Days", Px(100, 100), Px(700, 250));
    EXPECT_EQ(calendar.weekdayLabels[0].sourceText, u"WEEKDAY_MONDAY");
    EXPECT_EQ(calendar.weekdayLabels[6].sourceText, u"WEEKDAY_SUNDAY");
    ASSERT_TRUE(calendar.Render(false));
    ASSERT_FALSE(gfx.draws.empty());
    size_t glyphs = 0;
    for (const auto& draw : gfx.draws)
        glyphs += draw.vertices.size() / 6;
    size_t expected = 0;
    for (int32_t i = 0; i < 28; ++i)
        expected += std::to_string(TimeAndDate::DayOfMonth(calendar.DayOfCell(i))).size();
    for (const ui::UIText& label : calendar.weekdayLabels)
        expected += label.displayText.size();
    EXPECT_EQ(glyphs, expected);
}

TEST_F(CalendarTest, ALayoutWrittenBackKeepsItsRowsAndImages)
{
    auto calendar = Make("WeeksCount = 5, MouseOff = 'header.png'");
    uitest::LayoutTable back(uitest::SaveAsPanel(*calendar));
    EXPECT_EQ(script::GetInt(back.table, "WeeksCount", 0), 5);
    EXPECT_EQ(script::GetString(back.table, "MouseOff", ""), "header.png");
    EXPECT_EQ(script::GetString(back.table, "CurDayHightlightImage", ""), "today.png");
    EXPECT_EQ(script::GetString(back.table, "Type", ""), "calendar");
}

} // namespace
