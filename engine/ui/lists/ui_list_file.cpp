// The list widget in layout files, its clone, and the language and font
// changes that reach its items.
#include <strings.h>

#include <algorithm>
#include <limits>

#include "engine/math/colour.h"
#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/layout_numbers.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/util/utf.h"

namespace ui {

namespace {

// Each name sits at the index of its enum value, so "grid" is entry 1, as kGrid is. Load turns a
// name into an index and WriteProperties an index into a name, so a change of order here or in the
// enums breaks both directions.
const char* const kListTypeNames[] = {"table", "grid"};
const char* const kPlacementNames[] = {"right", "left", "bottom", "top"};
// Indexed by UIListItem::State, the same index as itemBackgrounds: ItemBgSelected is entry 2, as
// kSelected is.
const char* const kBackgroundKeys[] = {"ItemBgOff", "ItemBgOver", "ItemBgSelected", "ItemBgDisabled"};
constexpr float kGapPixels = 5.0f;
// Columns one layout may ask for; more are cut off with a logged error.
constexpr int32_t kMaxColumns = 256;

// Case is ignored, so "Grid" and "GRID" both give 1. A name that isn't in the table gives the
// fallback, so a misspelt word never fails the load. N comes from the array itself and needs no
// count to keep in step.
template <size_t N> int32_t IndexOfName(const char* const (&names)[N], const std::string& name, int32_t fallback)
{
    for (size_t i = 0; i < N; ++i)
        if (strcasecmp(names[i], name.c_str()) == 0)
            return static_cast<int32_t>(i);
    return fallback;
}

// "left", "right", "center" (or "top", "bottom", "center"); anything else centres.
int32_t AlignFromName(const std::string& name, const char* (*alignName)(int32_t))
{
    // The names come from the same functions WriteProperties writes with, so a saved alignment is
    // found again under its own number.
    for (int32_t i = 0; i < 3; ++i)
        if (strcasecmp(alignName(i), name.c_str()) == 0)
            return i;
    return 0;
}

// Without the key, all four parts are 1, which matches the white, fully opaque start value of the
// colour fields.
uint32_t ReadColour(const luaplus::Value& table, const char* key)
{
    const math::Vec4 c = script::ReadVec4(table, key, math::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
    return math::MakeARGB(c.x, c.y, c.z, c.w);
}

} // namespace

// The order matters: list type first, then flags, then columns, because the type decides which
// flags apply and the flags decide which column keys are read. If the base widget fails to load,
// nothing of the list has been touched yet.
bool UIListWidget::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    listType = IndexOfName(kListTypeNames, script::GetString(table, "ListType", "table"), kTable);
    textPlacement = IndexOfName(kPlacementNames, script::GetString(table, "TextAlignmentType", "bottom"), kTextBottom);
    for (int32_t i = 0; i < 4; ++i) {
        // A state with no image name leaves its sprite as it was.
        const std::string image = script::GetString(table, kBackgroundKeys[i], "");
        if (!image.empty())
            itemBackgrounds[i].Create(image, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    }
    // Rows are apart by pixels of the height, columns by pixels of the width.
    // Spacings, widths and heights size the items' text boxes in whole pixels.
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The default gap is 5 pixels as a fraction of the screen: at a height of 1000 pixels that is
    // 5 / 1000 = 0.005.
    rowSpacing = ReadFiniteFloat(table, "RowSpacing", kGapPixels * screen.invHeight);
    columnSpacing = ReadFiniteFloat(table, "ColumnSpacing", kGapPixels * screen.invWidth);
    dataFont = script::GetString(table, "DataFont", GetFontName().c_str());
    dataColour = ReadColour(table, "DataColor");

    const bool grid = listType == kGrid;
    // Flags given to the constructor don't survive a load; the keys below and their defaults
    // decide them all.
    flags = 0;
    // A bit is set when the value read equals setWhen. The two Auto keys are the inverse of their
    // bits: AutoRowHeight false equals setWhen false and sets kFixedRowHeight, while a missing key
    // reads as true and leaves the bit clear. Keys that don't apply to the list type are skipped,
    // so a grid never gets kCanScrollHorz from here.
    const struct {
        const char* key;
        bool byDefault;
        uint32_t bit;
        bool setWhen;
        bool applies;
    } flagKeys[] = {
        {"CanScrollVert", true, kCanScrollVert, true, true},
        {"CanSort", true, kCanSort, true, true},
        {"AutoRowHeight", true, kFixedRowHeight, false, true},
        {"AutoColumnWidth", true, kFixedWidths, false, true},
        {"EnableMultiSelect", false, kMultiSelect, true, true},
        {"HideControls", false, kHideControls, true, true},
        {"DisableText", false, kDisableText, true, grid},
        {"ColumnHeaders", false, kColumnHeaders, true, !grid},
        {"CanScrollHorz", false, kCanScrollHorz, true, !grid},
        {"VariableHeight", false, kVariableHeight, true, !grid},
        {"AllowReduceWidth", false, kAllowReduceWidth, true, !grid},
    };
    for (const auto& flag : flagKeys)
        if (flag.applies && script::GetBool(table, flag.key, flag.byDefault) == flag.setWhen)
            flags |= flag.bit;

    if (!grid || !HasFlag(kFixedWidths)) {
        // The count includes the column the list starts with, so the loop begins at 1: ColumnC = 4
        // adds three. There is no useful lower bound because zero or a negative count simply adds
        // none.
        const int32_t wanted =
            ReadBoundedInt(table, "ColumnC", 1, std::numeric_limits<int32_t>::min(), kMaxColumns);
        for (int32_t i = 1; i < wanted; ++i)
            AddColumn("");
    }
    if (!grid) {
        columnFont = script::GetString(table, "ColumnFont", GetFontName().c_str());
        columnColour = ReadColour(table, "ColumnColor");
    }
    if (HasFlag(kCanScrollVert))
        vertBarName = script::GetString(table, "VertScrollBar", "");
    if (HasFlag(kCanScrollHorz))
        horzBarName = script::GetString(table, "HorzScrollBar", "");
    // Only the names are kept here. The bars are looked up later, so they need not exist while
    // this list loads.
    barsPending = !vertBarName.empty() || !horzBarName.empty();
    if (HasFlag(kFixedRowHeight))
        rowHeight = ReadFiniteFloat(table, "RowHeight", 0.0f);

    // Shared by grids and tables; the suffix picks the key. A missing alignment keeps the column's
    // current one, but with fixed widths a missing width becomes 0. Keep the keys in step with
    // writeColumn in WriteProperties.
    auto readColumn = [&](UIListColumn& column, const std::string& suffix) {
        if (HasFlag(kFixedWidths))
            column.width = ReadFiniteFloat(table, ("ColumnWidth" + suffix).c_str(), 0.0f);
        const std::string h = script::GetString(table, ("ColumnAlignH" + suffix).c_str(), "");
        if (!h.empty())
            column.hAlign = AlignFromName(h, &UIText::HAlignName);
        const std::string v = script::GetString(table, ("ColumnAlignV" + suffix).c_str(), "");
        if (!v.empty())
            column.vAlign = AlignFromName(v, &UIText::VAlignName);
    };
    // A grid has one column record for all its cells and uses the bare keys. A table numbers its
    // keys from 1, so columns[0] reads ColumnWidth1.
    if (grid)
        readColumn(columns[0], "");
    else
        for (size_t c = 0; c < columns.size(); ++c)
            readColumn(columns[c], std::to_string(c + 1));

    UpdateLayout(true);
    // Titles go in once every column exists; a missing one is passed on as an empty text.
    if (!grid && HasFlag(kColumnHeaders))
        for (size_t c = 0; c < columns.size(); ++c)
            SetColumnTitle(static_cast<int32_t>(c),
                           script::GetString(table, ("ColumnTitle" + std::to_string(c + 1)).c_str(), ""));
    return true;
}

// Writes the keys Load reads, under the same conditions on type and flags. A new key has to be
// added in both places, or it is lost on the next save or load.
bool UIListWidget::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    // Pending changes are laid out first, so that the widths, row height and column count written
    // below are current.
    UpdateLayout(false);
    const bool grid = listType == kGrid;
    writer.WriteString("ListType", kListTypeNames[grid ? kGrid : kTable]);
    // textPlacement is a plain public integer, so it is clamped before it indexes the names: 7
    // would be written as "top".
    writer.WriteString("TextAlignmentType", kPlacementNames[std::clamp(textPlacement, 0, 3)]);
    for (int32_t i = 0; i < 4; ++i)
        if (itemBackgrounds[i].HasImage())
            writer.WriteString(kBackgroundKeys[i], itemBackgrounds[i].name);
    writer.WriteFloat("RowSpacing", rowSpacing);
    writer.WriteFloat("ColumnSpacing", columnSpacing);
    if (!dataFont.empty())
        writer.WriteString("DataFont", dataFont);
    writer.WriteVec4("DataColor", math::ToRGBA(dataColour));
    auto writeFlag = [&](const char* key, bool on) { writer.WriteInt(key, on ? 1 : 0); };
    writeFlag("CanScrollVert", HasFlag(kCanScrollVert));
    writeFlag("CanSort", HasFlag(kCanSort));
    // Inverted as in Load: with kFixedRowHeight set, AutoRowHeight is written as 0.
    writeFlag("AutoRowHeight", !HasFlag(kFixedRowHeight));
    writeFlag("AutoColumnWidth", !HasFlag(kFixedWidths));
    writeFlag("EnableMultiSelect", HasFlag(kMultiSelect));
    writeFlag("HideControls", HasFlag(kHideControls));
    // A grid of fixed cells counts its columns from the width.
    if (!grid || !HasFlag(kFixedWidths))
        writer.WriteInt("ColumnC", columnCount);
    if (grid) {
        writeFlag("DisableText", HasFlag(kDisableText));
    } else {
        if (!columnFont.empty())
            writer.WriteString("ColumnFont", columnFont);
        writer.WriteVec4("ColumnColor", math::ToRGBA(columnColour));
        writeFlag("ColumnHeaders", HasFlag(kColumnHeaders));
        writeFlag("CanScrollHorz", HasFlag(kCanScrollHorz));
        writeFlag("VariableHeight", HasFlag(kVariableHeight));
        writeFlag("AllowReduceWidth", HasFlag(kAllowReduceWidth));
    }
    // A bar not resolved yet keeps its name.
    if (HasFlag(kCanScrollVert))
        writer.WriteString("VertScrollBar", vertBar ? vertBar->GetName() : vertBarName);
    if (HasFlag(kCanScrollHorz))
        writer.WriteString("HorzScrollBar", horzBar ? horzBar->GetName() : horzBarName);
    if (HasFlag(kFixedRowHeight))
        writer.WriteFloat("RowHeight", rowHeight);
    // Widths are written only when fixed, since automatic ones are measured again after loading.
    // Alignments are always written.
    auto writeColumn = [&](const UIListColumn& column, const std::string& suffix) {
        if (HasFlag(kFixedWidths))
            writer.WriteFloat("ColumnWidth" + suffix, column.width);
        writer.WriteString("ColumnAlignH" + suffix, UIText::HAlignName(column.hAlign));
        writer.WriteString("ColumnAlignV" + suffix, UIText::VAlignName(column.vAlign));
    };
    if (grid) {
        writeColumn(columns[0], "");
    } else {
        for (size_t c = 0; c < columns.size(); ++c)
            writeColumn(columns[c], std::to_string(c + 1));
        if (HasFlag(kColumnHeaders))
            for (size_t c = 0; c < columns.size(); ++c)
                writer.WriteString("ColumnTitle" + std::to_string(c + 1),
                                   util::WideToUtf8(GetColumnTitle(static_cast<int32_t>(c))));
    }
    return true;
}

// The copy has no parent and a name of its own, and the caller receives it as a plain pointer.
// Columns are copied before rows because NewRow is told only whether the row is a header and must
// take everything else from the clone's own fields.
UIWidget* UIListWidget::Clone()
{
    auto* clone = new UIListWidget(nullptr, NextCloneName(), listType, flags);
    CopyState(*clone);
    clone->columnFont = columnFont;
    clone->dataFont = dataFont;
    clone->columnSpacing = columnSpacing;
    clone->rowSpacing = rowSpacing;
    clone->rowHeight = rowHeight;
    clone->horzBar = horzBar;
    clone->vertBar = vertBar;
    clone->horzBarName = horzBarName;
    clone->vertBarName = vertBarName;
    // The data and object pointers are copied with the functions, so these callbacks reach the
    // same client objects for both lists. The list argument tells a callback which one is calling.
    clone->compare = compare;
    clone->onClick = onClick;
    clone->rowBefore = rowBefore;
    clone->rowAfter = rowAfter;
    clone->onPress = onPress;
    clone->boundClick = boundClick;
    clone->boundRowBefore = boundRowBefore;
    clone->boundRowAfter = boundRowAfter;
    clone->columns = columns;
    clone->columnCount = columnCount;
    for (int32_t i = 0; i < 4; ++i)
        clone->itemBackgrounds[i] = itemBackgrounds[i];
    // Rows come over with their texts, icons, alignments and data; colours,
    // enabled flags and states start afresh.
    for (const auto& row : rows) {
        auto copy = clone->NewRow(row->header);
        // The text goes both into the item and into its text element, which holds its own. The
        // icon's size is set after Create, so that the source's size replaces the one Create was
        // given.
        auto copyItem = [](const UIListItem& from, UIListItem& to) {
            to.text = from.text;
            to.textElement.SetText(from.text);
            to.imageName = from.imageName;
            if (!from.imageName.empty()) {
                to.icon.Create(from.imageName, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
                to.icon.size = from.icon.size;
            }
            to.hAlign = from.hAlign;
            to.vAlign = from.vAlign;
            to.userData = from.userData;
        };
        // A row is itself the item of column 0, so it is copied apart from its cells.
        copyItem(*row, *copy);
        // Bounded by both rows: three source cells and two in the copy give two copies.
        for (size_t c = 0; c < row->cells.size() && c < copy->cells.size(); ++c)
            copyItem(row->cells[c], copy->cells[c]);
        // Rows are appended in the source's display order, which keeps the header first and needs
        // no new sort.
        clone->rows.push_back(std::move(copy));
    }
    clone->UpdateLayout(true);
    return clone;
}

// Covers the header too, since it is in rows. Nothing is measured here; marking the list dirty
// leaves that to the next layout.
void UIListWidget::RelayoutTexts()
{
    for (auto& row : rows) {
        row->textElement.Relayout();
        for (UIListItem& cell : row->cells)
            cell.textElement.Relayout();
    }
    dirty = true; // texts of another length measure anew
}

void UIListWidget::Relocalise()
{
    UIWidget::Relocalise();
    RelayoutTexts();
}

void UIListWidget::ReloadLocalizedImages()
{
    UIWidget::ReloadLocalizedImages();
    for (UISprite& background : itemBackgrounds)
        background.ReloadLocalized();
    for (auto& row : rows) {
        row->icon.ReloadLocalized();
        for (UIListItem& cell : row->cells)
            cell.icon.ReloadLocalized();
    }
    // A replaced icon may have another size, so rows and columns have to be measured again.
    dirty = true;
}

void UIListWidget::ApplyFont()
{
    UIWidget::ApplyFont();
    RelayoutTexts(); // each text looks its font up again by name
}

} // namespace ui
