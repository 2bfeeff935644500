#include "NorvixGames/QuickDatabase/QuickDB.h"

#include "NorvixGames/QuickDatabase/QuickDBConstants.h"
#include "NorvixGames/QuickDatabase/SerializableUColor.h"
#include "engine/core/WriteFaults.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace NorvixGames::QuickDatabase {

namespace {

namespace fs = std::filesystem;

using Engine::WriteFaults;
using Engine::WriteStep;

[[noreturn]] void ThrowErrno(const char* what, const fs::path& path, int error)
{
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Decodes one UTF-8 code point at `i`; an invalid byte reads as itself.
char32_t DecodeAt(std::string_view text, size_t& i)
{
    const auto byte = static_cast<unsigned char>(text[i++]);
    const int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra > text.size()) {
        return byte;
    }
    char32_t cp = byte & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return cp;
}

// The Unicode White_Space characters.
bool IsWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool IsBlank(std::string_view key)
{
    for (size_t i = 0; i < key.size();) {
        if (!IsWhiteSpace(DecodeAt(key, i))) {
            return false;
        }
    }
    return true;
}

// A key names a file inside the store: "/" makes subdirectories, but a key may not climb out of
// the store, start at the root, or hold a NUL (which would cut the file name short).
void CheckStaysInside(std::string_view key)
{
    if (key.find('\0') != std::string_view::npos) {
        throw std::invalid_argument("Key can not contain a NUL character");
    }
    if (key.front() == '/') {
        throw std::invalid_argument("Key can not be an absolute path");
    }
    for (size_t start = 0; start <= key.size();) {
        const size_t end = std::min(key.find('/', start), key.size());
        if (key.substr(start, end - start) == "..") {
            throw std::invalid_argument("Key can not contain a \"..\" path component");
        }
        start = end + 1;
    }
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

// Makes a rename or a new file in `directory` survive a power loss.
void SyncDirectory(const fs::path& directory)
{
    if (const int injected = WriteFaults::Inject(WriteStep::DirectoryFsync)) {
        ThrowErrno("Cannot flush database directory", directory, injected);
    }
    const FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) {
        ThrowErrno("Cannot flush database directory", directory, errno);
    }
}

} // namespace

fs::path QuickDB::ResolvePath(std::string_view key)
{
    if (IsBlank(key)) {
        throw std::invalid_argument("Key can not be empty");
    }
    CheckStaysInside(key);
    fs::path path = QuickDBConstants::DATABASE_PATH();
    if (key.ends_with(FILE_EXTENSION)) {
        path /= key;
    } else {
        std::string file(key);
        file += FILE_EXTENSION;
        path /= file;
    }
    return path;
}

std::string_view QuickDB::CheckedKey(const char* key)
{
    if (!key) {
        throw std::invalid_argument("Key can not be empty");
    }
    return key;
}

bool QuickDB::Has(std::string_view key)
{
    std::error_code ec;
    return fs::is_regular_file(ResolvePath(key), ec);
}

bool QuickDB::Has(const char* key) { return Has(CheckedKey(key)); }

std::string QuickDB::GetDataString(std::string_view key)
{
    const fs::path path = ResolvePath(key);
    std::optional<std::string> text = TryReadText(path);
    if (!text) {
        ThrowErrno("Record file not found", path, ENOENT);
    }
    return std::move(*text);
}

std::string QuickDB::GetDataString(const char* key) { return GetDataString(CheckedKey(key)); }

void QuickDB::Set(std::string_view key, const Engine::Color& color) { Set<SerializableUColor>(key, SerializableUColor(color)); }

void QuickDB::Set(const char* key, const Engine::Color& color) { Set(CheckedKey(key), color); }

Engine::Color QuickDB::Get(std::string_view key, const Engine::Color& defaultColor)
{
    return Get<SerializableUColor>(key, SerializableUColor(defaultColor)).ToUColor();
}

Engine::Color QuickDB::Get(const char* key, const Engine::Color& defaultColor) { return Get(CheckedKey(key), defaultColor); }

std::optional<std::string> QuickDB::TryReadText(const fs::path& path)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        ThrowErrno("Cannot open record file", path, errno);
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        ThrowErrno("Cannot read record file", path, errno);
    }
    std::string text;
    text.resize(info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0);
    size_t filled = 0;
    for (;;) {
        if (filled == text.size()) {
            // The file may have grown since fstat; read on until end of file.
            text.resize(text.size() + 256);
        }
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
    return text;
}

void QuickDB::WriteText(const fs::path& path, std::string_view text)
{
    fs::create_directories(path.parent_path());
    fs::path temp = path;
    temp += ".tmp";
    if (const int injected = WriteFaults::Inject(WriteStep::Open)) {
        ThrowErrno("Cannot write record file", temp, injected);
    }
    FileDescriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.Get() < 0) {
        ThrowErrno("Cannot write record file", temp, errno);
    }
    const auto fail = [&](int error) {
        ::unlink(temp.c_str());
        ThrowErrno("Cannot write record file", temp, error);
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
    // Without the flush a power loss after the rename can leave an empty record.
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
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        fail(errno);
    }
    SyncDirectory(path.parent_path());
}

void QuickDB::RemoveFile(const fs::path& path) { fs::remove(path); }

} // namespace NorvixGames::QuickDatabase
