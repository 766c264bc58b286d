/*
 * Shows one image out of a ring of entries and rolls vertically to another, one neighbour at a
 * time. RollTo sets targetIndex and picks stepDir, Tick runs stepTimer and moves currentIndex by
 * one entry when it expires, and DrawBackground turns the timer's progress into the offset of two
 * images. A stepDir of 0 means that the reel is at rest. Indices wrap at both ends, so the index
 * arithmetic needs at least one entry.
 */
#include "engine/ui/widgets/ui_roller.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/string_format.h"

namespace ui {

UIRollerWidget::UIRollerWidget(UIWidget* parent, const std::string& name) : UIWidget(parent, name)
{
    stepTimer.Start(1.0f);
    kind = kKind;
}

bool UIRollerWidget::Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent)
{
    UIWidget::Init(name, localPos, extent);
    return true;
}

void UIRollerWidget::AddEntry(const std::string& imageName)
{
    auto entry = std::make_unique<Entry>();
    entry->name = imageName;
    entry->sprite.Create(imageName, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    entries.push_back(std::move(entry));
    // The first entry becomes the current one, since a negative index stands for an empty roller.
    if (currentIndex < 0)
        currentIndex = 0;
}

bool UIRollerWidget::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    const int32_t current = script::GetInt(table, "Current", 0);
    // -1 and 1 force the direction; 0 leaves the choice to ChooseDir.
    fixedDir = std::clamp(script::GetInt(table, "Dir", 1), -1, 1);
    const float duration = script::GetFloat(table, "Duration", 1.0f);
    // A duration of zero or less is ignored and the timer keeps the one it had.
    if (duration > 0.0f)
        stepTimer.Start(duration);
    const luaplus::Value list = script::GetField(table, "Entries");
    for (int32_t i = 1, count = list.Count(); i <= count; ++i)
        if (list.Entry(i).IsString())
            AddEntry(list.Entry(i).ToString());
    // Clamped against the entries added, not the list's length, because items that are not strings
    // were skipped. The empty case is split off since the clamp's upper bound would be -1, below
    // its lower one.
    currentIndex = entries.empty() ? -1 : std::clamp(current, 0, Count() - 1);
    targetIndex = -1;
    stepDir = 0;
    return true;
}

int32_t UIRollerWidget::Wrapped(int32_t index) const
{
    const int32_t count = Count();
    // The % operator keeps the sign of a negative index, so count is added before the second %:
    // with 5 entries, -1 gives -1, then 4. The count must not be 0.
    return ((index % count) + count) % count;
}

int32_t UIRollerWidget::StepsLeft(int32_t dir) const
{
    // With 5 entries, current 1 and target 4, going forward takes 3 steps and going back takes
    // Wrapped(-3) = 2, so a free ChooseDir goes back.
    return Wrapped(dir >= 0 ? targetIndex - currentIndex : currentIndex - targetIndex);
}

int32_t UIRollerWidget::ChooseDir() const
{
    if (fixedDir != 0)
        return fixedDir;
    // Equal distances go forward.
    return StepsLeft(-1) < StepsLeft(1) ? -1 : 1;
}

void UIRollerWidget::RollTo(int32_t index, bool immediate)
{
    if (entries.empty())
        return;
    index = std::clamp(index, 0, Count() - 1);
    if (immediate) {
        targetIndex = -1;
        stepDir = 0;
        currentIndex = index;
        stepTimer.remaining = -1.0f;
        return;
    }
    if (!IsRolling() && index == currentIndex)
        return;
    targetIndex = index;
    if (stepDir != 0)
        return; // the step under way goes on toward the new target
    // ChooseDir measures the distance to targetIndex, so the target has to be stored before this
    // call.
    stepDir = ChooseDir();
    stepTimer.Restart();
}

bool UIRollerWidget::Tick(float dt)
{
    for (auto& entry : entries)
        entry->sprite.Tick(dt);
    if (IsRolling() && stepDir != 0 && !entries.empty()) {
        // Faster the further it has to go: the last step takes the full time.
        stepTimer.Tick(dt * static_cast<float>(StepsLeft(stepDir)));
        if (stepTimer.IsExpired()) {
            currentIndex = Wrapped(currentIndex + stepDir);
            if (currentIndex == targetIndex) {
                // Both are cleared together, so that the next RollTo starts a fresh step and picks
                // its direction anew.
                stepDir = 0;
                targetIndex = -1;
            } else {
                stepTimer.Restart();
            }
        }
    }
    return UIWidget::Tick(dt);
}

bool UIRollerWidget::Render(bool force)
{
    // DrawBackground indexes entries with currentIndex and has no check of its own, so an empty
    // roller must stop here.
    if (currentIndex < 0 || currentIndex >= Count())
        return false;
    return UIWidget::Render(force);
}

void UIRollerWidget::DrawBackground()
{
    UIWidget::DrawBackground();
    const math::Vec2& at = GetPos();
    UISprite& current = entries[static_cast<size_t>(currentIndex)]->sprite;
    if (stepDir == 0 || stepTimer.IsExpired()) {
        DrawStateSprite(current, color, at);
        return;
    }
    const float h = GetSize().y;
    // For a height of 0.2, progress 0.25 and stepDir 1, the current image moves down by 0.05 and
    // the coming one sits at 0.05 - 0.2 = -0.15, directly above it. With stepDir -1 both signs
    // turn round and the coming image follows from below.
    const float shift = stepTimer.GetProgress() * h * static_cast<float>(stepDir);
    UISprite& coming = entries[static_cast<size_t>(Wrapped(currentIndex + stepDir))]->sprite;
    const math::Vec2 clipMin = at;
    const math::Vec2 clipMax = at + GetSize();
    // Whole-pixel snapping would make the reel judder as it moves.
    const bool snap = Graphics::PixelSnap;
    Graphics::PixelSnap = false;
    DrawStateSprite(current, color, at + math::Vec2(0.0f, shift), &clipMin, &clipMax);
    DrawStateSprite(coming, color, at + math::Vec2(0.0f, shift - h * static_cast<float>(stepDir)), &clipMin,
                    &clipMax);
    // The switch is shared by everything drawn through Graphics, so the earlier setting is put
    // back, whichever it was.
    Graphics::PixelSnap = snap;
}

UIWidget* UIRollerWidget::Clone()
{
    auto* clone = new UIRollerWidget(nullptr, NextCloneName());
    CopyState(*clone);
    for (const auto& entry : entries)
        clone->AddEntry(entry->name);
    // Set after the entries are added, because AddEntry moves a negative index to 0.
    clone->currentIndex = currentIndex;
    clone->targetIndex = targetIndex;
    clone->fixedDir = fixedDir;
    clone->stepDir = stepDir;
    // Duration and remaining time are both copied, so a clone made in mid-step stands at the same
    // offset.
    clone->stepTimer.duration = stepTimer.duration;
    clone->stepTimer.remaining = stepTimer.remaining;
    return clone;
}

bool UIRollerWidget::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    // An empty roller holds -1 here and is written as 0. A roll under way is not saved: the layout
    // keeps the entry it was leaving, and Load starts at rest.
    writer.WriteInt("Current", std::max(currentIndex, 0));
    writer.WriteInt("Dir", fixedDir);
    writer.WriteFloat("Duration", stepTimer.duration);
    writer.BeginTable("Entries");
    for (const auto& entry : entries)
        writer.WriteLine(util::Format("\"%s\",", script::WriteLua::Escape(entry->name).c_str()));
    writer.EndTable(true);
    return true;
}

} // namespace ui
