/*
 * Works out how thick a window's decoration is, where its client area stands and whether the
 * window manager does full screen. SDL is asked first for the frame and the X server first for the
 * position, and each falls back on the other. The X11 helpers share one table of Xlib functions
 * found at run time; without it they give neutral answers: zero sizes, false for the origin, true
 * for full screen. Measurements are not cached, so a result holds for the moment it was taken.
 */
#include "platform/win32/window_frame.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

// The few Xlib calls the measure needs, taken from the library SDL itself
// loads for its X11 driver, so that the program needs no X11 link of its own.
struct XCalls {
    int (*queryTree)(Display*, ::Window, ::Window*, ::Window*, ::Window**, unsigned int*) = nullptr;
    int (*getGeometry)(Display*, Drawable, ::Window*, int*, int*, unsigned int*, unsigned int*, unsigned int*,
                       unsigned int*) = nullptr;
    int (*translateCoordinates)(Display*, ::Window, ::Window, int, int, int*, int*, ::Window*) = nullptr;
    int (*free)(void*) = nullptr;
    Display* (*openDisplay)(const char*) = nullptr;
    int (*closeDisplay)(Display*) = nullptr;
    Atom (*internAtom)(Display*, const char*, int) = nullptr;
    ::Window (*defaultRootWindow)(Display*) = nullptr;
    int (*getWindowProperty)(Display*, ::Window, Atom, long, long, int, Atom, Atom*, int*, unsigned long*,
                             unsigned long*, unsigned char**) = nullptr;
};

template <typename F>
bool Load(void* library, const char* name, F& out)
{
    out = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return out != nullptr;
}

const XCalls* X11()
{
    // Loaded once and kept for the process, as SDL keeps its own copy.
    static const XCalls* calls = [] () -> const XCalls* {
        void* library = SDL_LoadObject("libX11.so.6");
        if (!library)
            return nullptr;
        static XCalls loaded;
        // The first missing symbol ends the chain and the table is withheld, so a caller that gets
        // a non-null pointer may use every entry unchecked. Failure is kept as well: later calls
        // get null without a new try.
        if (!Load(library, "XQueryTree", loaded.queryTree) || !Load(library, "XGetGeometry", loaded.getGeometry) ||
            !Load(library, "XTranslateCoordinates", loaded.translateCoordinates) ||
            !Load(library, "XFree", loaded.free) || !Load(library, "XOpenDisplay", loaded.openDisplay) ||
            !Load(library, "XCloseDisplay", loaded.closeDisplay) || !Load(library, "XInternAtom", loaded.internAtom) ||
            !Load(library, "XDefaultRootWindow", loaded.defaultRootWindow) ||
            !Load(library, "XGetWindowProperty", loaded.getWindowProperty))
            return nullptr;
        return &loaded;
    }();
    return calls;
}

// The manager's frame is the window's ancestor just below the root; its
// outer edges against the client area's give the four sizes.
FrameSizes MeasureX11(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL compares this version with its own before it fills the struct, so it must be set ahead
    // of the query.
    SDL_VERSION(&info.version);
    const XCalls* x = X11();
    if (!x || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return {};
    Display* display = info.info.x11.display;
    const ::Window client = info.info.x11.window;
    ::Window top = client, root = 0;
    // Managers nest a frame a level or two deep; a deeper tree is no frame.
    constexpr int kMaxDepth = 8;
    // Climbs from the client towards the root. With client in frame in root, the first pass moves
    // top to the frame, and the second finds the root as parent and stops there.
    for (int depth = 0;; ++depth) {
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        if (depth == kMaxDepth || !x->queryTree(display, top, &root, &parent, &children, &count))
            return {};
        // Xlib allocates the child list even though just the parent is wanted.
        if (children)
            x->free(children);
        if (parent == 0 || parent == root)
            break;
        top = parent;
    }
    if (top == client)
        return {};
    ::Window unused = 0;
    int frameX = 0, frameY = 0, clientX = 0, clientY = 0;
    unsigned int frameW = 0, frameH = 0, frameBorder = 0, clientW = 0, clientH = 0, clientBorder = 0, depth = 0;
    // The client's geometry is relative to its parent, so translateCoordinates then replaces its
    // position with one relative to the root, which the frame's already is.
    if (!x->getGeometry(display, top, &unused, &frameX, &frameY, &frameW, &frameH, &frameBorder, &depth) ||
        !x->getGeometry(display, client, &unused, &clientX, &clientY, &clientW, &clientH, &clientBorder, &depth) ||
        !x->translateCoordinates(display, client, root, 0, 0, &clientX, &clientY, &unused))
        return {};
    // The frame's position is its border's outer corner.
    const int right = frameX + static_cast<int>(frameW + 2 * frameBorder);
    const int bottom = frameY + static_cast<int>(frameH + 2 * frameBorder);
    FrameSizes sizes;
    // A frame at x 100, 808 wide with a border of 1, has its right edge at 910. A client at 105,
    // 800 wide, ends at 905, so left and right are both 5. A client edge beyond the frame gives 0,
    // not a negative size.
    sizes.left = std::max(clientX - frameX, 0);
    sizes.top = std::max(clientY - frameY, 0);
    sizes.right = std::max(right - (clientX + static_cast<int>(clientW)), 0);
    sizes.bottom = std::max(bottom - (clientY + static_cast<int>(clientH)), 0);
    return sizes;
}

bool OriginX11(SDL_Window* window, int32_t* x, int32_t* y)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    const XCalls* calls = X11();
    if (!calls || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    Display* display = info.info.x11.display;
    ::Window unused = 0;
    int cx = 0, cy = 0;
    if (!calls->translateCoordinates(display, info.info.x11.window, calls->defaultRootWindow(display), 0, 0, &cx,
                                     &cy, &unused))
        return false;
    *x = cx;
    *y = cy;
    return true;
}

// The manager lists what it supports on the root window.
bool X11FullScreen()
{
    // No window is at hand here, so a separate connection to the default display is opened, and
    // closed again before the result is returned.
    const XCalls* x = X11();
    Display* display = x ? x->openDisplay(nullptr) : nullptr;
    if (!display)
        return true;
    // True looks up existing atoms without creating them; None means the name is not known to this
    // server, and the answer is then false.
    const Atom supported = x->internAtom(display, "_NET_SUPPORTED", True);
    const Atom fullScreen = x->internAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    bool found = false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The list is a few hundred atoms at most; more are not read.
    constexpr long kMaxAtoms = 4096;
    if (supported != None && fullScreen != None &&
        x->getWindowProperty(display, x->defaultRootWindow(display), supported, 0, kMaxAtoms, False, XA_ATOM, &type,
                             &format, &count, &after, &data) == Success &&
        data) {
        // Xlib hands over format 32 data as an array of longs, whatever their width, which is why
        // it can be read as Atoms.
        if (type == XA_ATOM && format == 32) {
            const Atom* atoms = reinterpret_cast<const Atom*>(data);
            found = std::find(atoms, atoms + count, fullScreen) != atoms + count;
        }
        x->free(data);
    }
    x->closeDisplay(display);
    return found;
}

#else

// These match what the versions above return when Xlib cannot be loaded, so the callers below need
// no condition.
FrameSizes MeasureX11(SDL_Window*) { return {}; }
bool OriginX11(SDL_Window*, int32_t*, int32_t*) { return false; }
bool X11FullScreen() { return true; }

#endif

} // namespace

FrameSizes SdlFrame(SDL_Window* window)
{
    FrameSizes sizes;
    if (SDL_GetWindowBordersSize(window, &sizes.top, &sizes.left, &sizes.bottom, &sizes.right) != 0)
        return {};
    return sizes;
}

FrameSizes MeasureFrame(SDL_Window* window)
{
    const FrameSizes reported = SdlFrame(window);
    // One non-zero side is enough to take SDL's report. All zeros can mean no frame or an unknown
    // one, so the window tree decides.
    if (reported.top != 0 || reported.left != 0 || reported.bottom != 0 || reported.right != 0)
        return reported;
    return MeasureX11(window);
}

void ServerClientOrigin(SDL_Window* window, int32_t* x, int32_t* y)
{
    if (OriginX11(window, x, y))
        return;
    int cx = 0, cy = 0;
    SDL_GetWindowPosition(window, &cx, &cy);
    *x = cx;
    *y = cy;
}

bool ManagerDoesFullScreen()
{
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    // The tests run left to right, so a display connection is made just when the driver is x11.
    return !driver || std::strcmp(driver, "x11") != 0 || X11FullScreen();
}

} // namespace platform
