#include "engine/core/RecordFile.h"

#include "engine/core/Log.h"
#include "engine/core/WriteFaults.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowErrno(const char* what, const fs::path& path, int error)
{
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd; }
    // Closes now and reports the result, which for a written file is part of the write.
    int Close()
    {
        const int result = ::close(fd);
        fd = -1;
        return result;
    }

private:
    int fd;
};

fs::path WithSuffix(const fs::path& path, std::string_view suffix)
{
    fs::path result = path;
    result += suffix;
    return result;
}

std::string Prefixed(std::string_view owner, const std::string& message)
{
    std::string line(owner);
    line += ": ";
    line += message;
    return line;
}

// Makes a rename in `directory` survive a power loss. The new file is already in place when this
// runs, so a failure is said, not thrown: the save happened, only not durably yet.
void SyncDirectory(const std::string& directory, std::string_view owner)
{
    int error = WriteFaults::Inject(WriteStep::DirectoryFsync);
    if (!error) {
        const FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) {
            error = errno;
        }
    }
    if (error) {
        Log::Warning(Prefixed(owner, "saved, but cannot flush " + directory + " (" + std::strerror(error) +
                                         "); the save may not survive a power loss"));
    }
}

// Moves a file that does not read out of the way under a name no other file has, so that nothing
// overwrites it. Gives the new name, or an empty path (after logging) when it cannot move.
fs::path MoveAside(const fs::path& path, std::string_view owner)
{
    fs::path aside = WithSuffix(path, ".damaged");
    struct stat info {};
    for (int n = 2; ::lstat(aside.c_str(), &info) == 0; ++n) {
        aside = WithSuffix(path, ".damaged-" + std::to_string(n));
    }
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        const int error = errno;
        Log::Error(Prefixed(owner, path.string() + " cannot be read, nor moved aside (" + std::strerror(error) + ")"));
        errno = error;
        return {};
    }
    return aside;
}

// `path` followed by `suffix`, in a kept buffer.
const char* Suffixed(std::string& buffer, const std::string& path, std::string_view suffix)
{
    buffer.assign(path);
    buffer += suffix;
    return buffer.c_str();
}

// The directory of `path` as parent_path gives it, in a kept buffer; made when missing.
void EnsureParent(std::string& buffer, const std::string& text)
{
    const size_t slash = text.find_last_of('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == text.size() || text[slash - 1] == '/') {
        buffer.assign(fs::path(text).parent_path().native());
    } else {
        buffer.assign(text, 0, slash);
    }
    struct stat info {};
    if (::stat(buffer.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        fs::create_directories(fs::path(buffer));
    }
}

} // namespace

fs::path RecordFile::BackupOf(const fs::path& path) { return WithSuffix(path, ".bak"); }

// Opens without blocking, since a FIFO in place of a file would block the open, and reads the
// st_size bytes that fstat gives: these files are only ever replaced whole, never grown in place.
RecordFile::State RecordFile::ReadAll(const fs::path& path, std::string& text) { return ReadAll(path.c_str(), text); }

RecordFile::State RecordFile::ReadAll(const char* path, std::string& text)
{
    FileDescriptor file(::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return State::Missing;
        }
        if (errno == ENXIO) {
            return State::Unreadable; // a socket
        }
        ThrowErrno("Cannot open record file", path, errno);
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        ThrowErrno("Cannot read record file", path, errno);
    }
    if (S_ISDIR(info.st_mode)) {
        ThrowErrno("Cannot read record file", path, EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        return State::Unreadable;
    }
    text.resize(static_cast<size_t>(info.st_size));
    size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t n = ::read(file.Get(), text.data() + filled, text.size() - filled);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno("Cannot read record file", path, errno);
        }
        if (n == 0) {
            break;
        }
        filled += static_cast<size_t>(n);
    }
    text.resize(filled);
    return State::Read;
}

bool RecordFile::Load(const std::string& path, std::string_view owner, Parser parse, void* into)
{
    std::string text;
    const State state = ReadAll(path.c_str(), text);
    if (state == State::Read && parse(text, into)) {
        return true;
    }
    if (state == State::Missing) {
        const std::string backup = path + ".bak";
        return ReadAll(backup.c_str(), text) == State::Read && parse(text, into);
    }
    return Load(fs::path(path), owner, parse, into);
}

bool RecordFile::Load(const fs::path& path, std::string_view owner, Parser parse, void* into)
{
    std::string text;
    const State state = ReadAll(path, text);
    if (state == State::Read && parse(text, into)) {
        return true;
    }
    const bool restored = ReadAll(BackupOf(path), text) == State::Read && parse(text, into);
    if (state == State::Read || state == State::Unreadable) {
        if (const fs::path aside = MoveAside(path, owner); !aside.empty()) {
            Log::Error(Prefixed(owner, path.string() + " cannot be read; moved it to " + aside.filename().string() +
                                           (restored ? " and loaded its last good version"
                                                     : "; no good version, using the default")));
        }
    }
    return restored;
}

void RecordFile::Save(const fs::path& path, std::string_view owner, std::string_view text, Parser parse)
{
    Save(path.native(), owner, text, parse);
}

void RecordFile::Save(const std::string& path, std::string_view owner, std::string_view text, Parser parse)
{
    // Kept between saves, so that a save of a record allocates nothing for its paths and its old text.
    thread_local std::string parent, tempText, backupText, old;
    EnsureParent(parent, path);
    const char* temp = Suffixed(tempText, path, ".tmp");
    if (const int injected = WriteFaults::Inject(WriteStep::Open)) {
        ThrowErrno("Cannot write record file", fs::path(tempText), injected);
    }
    // A leftover of any kind (even a FIFO, whose open would block) gives way to a new file.
    ::unlink(temp);
    FileDescriptor file(::open(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.Get() < 0) {
        ThrowErrno("Cannot write record file", fs::path(tempText), errno);
    }
    const auto fail = [&](int error) {
        ::unlink(temp);
        ThrowErrno("Cannot write record file", fs::path(tempText), error);
    };
    if (const int injected = WriteFaults::Inject(WriteStep::Write)) {
        fail(injected);
    }
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(file.Get(), text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno);
        }
        written += static_cast<size_t>(n);
    }
    // Without the flush a power loss after the rename can leave an empty file.
    if (const int injected = WriteFaults::Inject(WriteStep::Fsync)) {
        fail(injected);
    }
    while (::fsync(file.Get()) != 0) {
        if (errno != EINTR) {
            fail(errno);
        }
    }
    if (file.Close() != 0) {
        fail(errno);
    }
    if (const int injected = WriteFaults::Inject(WriteStep::Rename)) {
        fail(injected);
    }

    // The file being replaced becomes the last good version when it reads; one that does not read
    // is moved aside rather than lost under the new one. Between the two renames a crash leaves
    // only the last good version, which is read in the file's place.
    const char* backup = Suffixed(backupText, path, ".bak");
    State state = State::Missing;
    try {
        state = ReadAll(path.c_str(), old);
    } catch (const fs::filesystem_error&) {
        ::unlink(temp);
        throw;
    }
    bool backedUp = false;
    if (state == State::Read && parse(old, nullptr)) {
        if (::rename(path.c_str(), backup) != 0) {
            fail(errno);
        }
        backedUp = true;
    } else if (state == State::Read || state == State::Unreadable) {
        const fs::path aside = MoveAside(fs::path(path), owner);
        if (aside.empty()) {
            fail(errno);
        }
        Log::Error(Prefixed(owner, path + " cannot be read; moved it to " + aside.filename().string() +
                                       " and saved the new version in its place"));
    }
    if (::rename(temp, path.c_str()) != 0) {
        const int error = errno;
        if (backedUp) {
            ::rename(backup, path.c_str());
        }
        fail(error);
    }
    SyncDirectory(parent, owner);
}

} // namespace Engine
