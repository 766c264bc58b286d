#include "engine/util/log.h"

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/util/file_io.h"
#include "engine/util/file_system.h"
#include "platform/win32/critical_section.h"
#include "platform/win32/debug_output.h"

namespace util {

namespace {

const char* const kTagTexts[8] = {
    "MSG_BADDATA", "MSG_FATAL", "MSG_ERROR", "MSG_WARNING",
    "MSG_INIT", "MSG_LOAD", "MSG_COMMENT", "MSG_SCRIPT",
};

// Set once the singleton's destruction begins; before the first use the log
// counts as alive, since Instance builds it.
std::atomic<bool> g_destroyed{false};
// One process-wide flag: a flush started while queued texts are replayed
// must not replay them again.
bool g_replaying = false;
// The section this thread entered for its outermost open entry. The lock is
// switched on and off at run time, so the entry that took it must release it.
thread_local platform::CriticalSection* t_heldSection = nullptr;
// Entries open on this thread: an entry begun inside another (an operand or
// a listener that logs) neither takes the lock again nor lets it go early.
thread_local int t_entryDepth = 0;

// asctime text of the local time with its line break turned into a blank.
std::string LocalTimeText()
{
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[64];
    asctime_r(&tm, buf);
    std::string text(buf);
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

// The date and the time of day as the start banner gives them, "Mmm dd
// yyyy" (the day padded with a blank) and "hh:mm:ss", in English whatever
// the locale: cut from the asctime text "Www Mmm dd hh:mm:ss yyyy".
void StartStamp(std::string& date, std::string& time)
{
    const std::string text = LocalTimeText();
    if (text.size() < 24)
        return;
    date = text.substr(4, 7) + text.substr(20, 4);
    time = text.substr(11, 8);
}

} // namespace

Log& Log::Instance()
{
    static Log instance;
    return instance;
}

bool Log::Alive() { return !g_destroyed.load(); }

Log::Log() : masks_{0x4A, 0x2A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A}
{
    ClearBuffer();
}

Log::~Log()
{
    g_destroyed.store(true);
    Close();
}

uint32_t Log::OutputMask(int32_t level) const
{
    // Text flushed outside an entry or at an unknown level goes to the file
    // and the debugger output, like the ordinary levels.
    if (level < 0 || level > 7)
        return LOG_OUT_FILE | LOG_OUT_DEBUGGER;
    return masks_[level];
}

void Log::EnableThreadSafety(bool on)
{
    lock_.Switch(on);
}

void Log::BeginEntry(int32_t level, const char* source, int line)
{
    if (t_entryDepth++ == 0)
        if (platform::CriticalSection* section = lock_.Get()) {
            section->Enter();
            t_heldSection = section;
        }
    level_ = level;
    if (timestamps)
        AppendTimestamp();
    if (tags && level != MSG_SCRIPT) {
        char prefix[300];
        std::snprintf(prefix, sizeof prefix, "%s(%i)> ", source ? source : "", line);
        *this << prefix;
    }
}

void Log::EndEntry()
{
    if (tags) {
        const char* tag = (level_ >= 0 && level_ <= 7) ? kTagTexts[level_] : "MSG_UNKNOWN";
        char closing[32];
        std::snprintf(closing, sizeof closing, "  [%s]\n", tag);
        *this << closing;
    } else {
        *this << " \n";
    }
    if (flushPerEntry)
        Flush();
    level_ = kNoEntry;
    if (t_entryDepth > 0 && --t_entryDepth > 0)
        return;
    if (platform::CriticalSection* section = t_heldSection) {
        t_heldSection = nullptr;
        section->Leave();
    }
}

void Log::AppendTimestamp()
{
    std::string text = LocalTimeText() + " ";
    *this << text.c_str();
}

void Log::Append(const char* text, size_t length)
{
    const size_t n = length + 1;
    if (n > kBufferCapacity)
        return; // an oversized value is dropped; the rest of the entry stays
    if (static_cast<size_t>(used_) + n >= kBufferCapacity)
        Flush();
    const size_t at = used_ ? static_cast<size_t>(used_) - 1 : 0;
    std::memcpy(buffer_ + at, text, length);
    buffer_[at + length] = '\0';
    used_ = static_cast<int>(at + n);
}

Log& Log::operator<<(const char* text)
{
    if (text)
        Append(text, std::strlen(text));
    return *this;
}

Log& Log::operator<<(const std::string& text)
{
    // Texts are taken up to their first zero byte, as the C string form is.
    return *this << text.c_str();
}

Log& Log::operator<<(double value)
{
    char buf[512];
    std::snprintf(buf, sizeof buf, "%f", value);
    return *this << buf;
}

Log& Log::operator<<(int32_t value)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%i", value);
    return *this << buf;
}

Log& Log::operator<<(uint32_t value)
{
    // Printed as a signed 32-bit number, as every 32-bit integer is.
    return *this << static_cast<int32_t>(value);
}

Log& Log::operator<<(uint64_t value)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%" PRIu64, value);
    return *this << buf;
}

Log& Log::operator<<(int64_t value)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%" PRId64, value);
    return *this << buf;
}

void Log::ClearBuffer()
{
    std::memset(buffer_, 0, sizeof buffer_);
    used_ = 0;
}

void Log::Flush()
{
    if (used_ == 0)
        return;
    if (!file_ && queueWhileClosed) {
        pending_.emplace_back(buffer_, static_cast<size_t>(used_ - 1));
        ClearBuffer();
        return;
    }
    if (!pending_.empty() && !g_replaying) {
        // Queued texts lost their own level; they go out with the current one.
        g_replaying = true;
        while (!pending_.empty()) {
            Deliver(pending_.front().c_str(), level_);
            pending_.pop_front();
        }
        g_replaying = false;
    }
    Deliver(buffer_, level_);
    ClearBuffer();
    // Straight to the system: a crash right after keeps every line before it.
    if (file_)
        file_->Flush();
}

void Log::Deliver(const char* text, int32_t level)
{
    const uint32_t mask = OutputMask(level);
    if ((mask & LOG_OUT_FILE) && file_)
        file_->WriteText(text);
    if ((mask & LOG_OUT_CONSOLE) && consoleCallback && !mute)
        consoleCallback(text);
    if (mask & LOG_OUT_DEBUGGER) {
        platform::DebugOutput(text);
        if (echo)
            std::fputs(text, stdout);
    }
    if ((mask & LOG_OUT_FATAL) && fatalCallback && !mute)
        fatalCallback(text);
    if ((mask & LOG_OUT_BADDATA) && badDataCallback && !mute)
        badDataCallback(text);
    if (!mute)
        for (const auto& [fn, user] : listeners_)
            fn(level, text, user);
}

void Log::Open(const std::string& path, bool append)
{
    if (file_) {
        LOG_MSG(MSG_WARNING, "log") << "Log already open.. why are you trying to open again?";
        return;
    }
    auto file = std::make_unique<FileIO>();
    // A file that cannot be created only loses the file output.
    file->Open(path, append ? (FILE_APPEND | FILE_TEXT) : (FILE_WRITE | FILE_TEXT));
    file_ = std::move(file);
    fileName_ = path;
    LOG_MSG(MSG_INIT, "log") << "--------------------------- SESSION STARTING -------------------------\n";
    // The session's own start, not the build's: a log tells when it was written.
    std::string date, time;
    StartStamp(date, time);
    LOG_MSG(MSG_INIT, "log") << " Date : " << date.c_str() << ", Time : " << time.c_str();
}

void Log::Close()
{
    {
        platform::ScopedLock hold(lock_.Get());
        Flush();
        file_.reset();
        listeners_.clear();
    }
    lock_.Switch(false);

    if (copyOnClose && !fileName_.empty()) {
        const size_t dot = fileName_.rfind('.');
        const std::string stem = dot == std::string::npos ? fileName_ : fileName_.substr(0, dot);
        const std::string ext = dot == std::string::npos ? "" : fileName_.substr(dot);
        std::string when = LocalTimeText();
        for (char& c : when)
            if (c == ':')
                c = '-';
        CopyFile(fileName_, stem + " (" + when + ")" + ext); // a failed copy is ignored
    }
}

void Log::AddListener(Listener fn, void* user)
{
    if (!fn)
        return;
    // Other threads may be delivering to the list.
    platform::ScopedLock hold(lock_.Get());
    for (auto& entry : listeners_)
        if (entry.first == fn) {
            entry.second = user;
            return;
        }
    listeners_.emplace_back(fn, user);
}

void Log::RemoveListener(Listener fn)
{
    platform::ScopedLock hold(lock_.Get());
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
        if (it->first == fn) {
            listeners_.erase(it);
            return;
        }
}

void ProgrammerAssert(const char* source, int line, const char* what)
{
    // The entry carries the caller's source and line, not this file's.
    LogEntry(MSG_FATAL, source ? source : "", line) << "--- PROGRAMMER ASSERT!!! --- " << (what ? what : "");
}

// ---------------------------------------------------------------------------

namespace {

struct SystemErrorKind {
    const char* name;
    int32_t severity;
};

const SystemErrorKind kSystemErrors[18] = {
    {"DISC_NO_DISC", 2}, {"DISC_WRONG_DISC", 2}, {"DISC_RETRY_ERROR", 2}, {"DISC_FATAL_ERROR", 3},
    {"WIIMOTE_ERROR", 0}, {"WIIMOTE_BATTERY_LOW", 0}, {"WIIMOTE_CONNECTION_LOST", 0},
    {"WIIMOTE_SIMPLE_PAIRING", 0}, {"WIISAVE_INSUFFICIENT_SPACE", 1}, {"WIISAVE_INSUFFICIENT_INODE", 1},
    {"WIISAVE_DATA_CORRUPT", 1}, {"WIISAVE_BANNER_CORRUPT", 1}, {"WIISAVE_MEMORY_CORRUPT", 4},
    {"WIISAVE_ERROR_UNKNOWN", 3}, {"WIISAVE_UPDATE", 0}, {"WIISAVE_NO_ACCESS", 0},
    {"WIISAVE_INVALID_ACCESS", 0}, {"ONLINE_NO_SERVER", 0},
};

constexpr int32_t kNoPendingKind = 19;

} // namespace

SystemError& SystemError::Get()
{
    static SystemError instance;
    return instance;
}

bool SystemError::Report(int32_t kind)
{
    if (busy_)
        return true;
    busy_ = true;
    const bool known = kind >= 0 && kind <= 17;
    const char* name = known ? kSystemErrors[kind].name : "unknown";
    const int32_t severity = known ? kSystemErrors[kind].severity : 0;
    LOG_MSG(MSG_FATAL, "system_error") << "Error encountered : (" << kind << ") " << name;
    bool result = true;
    if (handler) {
        result = handler(kind, name, severity, handlerUser);
        // A handler has seen it: it is not reported again.
        if (kind == pendingKind_)
            pendingKind_ = kNoPendingKind;
    } else {
        pendingKind_ = kind;
    }
    busy_ = false;
    return result;
}

bool SystemError::CheckPending()
{
    if (pendingKind_ != kNoPendingKind)
        return Report(pendingKind_);
    return true;
}

} // namespace util
