#include "engine/util/file_io.h"

#include <cstring>
#include <sys/types.h>

#include "engine/util/log.h"

namespace util {

FileIO::~FileIO() { Close(); }

bool FileIO::Open(const std::string& name, uint32_t flags)
{
    Close(); // reopening must not leak the previous stream
    AbstractFile::Open(name, flags);
    std::string mode = (flags & FILE_APPEND) ? "a" : (flags & FILE_WRITE) ? "w" : "r";
    if (flags & FILE_BINARY)
        mode += "b";
    const bool exact = (flags & FILE_EXACT_NAME) != 0;
    stream_ = platform::OpenStream(name, mode.c_str(), exact ? platform::PathCase::Exact : platform::PathCase::Any);
    open_ = stream_ != nullptr;
    if (open_ && (flags & FILE_UNBUFFERED))
        std::setvbuf(stream_, nullptr, _IONBF, 0);
    const bool creates = open_ && (flags & FILE_WRITE) && !(flags & FILE_APPEND);
    writtenPath_ = !creates ? std::string() : exact ? name : platform::ResolvePath(name);
    written_ = creates ? platform::IdentifyStream(stream_) : platform::WrittenFile{};
    return open_;
}

bool FileIO::Close()
{
    bool kept = true;
    if (stream_) {
        kept = !std::ferror(stream_);
        kept = std::fclose(stream_) == 0 && kept;
    }
    stream_ = nullptr;
    open_ = false;
    return kept;
}

bool FileIO::Flush() { return open_ && std::fflush(stream_) == 0; }

bool FileIO::Sync() { return open_ && platform::SyncStream(stream_); }

bool FileIO::Discard()
{
    Close();
    const bool removed = platform::RemoveWrittenFile(writtenPath_, written_);
    writtenPath_.clear();
    written_ = {};
    return removed;
}

uint32_t FileIO::GetSize()
{
    if (!open_)
        return 0;
    const off_t here = ftello(stream_);
    if (here < 0 || fseeko(stream_, 0, SEEK_END) != 0)
        return 0;
    const off_t end = ftello(stream_);
    fseeko(stream_, here, SEEK_SET);
    return end < 0 ? 0 : static_cast<uint32_t>(end);
}

uint32_t FileIO::Tell()
{
    if (!open_)
        return 0;
    const off_t here = ftello(stream_);
    return here < 0 ? 0 : static_cast<uint32_t>(here);
}

bool FileIO::Write(const void* data, uint32_t n)
{
    if (!open_)
        return false;
    if (n == 0)
        return true;
    // A short write (a full disk) is a failure: saves rely on hearing of it.
    return std::fwrite(data, n, 1, stream_) == 1;
}

bool FileIO::WriteChars(const char* text, size_t length)
{
    if (!open_)
        return false;
    if (flags_ & FILE_TEXT)
        return std::fputs(text, stream_) >= 0; // as "%s": up to the first zero byte
    return Write(text, static_cast<uint32_t>(length + 1)); // with the terminator
}

bool FileIO::WriteString(const std::string& text) { return WriteChars(text.c_str(), text.size()); }

bool FileIO::WriteText(const char* text)
{
    if (!text)
        text = "";
    return WriteChars(text, std::strlen(text));
}

bool FileIO::Read(void* dest, uint32_t n)
{
    if (!open_ || n == 0)
        return false;
    return std::fread(dest, n, 1, stream_) == 1;
}

void FileIO::SetPos(uint32_t pos)
{
    if (!open_)
        return;
    if (fseeko(stream_, static_cast<off_t>(pos), SEEK_SET) != 0)
        LOG_MSG(MSG_ERROR, "file_io") << "FileIO::SetPos failed for the file: " << name_
                                      << " pos: " << static_cast<int32_t>(pos);
}

bool FileIO::Exists(const std::string& path)
{
    FileIO file;
    return file.Open(path, FILE_READ | FILE_BINARY);
}

bool FileIO::ReadAll(const std::string& path, uint32_t maxBytes, std::string& bytes)
{
    bytes.clear();
    FileIO file;
    if (!file.Open(path, FILE_READ | FILE_BINARY))
        return false;
    const uint32_t size = file.GetSize();
    if (size == 0 || size > maxBytes)
        return false;
    bytes.resize(size);
    if (!file.Read(bytes.data(), size)) {
        bytes.clear();
        return false;
    }
    return true;
}

bool FileIO::SyncFolder(const std::string& folder) { return platform::SyncFolder(folder); }

} // namespace util
