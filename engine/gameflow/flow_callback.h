#pragma once
// A function with its object, as callers of the flow hand them on to the
// transitions and the popups: the outgoing transition's completion, the
// call before a widget's state change, a popup button's click and result.
// Set when either pointer is; calling one without a function does nothing.
namespace gameflow {

struct FlowCallback {
    using Function = void (*)(void* object, void* argument);

    void* object = nullptr;
    Function function = nullptr;

    bool IsSet() const { return object || function; }
    void operator()(void* argument) const
    {
        if (function)
            function(object, argument);
    }
};

} // namespace gameflow
