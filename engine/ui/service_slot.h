#pragma once
// The process-wide slot of an interface that a later part of the program
// implements: callers reach the installed object, or the interface's own
// do-nothing default until one is installed. An interface takes its slot
// by deriving from ServiceSlot<itself>.
namespace ui {

template <typename Interface> class ServiceSlot {
public:
    // The installed object, else the default. The default is never
    // destroyed: objects that outlive the slot's users at exit (widgets of
    // a singleton, say) may still reach it.
    static Interface& Current()
    {
        static Interface* const fallback = new Interface;
        Interface* installed = Slot();
        return installed ? *installed : *fallback;
    }
    // Not owned; null goes back to the default.
    static void Install(Interface* service) { Slot() = service; }

protected:
    // The installed object, or null.
    static Interface* Installed() { return Slot(); }

private:
    static Interface*& Slot()
    {
        static Interface* installed = nullptr;
        return installed;
    }
};

} // namespace ui
