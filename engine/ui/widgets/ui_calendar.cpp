/*
 * Draws a grid of weeks from plain day numbers. The constructor fixes the first day shown from
 * today's date, and Render turns each cell index into a day, a column and a row, reusing one
 * sprite per cell image. Layout settings come from Load, while the weekday labels are separate
 * texts that have to be restyled or laid out again whenever the widget's own text changes.
 */
#include "engine/ui/widgets/ui_calendar.h"

#include <algorithm>

#include "engine/render/fonts/font_manager.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/timeanddate.h"

namespace ui {

namespace {

// Indexed by column, so Monday must come first to match the weeks, which start on Monday.
const char16_t* const kWeekdayKeys[7] = {u"WEEKDAY_MONDAY",   u"WEEKDAY_TUESDAY", u"WEEKDAY_WEDNESDAY",
                                         u"WEEKDAY_THURSDAY", u"WEEKDAY_FRIDAY",  u"WEEKDAY_SATURDAY",
                                         u"WEEKDAY_SUNDAY"};

// The week rows sit this far (a screen fraction) above their grid place,
// and the header takes this much of a row less.
constexpr float kRowLift = 0.05f;
constexpr float kHeaderShare = 0.8f;

} // namespace

int32_t UICalendar::Today()
{
    return todaySource ? todaySource() : TimeAndDate::Today();
}

UICalendar::UICalendar(UIWidget* parent, const std::string& name) : UIWidget(parent, name)
{
    for (int32_t i = 0; i < 7; ++i) {
        UIText& label = weekdayLabels[i];
        label.hAlign = UIText::kHCentre;
        label.vAlign = UIText::kVCentre;
        label.editable = false;
        label.owner = this;
        label.sourceText = kWeekdayKeys[i];
    }
    // Runs after the source texts are set, because it also lays the labels out.
    StyleLabels();
    const int32_t today = Today();
    SetRange(today - kDaysBefore, today + kDaysAfter);
    kind = kKind;
}

void UICalendar::SetRange(int32_t first, int32_t last)
{
    rangeFirst = TimeAndDate::WeekStart(first);
    rangeLast = TimeAndDate::WeekStart(last);
    // The range covers at least weeksCount weeks, counting both the first and the last.
    if ((rangeLast - rangeFirst) / 7 + 1 < weeksCount)
        rangeLast = rangeFirst + 7 * (weeksCount - 1);
    // An offset from rangeFirst that puts the current week in the last row. For today 1007, a
    // Wednesday, with 4 weeks: the week starts at 1005, rangeFirst is 942 and the offset 42, so
    // the rows start at 984, 991, 998 and 1005.
    firstShown = TimeAndDate::WeekStart(Today()) - 7 * weeksCount - rangeFirst + 7;
    // Keeps the first cell from falling before rangeFirst.
    if (firstShown < 0)
        firstShown = 0;
}

void UICalendar::StyleLabels()
{
    for (UIText& label : weekdayLabels) {
        label.fontName = text.GetFontName();
        label.colour = text.colour;
        label.Relayout();
    }
}

bool UICalendar::Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent)
{
    UIWidget::Init(name, localPos, extent);
    // The base Init comes first, so that the labels copy the font and colour it leaves in the
    // widget's text.
    StyleLabels();
    return true;
}

bool UICalendar::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    // Enough rows to draw, not so many that a broken file stalls each frame.
    weeksCount = std::clamp(script::GetInt(table, "WeeksCount", kDefaultWeeks), 1, 52);
    weekDayCell.CreateWhole(script::GetString(table, "WeekDayCellImage", ""));
    evenMonthCell.CreateWhole(script::GetString(table, "EvenMonthCellImage", ""));
    oddMonthCell.CreateWhole(script::GetString(table, "OddMonthCellImage", ""));
    // WriteProperties uses this same spelling of the key; changing it in one place only would lose
    // the image on the next load.
    todayHighlight.CreateWhole(script::GetString(table, "CurDayHightlightImage", ""));
    StyleLabels();
    return true;
}

void UICalendar::ApplyFont()
{
    UIWidget::ApplyFont();
    for (UIText& label : weekdayLabels)
        label.Relayout();
}

void UICalendar::Relocalise()
{
    UIWidget::Relocalise();
    for (UIText& label : weekdayLabels)
        label.Relayout();
}

math::Vec2 UICalendar::CellSize() const
{
    const math::Vec2& extent = GetSize();
    // The header counts as 0.8 of a row in the division: with 4 weeks a cell is the widget's
    // height divided by 4.8.
    return math::Vec2(extent.x / 7.0f, extent.y / (static_cast<float>(weeksCount) + kHeaderShare));
}

math::Vec2 UICalendar::CellPos(int32_t column, int32_t row) const
{
    const math::Vec2 cell = CellSize();
    return GetPos() + math::Vec2(static_cast<float>(column) * cell.x, static_cast<float>(row) * cell.y);
}

void UICalendar::DrawCell(TrSprite& sprite, const math::Vec2& at)
{
    // The sprites are shared between cells, so colour, place and size are set anew before every
    // draw.
    sprite.SetColour(color);
    sprite.SetPosSize(at, CellSize());
    sprite.Render();
}

bool UICalendar::Render(bool force)
{
    if (!UIWidget::Render(force))
        return false;
    FontManager& fonts = FontManager::Get();
    const math::Vec2 cell = CellSize();
    const int32_t cells = 7 * weeksCount;
    const math::Vec2 lift(0.0f, -kRowLift);
    for (int32_t i = 0; i < cells; ++i) {
        const int32_t day = DayOfCell(i);
        // Cell 9 falls in column 2 and row 2, the Wednesday of the second week; the added 1 skips
        // the header row.
        const math::Vec2 at = CellPos(i % 7, i / 7 + 1) + lift;
        DrawCell(TimeAndDate::Month(day) % 2 == 0 ? evenMonthCell : oddMonthCell, at);
        // The colour is state of the shared font manager, so it is set before printing; day
        // numbers are white whatever the widget's text colour.
        fonts.colour = 0xFFFFFFFFu;
        fonts.PrintfWithFont(text.GetFont(), at + math::Vec2(0.225f * cell.x, 0.15f * cell.y), "%d",
                             TimeAndDate::DayOfMonth(day));
    }
    // Today is asked for at every draw while the first day shown stays fixed, so the highlight
    // moves on with the date and is left out once today lies outside the grid.
    const int32_t todayCell = Today() - rangeFirst - firstShown;
    if (todayCell >= 0 && todayCell < cells)
        DrawCell(todayHighlight, CellPos(todayCell % 7, todayCell / 7 + 1) + lift);
    // Puts out the text of the day numbers before the header images are drawn.
    fonts.FlushText();
    for (int32_t c = 0; c < 7; ++c) {
        const math::Vec2 at = CellPos(c, 0);
        DrawCell(weekDayCell, at);
        // The rectangle is set at every draw, so the labels follow the widget when it moves or
        // changes size.
        weekdayLabels[c].SetRect(at + math::Vec2(0.0f, 0.01f), cell);
        weekdayLabels[c].Render(math::Vec2(), 1.0f);
    }
    fonts.FlushText();
    return true;
}

bool UICalendar::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    // The background image stays as the common keys wrote it.
    writer.WriteInt("WeeksCount", weeksCount);
    writer.WriteString("WeekDayCellImage", weekDayCell.name);
    writer.WriteString("EvenMonthCellImage", evenMonthCell.name);
    writer.WriteString("OddMonthCellImage", oddMonthCell.name);
    writer.WriteString("CurDayHightlightImage", todayHighlight.name);
    return true;
}

} // namespace ui
