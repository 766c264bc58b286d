#pragma once
// The one diagnostic channel: entries of a level, a source and a line, sent
// to the log file, the debugger output, optional callbacks and listeners.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/critical_section.h"

namespace util {

class FileIO;

enum LogLevel : int32_t {
    MSG_BADDATA = 0,
    MSG_FATAL = 1,
    MSG_ERROR = 2,
    MSG_WARNING = 3,
    MSG_INIT = 4,
    MSG_LOAD = 5,
    MSG_COMMENT = 6,
    MSG_SCRIPT = 7,
};

// Output mask bits of a level.
enum : uint32_t {
    LOG_OUT_FILE = 0x02,
    LOG_OUT_CONSOLE = 0x04,
    LOG_OUT_DEBUGGER = 0x08,
    LOG_OUT_FATAL = 0x20,
    LOG_OUT_BADDATA = 0x40,
};

class Log {
public:
    using TextCallback = void (*)(const char* text);
    using Listener = void (*)(int32_t level, const char* text, void* user);

    static constexpr int kBufferCapacity = 1024;
    static constexpr int32_t kNoEntry = 9;

    static Log& Instance();
    // False once the singleton's destruction has begun; late writers test it.
    static bool Alive();

    void BeginEntry(int32_t level, const char* source, int line);
    Log& operator<<(const char* text);
    Log& operator<<(const std::string& text);
    Log& operator<<(double value);
    Log& operator<<(int32_t value);
    Log& operator<<(uint32_t value);
    Log& operator<<(uint64_t value);
    Log& operator<<(int64_t value);
    void EndEntry();
    void Flush();

    void Open(const std::string& path, bool append);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    void EnableThreadSafety(bool on);

    void AddListener(Listener fn, void* user);
    void RemoveListener(Listener fn);

    // Plain switches and slots that other code sets directly.
    bool tags = true;
    bool flushPerEntry = true;
    bool timestamps = false;
    bool mute = false;
    bool copyOnClose = false;
    bool echo = false;
    bool queueWhileClosed = true;
    TextCallback consoleCallback = nullptr;
    TextCallback fatalCallback = nullptr;
    TextCallback badDataCallback = nullptr;

    const std::string& FileName() const { return fileName_; }
    uint32_t OutputMask(int32_t level) const;

    ~Log();

private:
    Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void Append(const char* text, size_t length);
    void AppendTimestamp();
    void Deliver(const char* text, int32_t level);
    void ClearBuffer();

    std::unique_ptr<FileIO> file_;
    uint32_t masks_[8];
    int32_t level_ = kNoEntry;
    char buffer_[kBufferCapacity];
    int used_ = 0;
    std::string fileName_;
    std::vector<std::pair<Listener, void*>> listeners_;
    std::list<std::string> pending_;
    platform::SwitchableLock lock_;
};

// One entry, finished when the object goes out of scope:
//   util::LogEntry(util::MSG_ERROR, "vfs", __LINE__) << "Bad file: " << name;
class LogEntry {
public:
    // Objects destroyed after the log at exit may still write: their
    // entries are dropped.
    LogEntry(int32_t level, const char* source, int line) : log_(Log::Alive() ? &Log::Instance() : nullptr)
    {
        if (log_)
            log_->BeginEntry(level, source, line);
    }
    ~LogEntry()
    {
        if (log_)
            log_->EndEntry();
    }
    LogEntry(const LogEntry&) = delete;
    LogEntry& operator=(const LogEntry&) = delete;
    template <typename T> LogEntry& operator<<(const T& value)
    {
        if (log_)
            *log_ << value;
        return *this;
    }
    LogEntry& operator<<(const char* text)
    {
        if (log_)
            *log_ << text;
        return *this;
    }

private:
    Log* log_;
};

// Broken invariants are logged and execution goes on.
void ProgrammerAssert(const char* source, int line, const char* what);

// Turns a numbered platform error into a fatal entry and a handler call.
class SystemError {
public:
    using Handler = bool (*)(int32_t kind, const char* name, int32_t severity, void* user);
    static SystemError& Get();
    bool Report(int32_t kind);
    bool CheckPending();

    Handler handler = nullptr;
    void* handlerUser = nullptr;

private:
    SystemError() = default;
    bool busy_ = false;
    int32_t pendingKind_ = 19;
};

} // namespace util

// Writes one entry from the calling source file; `source` is the file name
// without folder or extension, as every writer names itself.
#define LOG_MSG(level, source) ::util::LogEntry((level), (source), __LINE__)
#define PROGRAMMER_ASSERT(cond, source) \
    do { if (!(cond)) ::util::ProgrammerAssert((source), __LINE__, #cond); } while (0)
