#include "engine/util/file_io.h"

#include <cstring>
#include <sys/types.h>

#include "engine/util/log.h"
#include "platform/win32/sys_descriptor.h"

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
    const platform::PathCase match = exact ? platform::PathCase::Exact : platform::PathCase::Any;
    if (flags & FILE_UNBUFFERED) {
        descriptor_ = platform::OpenDescriptor(name, mode.c_str(), match);
        open_ = descriptor_ >= 0;
    } else {
        stream_ = platform::OpenStream(name, mode.c_str(), match);
        open_ = stream_ != nullptr;
    }
    const bool creates = open_ && (flags & FILE_WRITE) && !(flags & FILE_APPEND);
    writtenPath_ = !creates ? std::string() : exact ? name : platform::ResolvePath(name);
    written_ = !creates  ? platform::WrittenFile{}
               : Direct() ? platform::IdentifyDescriptor(descriptor_)
                          : platform::IdentifyStream(stream_);
    return open_;
}

bool FileIO::Close()
{
    bool kept = true;
    if (stream_) {
        kept = !std::ferror(stream_);
        kept = std::fclose(stream_) == 0 && kept;
    }
    if (Direct()) {
        kept = !writeFailed_;
        kept = platform::CloseDescriptor(descriptor_) && kept;
    }
    stream_ = nullptr;
    descriptor_ = -1;
    writeFailed_ = false;
    open_ = false;
    return kept;
}

// A descriptor holds nothing back: only a write that failed is still to hear of.
bool FileIO::Flush() { return open_ && (Direct() ? !writeFailed_ : std::fflush(stream_) == 0); }

bool FileIO::Sync()
{
    if (!open_)
        return false;
    return Direct() ? !writeFailed_ && platform::SyncDescriptor(descriptor_) : platform::SyncStream(stream_);
}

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
    if (Direct()) {
        const int64_t size = platform::DescriptorSize(descriptor_);
        return size < 0 ? 0 : static_cast<uint32_t>(size);
    }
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
    const int64_t here = Direct() ? platform::DescriptorPosition(descriptor_) : ftello(stream_);
    return here < 0 ? 0 : static_cast<uint32_t>(here);
}

bool FileIO::Write(const void* data, uint32_t n)
{
    if (!open_)
        return false;
    if (n == 0)
        return true;
    // A short write (a full disk) is a failure: saves rely on hearing of it.
    if (!Direct())
        return std::fwrite(data, n, 1, stream_) == 1;
    if (platform::WriteDescriptor(descriptor_, data, n))
        return true;
    writeFailed_ = true;
    return false;
}

bool FileIO::WriteChars(const char* text, size_t length)
{
    if (!open_)
        return false;
    if (flags_ & FILE_TEXT) // as "%s": up to the first zero byte
        return Direct() ? Write(text, static_cast<uint32_t>(std::strlen(text))) : std::fputs(text, stream_) >= 0;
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
    return Direct() ? platform::ReadDescriptor(descriptor_, dest, n) : std::fread(dest, n, 1, stream_) == 1;
}

void FileIO::SetPos(uint32_t pos)
{
    if (!open_)
        return;
    const bool placed = Direct() ? platform::SetDescriptorPosition(descriptor_, pos)
                                 : fseeko(stream_, static_cast<off_t>(pos), SEEK_SET) == 0;
    if (!placed)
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
