/*
 * Reads each row through a CheckedRow, brings the rotation and the colour channels into the ranges
 * the struct promises, and files the finished record under its Name.
 */
#include "hom/tables/items/item_text_format_data.h"

#include <cmath>

#include "hom/tables/checked_row.h"
#include "hom/tables/table_fields.h"

namespace hom {

namespace {

// Four channels read from "<prefix>R", "<prefix>G", "<prefix>B" and
// "<prefix>A", each clamped to lo..hi.
math::Vec4 ReadColour(const CheckedRow& row, const std::string& prefix, float fallback, float lo, float hi)
{
    float channels[4];
    const char* names[4] = {"R", "G", "B", "A"};
    // The index picks the suffix, so prefix "TextColor" reads TextColorR, TextColorG, TextColorB
    // and TextColorA; one fallback serves all four channels.
    for (int i = 0; i < 4; ++i)
        channels[i] = ClampOr(row.Float((prefix + names[i]).c_str(), fallback), lo, hi, fallback);
    return {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

ItemTextFormatData::ItemTextFormatData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void ItemTextFormatData::ReadEntry(const luaplus::Value& entry)
{
    const CheckedRow row(kFile, EntryPosition(), entry);
    auto* format = new ItemTextFormatInfo;
    format->Name = row.String("Name", "");
    format->HJust = row.String("HJust", "");
    format->VJust = row.String("VJust", "");
    format->Scale = row.Float("Scale", 1.0f);
    // fmod keeps the sign of its input: 725 gives 5, but -90 stays -90 and needs the step below to
    // become 270.
    format->Rotation = std::fmod(row.Float("Rotation", 0.0f), 360.0f);
    if (format->Rotation < 0.0f)
        format->Rotation += 360.0f;
    // -0.0001 wraps to 360 in float: it belongs at 0.
    if (format->Rotation >= 360.0f)
        format->Rotation = 0.0f;
    format->TextColor = ReadColour(row, "TextColor", 1.0f, 0.0f, 1.0f);
    // The lower bound is -1 here, so that a negative channel survives the clamp and can still mean
    // "keep the text colour".
    format->HoverColor = ReadColour(row, "HoverColor", -1.0f, -1.0f, 1.0f);
    format->PassiveHover = row.Bool("PassiveHover", false);
    AddRecord(format->Name, format);
}

} // namespace hom
