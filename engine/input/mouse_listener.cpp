#include "engine/input/mouse_listener.h"

#include <atomic>

#include "engine/input/mouse.h"

namespace input {

namespace {
// Listeners are also built on the loading workers.
std::atomic<int32_t> g_nextId{0};
} // namespace

MouseListener::MouseListener() : mouse(&Mouse::Instance()), id(g_nextId++) { mouse->AddListener(this); }

MouseListener::~MouseListener()
{
    if (Mouse::Alive())
        mouse->RemoveListener(this);
}

} // namespace input
