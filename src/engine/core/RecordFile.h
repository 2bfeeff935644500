#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// A file of saved state, replaced whole and kept safe: a save writes a temporary file beside it,
// flushes it, keeps the file it replaces as the last good version ("<file>.bak"), renames the new
// file into place and flushes the directory. A file that does not read is never overwritten: it is
// moved aside to "<file>.damaged" (numbered when that name is taken) with one log line naming it,
// and the last good version stands in for it. Files are opened without blocking, and anything but
// a regular file is refused. Errors throw std::filesystem::error; `owner` starts every log line.
class RecordFile {
public:
    // Whether the text is a whole, valid file; `into` (may be null) takes what it holds.
    using Parser = bool (*)(std::string_view text, void* into);

    enum class State { Missing, Read, Unreadable };

    // Reads the whole file. Missing for a missing file or directory; Unreadable for what is neither
    // a regular file nor a directory. Other failures (a directory, access refused, device error)
    // throw.
    static State ReadAll(const std::filesystem::path& path, std::string& text);
    static State ReadAll(const char* path, std::string& text);

    // Parses the file, else its last good version; moves a file that does not parse aside. False
    // when neither gave a value.
    static bool Load(const std::filesystem::path& path, std::string_view owner, Parser parse, void* into);
    // The same for a path as text, which a file that reads never turns into a path object.
    static bool Load(const std::string& path, std::string_view owner, Parser parse, void* into);

    // Replaces the file with `text`, keeping the old file as the last good version when `parse`
    // takes it. A failure before the new file is in place throws and changes nothing; a failed
    // directory flush afterwards is logged as saved but not yet durable.
    static void Save(const std::filesystem::path& path, std::string_view owner, std::string_view text, Parser parse);
    static void Save(const std::string& path, std::string_view owner, std::string_view text, Parser parse);

    // The file's last good version.
    static std::filesystem::path BackupOf(const std::filesystem::path& path);
};

} // namespace Engine
