/*
 * Carries one effect through its delay, its per-tick change and its finish, with its flags and two
 * counters deciding the step. The tick that uses up the delay returns without touching the widget,
 * so even a zero delay costs one tick.
 */
#include "engine/ui/movers/ui_mover.h"

#include <cmath>

#include "engine/console/console.h"
#include "engine/ui/ui_widget.h"

namespace ui {

UIMover::UIMover(UIWidget* target, float delaySeconds, float durationSeconds)
    : widget(target), instant(!(durationSeconds > 0.0f) || std::isinf(durationSeconds))
{
    delay.Start(delaySeconds);
    duration.Start(durationSeconds);
}

void UIMover::Tick(float dt)
{
    if (delay.remaining >= 0.0f) {
        delay.Advance(dt);
        return;
    }
    if (instant) {
        Finish();
        done = true;
        return;
    }
    // Set before Finish runs, because an override of Finish may clear it again to keep the mover
    // alive. A stopped mover ends here, since Finish is skipped for it.
    done = duration.IsExpired() && delay.IsExpired();
    Apply(dt);
    if (duration.duration > 0.0f)
        duration.Advance(dt);
    if (duration.IsExpired() && !stopped)
        Finish();
}

void UIMover::Finish()
{
    if (stopped)
        return;
    if (doneOnFinish)
        done = true;
    if (!onFinishScript.empty()) {
        running = true;
        console::Console::Instance().Execute(onFinishScript);
        running = false;
    }
    if (listener_)
        listener_(listenerObject_, this);
}

UIMover* UIMover::Queue(UIMover* mover)
{
    mover->widget->AddMover(mover);
    return mover;
}

void UIMover::Stop()
{
    stopped = true;
    duration.remaining = -1.0f;
}

void UIMover::SetListener(void* object, ListenerFunction function)
{
    listenerObject_ = object;
    listener_ = function;
}

} // namespace ui
