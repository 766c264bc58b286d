/*
 * Runs a step through waiting, firing and ending. Update drives it: nothing happens before Begin,
 * then the firing conditions are checked at the poll rate until they pass and Fire runs, and from
 * the next update on only the end conditions count. Ending just sets the done flag; the step does
 * not remove itself. Conditions are judged by TutorialConditionTester, actions go to
 * TutorialActionHandler, and listeners hear through Notify.
 */
#include "engine/tutorial/tutorial_event.h"

#include "engine/render/fonts/font_manager.h"
#include "engine/tutorial/tutorial.h"
#include "engine/tutorial/tutorial_conditions.h"
#include "engine/tutorial/tutorial_event_kinds.h"
#include "engine/tutorial/tutorial_notify.h"

namespace tutorial {

namespace {

// Below this a poll interval means every frame.
constexpr float kMinPollInterval = 0.000001f;

} // namespace

TutorialEvent::Factory& TutorialEvent::GetFactory()
{
    static Factory factory;
    // The static initializer runs the registration once, on the first call; it gets the factory as
    // an argument because calling GetFactory from there would re-enter this initialization.
    static const bool registered = (RegisterEngineEventKinds(factory), true);
    (void)registered;
    return factory;
}

TutorialEvent* TutorialEvent::Create(const std::string& type, Tutorial* tutorial, TutorialInfo* record)
{
    return GetFactory().Create(type, tutorial, record);
}

TutorialEvent::TutorialEvent(Tutorial* tutorial, TutorialInfo* record) : tutorial(tutorial), record(record)
{
    if (record->PollInterval > 0.0f) {
        pollTimer.duration = record->PollInterval;
        pollTimer.remaining = -1.0f; // the first update after Begin checks
    }
    if (record->RepeatInterval > 0.0f)
        repeatTimer.Start(record->RepeatInterval);
}

// Stops at the first condition that fails, so an empty list passes. The fallback is the answer for
// an unknown condition type.
bool TutorialEvent::AllPass(const TutorialConditionList& conditions, bool fallback)
{
    const TutorialConditionTester& tester = TutorialConditionTester::Get();
    for (const TutorialCondition& condition : conditions)
        if (!tester.Test(condition.type, condition.data, this, fallback))
            return false;
    return true;
}

bool TutorialEvent::CheckPrerequisites() { return AllPass(record->prerequisites, true); }

bool TutorialEvent::CheckConditions() { return AllPass(record->conditions, true); }

bool TutorialEvent::CheckEndConditions()
{
    // Without the empty test, AllPass would pass an empty list and end the step on the first
    // update after it fired.
    return !record->endConditions.empty() && AllPass(record->endConditions, false);
}

void TutorialEvent::Update(float dt)
{
    if (!begun)
        return;
    if (fired) {
        if (CheckEndConditions())
            done = true;
        return;
    }
    // Tested after the fired branch, so a held step that has fired can still end.
    if (IsHeld())
        return;
    // With a PollInterval of 0.5, a failed check sets remaining to 0.5 and later updates only tick
    // until it drops below 0. With 0 the second test fails, so each update checks.
    if (pollTimer.remaining >= 0.0f && record->PollInterval >= kMinPollInterval) {
        pollTimer.Tick(dt);
        return;
    }
    if (CheckConditions()) {
        Fire();
        return;
    }
    if (record->RepeatInterval > 0.0f) {
        repeatTimer.Tick(dt);
        if (repeatTimer.IsExpired()) {
            if (!record->Repeat.empty()) {
                // The step ends here without firing, so its action does not run.
                if (tutorial)
                    tutorial->SetPendingNext(record->Repeat);
                done = true;
                return;
            }
            repeatTimer.Restart();
            // Begin is virtual and sends the step-begun notice again, so listeners can hear it
            // several times for one step.
            Begin();
        }
    }
    pollTimer.remaining = record->PollInterval;
}

void TutorialEvent::Begin()
{
    begun = true;
    fired = false;
    Notify(kStepBegun, tutorial, record);
}

void TutorialEvent::Fire()
{
    // Set before the action and the notice, so code they call already sees HasFired as true.
    fired = true;
    if (!record->ActionData.empty() && !record->ActionType.empty())
        TutorialActionHandler::Get().Run(record->ActionType, record->ActionData, record->ActionTarget, this);
    Notify(kStepFired, tutorial, record);
}

void TutorialEvent::DebugDump(const math::Vec2& /*offset*/, float /*alpha*/)
{
    FontManager& fonts = FontManager::Get();
    math::Vec2 at(0.1f, 0.6f);
    // Hands out the current position and moves down for the next one: y is 0.6, then 0.65, and so
    // on.
    const auto line = [&at] {
        const math::Vec2 here = at;
        at.y += 0.05f;
        return here;
    };
    fonts.Printf(line(), "TUTORIAL: %s", record->Name.c_str());
    fonts.Printf(line(), " - Has started:      %d", begun ? 1 : 0);
    fonts.Printf(line(), " - Has triggered:    %d", fired ? 1 : 0);
    fonts.Printf(line(), " - Is done:          %d", done ? 1 : 0);
    fonts.Printf(line(), " - Next:             %s", record->Next.c_str());
    if (record->RepeatInterval > 0.0f) {
        fonts.Printf(line(), " - Repeat: %s", record->Repeat.c_str());
        fonts.Printf(line(), " - Repeating in: %d%%", static_cast<int32_t>(repeatTimer.GetProgress() * 100.0f));
    }
}

} // namespace tutorial
