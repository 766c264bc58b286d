#pragma once
// A timed effect on one widget: after a delay it changes the widget over a
// duration (each kind's Apply), then finishes: it applies its end state,
// may run a script through the console, and tells its listener. A widget
// queues its movers and runs only the first, so effects play in sequence;
// the widget deletes finished movers.
#include <string>

#include "engine/math/counter.h"

namespace ui {

class UIWidget;

class UIMover {
public:
    using ListenerFunction = void (*)(void* object, UIMover* mover);

    // A duration of 0 or less makes the mover instant: it finishes on its
    // first tick after the delay. So does one that is not finite, which
    // would never run out.
    UIMover(UIWidget* target, float delaySeconds, float durationSeconds);
    virtual ~UIMover() = default;
    UIMover(const UIMover&) = delete;
    UIMover& operator=(const UIMover&) = delete;

    // The delay runs out first; then Apply each tick until the duration has
    // run out, and Finish (unless stopped).
    virtual void Tick(float dt);
    // Called on the first mover of a queue around the widget's drawing.
    virtual void PreRender() {}
    virtual void PostRender() {}
    // The widget ignores pointer input while one of its movers answers true.
    virtual bool BlocksInput() const { return true; }
    // Marks the mover done (when doneOnFinish), runs the finish script and
    // calls the listener; nothing once stopped.
    virtual void Finish();
    // The per-tick change.
    virtual void Apply(float dt) = 0;

    // Appends a new mover to its widget's queue; the mover.
    static UIMover* Queue(UIMover* mover);

    // Ends the mover without finishing it.
    void Stop();
    // Called with the mover at the end of Finish.
    void SetListener(void* object, ListenerFunction function);
    // A member function of the object as the listener.
    template <auto Method, typename T> void SetListener(T* object)
    {
        SetListener(object, [](void* o, UIMover* mover) {
            if (o)
                (static_cast<T*>(o)->*Method)(mover);
        });
    }

    UIWidget* widget; // not owned
    std::string onFinishScript;
    math::Counter duration;
    math::Counter delay;
    bool doneOnFinish = true;
    bool stopped = false;
    bool instant = false;
    bool done = false;
    bool running = false; // the finish script is running
    bool drawWidgetContent = true; // while first: the widget draws its text and children
    bool drawWidgetImage = true;   // while first: the widget draws its own image

private:
    void* listenerObject_ = nullptr;
    ListenerFunction listener_ = nullptr;
};

} // namespace ui
