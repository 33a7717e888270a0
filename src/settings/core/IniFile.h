// The text of an initialisation file (config.ini): "[section]" lines open sections and
// "name=value" lines hold values. Section and key names compare without regard to case.
// Writing a key replaces its value in place, or appends the key to its section, or appends
// the section at the end; every other line (comments, unknown sections, blank lines) stays.
// Get one with IniFile::load, change it with set, write it back with save.
#pragma once

#include "model/CodePage.h"
#include "model/Status.h"
#include "settings/core/ConfigKeys.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hoop {

class IniFile
{
public:
    // Files larger than this are refused as damaged (a settings file holds a few kilobytes),
    // so a link to a device or a runaway file cannot fill the memory.
    static constexpr std::uint64_t kMaxFileSize = 1024 * 1024;

    // Reads the file at path. A missing file gives an empty document and Ok (the first save
    // creates it). Text is UTF-8; a line that is not valid UTF-8 was written by another tool
    // in the ANSI code page and is converted from `codePage`, line by line, so such a line
    // changes no other value. Opening never blocks; anything
    // but a regular file (a FIFO, a device) and a file above kMaxFileSize is an error that
    // names the file, and `out` is left empty.
    static Status load(
        const std::string& path, IniFile& out, const std::string& codePage = kDefaultCodePage);

    // Parses text already in memory (UTF-8, or `codePage` for lines that are not valid UTF-8).
    static IniFile fromText(std::string_view text, const std::string& codePage = kDefaultCodePage);

    // The value of key in section with surrounding blanks removed; nullopt when absent.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // The value, or the empty text when absent (as the system's profile functions read it).
    std::string read(std::string_view section, std::string_view key) const
    {
        return value(section, key).value_or(std::string());
    }

    // The same for a key of ConfigKeys.h; readOr gives the key's fallback when the value is
    // absent or empty.
    std::string read(const config::Key& key) const { return read(key.section, key.name); }
    std::string readOr(const config::Key& key) const
    {
        std::string v = read(key);
        return v.empty() ? std::string(key.fallback) : v;
    }

    // Sets key in section to value (see the class comment for where it goes). A line break in
    // the value becomes a space (oneLineIniValue), so no value can add keys or sections.
    void set(std::string_view section, std::string_view key, std::string_view value);
    void set(const config::Key& key, std::string_view value) { set(key.section, key.name, value); }

    // Writes the document to path as UTF-8 through SaveFile: a failed write leaves the old
    // file as it was, and a path that is a symbolic link replaces the file the link names.
    Status save(const std::string& path) const;

    std::string text() const;

    // One-operation helpers: open the file, read or write one key, close it again.
    static std::string readValue(
        const std::string& path, std::string_view section, std::string_view key);
    static Status writeValue(const std::string& path, std::string_view section,
        std::string_view key, std::string_view value);

private:
    struct Line
    {
        std::string text; // without the line ending
    };

    // Index of the "[section]" line, or -1.
    int findSection(std::string_view section) const;
    // Index of the key's line within the section starting at sectionLine, or -1.
    int findKey(int sectionLine, std::string_view key) const;

    std::vector<Line> lines_;
    std::string eol_ = "\n";
    bool bom_ = false;
};

} // namespace hoop
