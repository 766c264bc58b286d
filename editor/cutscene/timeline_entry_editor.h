#pragma once
// What the cutscene editors that embed the frame timeline share: a plugin
// of the editor framework without a host over one entry, the timeline
// panel under it, the yes/no question, and the pointer and key routing
// between the framework, the current brush and the timeline (the timeline
// hears what no brush takes). The held left button repeats its press every
// tick for the brushes that record. Main thread only.
#include <cstdint>

#include "editor/cutscene/cutscene_timeline_editor.h"
#include "editor/cutscene/editor_question.h"
#include "editor/editor_plugin.h"
#include "engine/cutscene/entry_editor.h"
#include "engine/math/vector.h"

namespace cutscene {

class TimelineEntryEditor : public editor::EditorPlugin, public EntryEditor {
public:
    explicit TimelineEntryEditor(editor::GameBase* edited);

    void OnKeyHeld(int32_t key) override;
    void OnMouseMove(const math::Vec2& position, const math::Vec2& delta) override;
    void OnMouseUp(int32_t button, const math::Vec2& position) override;
    void OnClick(int32_t button, const math::Vec2& position) override;
    void OnWheel(int32_t delta) override;
    bool TakesScreen() const override { return HasOpenPanel(); }

    void Activate() override;
    void Deactivate() override;

    CutsceneTimelineEditor& GetTimeline() { return timeline_; }
    EditorQuestion& GetQuestion() { return question_; }
    // The timeline's current frame, where the brushes write keys.
    int32_t CurrentFrame() const { return timeline_.GetCurrentFrame(); }

protected:
    // The framework's tick, then the held press and the timeline's tick.
    void TickFrameworkAndTimeline(float dt);
    // A left press starts the held press; true when a brush takes the press.
    bool PressTakenByBrush(int32_t button, const math::Vec2& position);
    bool InTimelinePanel(const math::Vec2& position) const;

    CutsceneTimelineEditor timeline_;
    EditorQuestion question_;

private:
    bool leftHeld_ = false;
};

} // namespace cutscene
