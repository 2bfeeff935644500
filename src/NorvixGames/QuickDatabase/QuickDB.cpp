#include "NorvixGames/QuickDatabase/QuickDB.h"

#include "NorvixGames/QuickDatabase/QuickDBConstants.h"
#include "NorvixGames/QuickDatabase/SerializableUColor.h"
#include "engine/core/Application.h"
#include "engine/core/RecordFile.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace NorvixGames::QuickDatabase {

namespace {

namespace fs = std::filesystem;

using Engine::RecordFile;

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

} // namespace

namespace {

// The store's folder, resolved again only when the data directory is set: building it from the
// environment on every query would cost as much as the parse.
const fs::path& Folder()
{
    static fs::path folder;
    static uint64_t version = 0;
    static bool resolved = false;
    const uint64_t now = Engine::Application::PersistentDataPathVersion();
    if (!resolved || version != now) {
        folder = QuickDBConstants::DATABASE_PATH();
        version = now;
        resolved = true;
    }
    return folder;
}

// The key's file name within the folder, checked as ResolvePath does.
std::string FileName(std::string_view key)
{
    if (IsBlank(key)) {
        throw std::invalid_argument("Key can not be empty");
    }
    CheckStaysInside(key);
    std::string file(key);
    if (!key.ends_with(QuickDB::FILE_EXTENSION)) {
        file += QuickDB::FILE_EXTENSION;
    }
    return file;
}

} // namespace

fs::path QuickDB::ResolvePath(std::string_view key) { return Folder() / FileName(key); }

namespace {

// ResolvePath's text into `path`, with FileName's checks.
void FillPath(std::string& path, std::string_view key)
{
    if (IsBlank(key)) {
        throw std::invalid_argument("Key can not be empty");
    }
    CheckStaysInside(key);
    const std::string& folder = Folder().native();
    path.assign(folder);
    if (!folder.empty() && folder.back() != '/') {
        path += '/';
    }
    path += key;
    if (!key.ends_with(QuickDB::FILE_EXTENSION)) {
        path += QuickDB::FILE_EXTENSION;
    }
}

} // namespace

std::string QuickDB::ResolvePathText(std::string_view key)
{
    std::string path;
    FillPath(path, key);
    return path;
}

const std::string& QuickDB::KeptPathText(std::string_view key)
{
    // Kept between saves, so that saving a record allocates no path.
    thread_local std::string path;
    FillPath(path, key);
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
    const fs::path path = ResolvePath(key);
    std::error_code ec;
    return fs::is_regular_file(path, ec) || fs::is_regular_file(RecordFile::BackupOf(path), ec);
}

bool QuickDB::Has(const char* key) { return Has(CheckedKey(key)); }

std::string QuickDB::GetDataString(std::string_view key)
{
    const fs::path path = ResolvePath(key);
    std::string text;
    RecordFile::State state = RecordFile::ReadAll(path, text);
    if (state == RecordFile::State::Missing) {
        state = RecordFile::ReadAll(RecordFile::BackupOf(path), text);
    }
    if (state == RecordFile::State::Missing) {
        ThrowErrno("Record file not found", path, ENOENT);
    }
    if (state != RecordFile::State::Read) {
        ThrowErrno("Record is not a regular file", path, EINVAL);
    }
    return text;
}

std::string QuickDB::GetDataString(const char* key) { return GetDataString(CheckedKey(key)); }

void QuickDB::Set(std::string_view key, const Engine::Color& color) { Set<SerializableUColor>(key, SerializableUColor(color)); }

void QuickDB::Set(const char* key, const Engine::Color& color) { Set(CheckedKey(key), color); }

Engine::Color QuickDB::Get(std::string_view key, const Engine::Color& defaultColor)
{
    return Get<SerializableUColor>(key, SerializableUColor(defaultColor)).ToUColor();
}

Engine::Color QuickDB::Get(const char* key, const Engine::Color& defaultColor) { return Get(CheckedKey(key), defaultColor); }

bool QuickDB::ReadRecord(const std::string& path, Parser parse, void* into)
{
    return RecordFile::Load(path, "QuickDB", parse, into);
}

void QuickDB::WriteText(const std::string& path, std::string_view text, Parser parse)
{
    RecordFile::Save(path, "QuickDB", text, parse);
}

void QuickDB::RemoveFile(const fs::path& path)
{
    fs::remove(path);
    fs::remove(RecordFile::BackupOf(path));
}

} // namespace NorvixGames::QuickDatabase
