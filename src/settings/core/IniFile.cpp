/*
 * Keeps an initialisation file as a list of lines and finds sections and keys by scanning that
 * list each time, so there is no index to keep in step with edits. Parsing strips the byte order
 * mark and line endings and remembers both, and text() puts them back. Reading and setting share
 * the same two searches, so a key is replaced on the very line it is read from. Changes stay in
 * memory until save is called; the static helpers do the whole round trip for one key.
 */
#include "settings/core/IniFile.h"

#include "model/CodePage.h"
#include "model/FileBytes.h"
#include "model/SaveFile.h"
#include "model/Utf8.h"
#include "settings/core/AsciiText.h"
#include "settings/core/IniValues.h"
#include "text/Messages.h"

#include <memory>

namespace hoop {

using ascii::equalsNoCase;
using ascii::isBlank;
using ascii::trim;

namespace {

// The name of a "[name]" line, or nullopt when the line is not a section header.
std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trim(line);
    if (line.size() < 2 || line.front() != '[') {
        return std::nullopt;
    }
    // Text after the closing bracket is ignored: "[ general ] x" names the section "general".
    const auto close = line.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return trim(line.substr(1, close - 1));
}

bool isComment(std::string_view line)
{
    line = trim(line);
    return !line.empty() && (line.front() == ';' || line.front() == '#');
}

} // namespace

IniFile IniFile::fromText(std::string_view text, const std::string& codePage)
{
    IniFile ini;
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
        ini.bom_ = true;
        text.remove_prefix(3);
    }
    // The first line feed decides the ending for the whole document, so a file with mixed endings
    // is written back with one kind.
    if (const auto nl = text.find('\n');
        nl != std::string_view::npos && nl > 0 && text[nl - 1] == '\r') {
        ini.eol_ = "\r\n";
    }
    std::unique_ptr<CodePage> legacy;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        // Every carriage return before the line feed belongs to the line ending, so the text
        // written reads back the same.
        while (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Line by line: a file another tool wrote in the ANSI code page converts whole, and one
        // line of such bytes in a UTF-8 file garbles no other value.
        if (isValidUtf8(line)) {
            ini.lines_.push_back({std::string(line)});
        } else {
            // The converter is made at the first line that needs it and kept for the later ones; a
            // file that is all UTF-8 never makes one.
            if (!legacy) {
                legacy = std::make_unique<CodePage>(codePage);
            }
            ini.lines_.push_back({legacy->toUtf8(line)});
        }
        // Without a final line feed, end is the text size and start moves past it, which ends the
        // loop. A final line feed adds no empty line, so saving does not make the file grow.
        start = end + 1;
    }
    return ini;
}

Status IniFile::load(const std::string& path, IniFile& out, const std::string& codePage)
{
    // Emptied first, so a caller that passes a used object never keeps old lines after a failure
    // or a missing file.
    out = IniFile();
    FileBytes file;
    if (Status s = FileBytes::open(path, file, kMaxFileSize); !s) {
        if (s.code == Status::Code::NotFound) {
            return Status::ok();
        }
        s.message = msg("cannot read %1: %2", {path, s.message});
        return s;
    }
    const std::span<const std::uint8_t> bytes = file.bytes();
    // fromText copies each line into the document, so nothing in out refers to the bytes once file
    // is gone.
    out = fromText(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), codePage);
    return Status::ok();
}

int IniFile::findSection(std::string_view section) const
{
    // When a section name occurs twice, the first one is used for reading and writing alike.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_[i].text);
        if (name && equalsNoCase(*name, trim(section))) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int IniFile::findKey(int sectionLine, std::string_view key) const
{
    for (std::size_t i = static_cast<std::size_t>(sectionLine) + 1; i < lines_.size(); ++i) {
        const std::string& line = lines_[i].text;
        // The next header ends the search, even one with the same name, so a key is never taken
        // from another section.
        if (sectionName(line)) {
            break;
        }
        // A commented-out entry is skipped, so set leaves it alone and adds a line of its own.
        if (isComment(line)) {
            continue;
        }
        const auto eq = line.find('=');
        if (eq != std::string::npos
            && equalsNoCase(trim(std::string_view(line).substr(0, eq)), trim(key))) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const
{
    const int s = findSection(section);
    if (s < 0) {
        return std::nullopt;
    }
    const int k = findKey(s, key);
    if (k < 0) {
        return std::nullopt;
    }
    const std::string& line = lines_[static_cast<std::size_t>(k)].text;
    // Only the first '=' separates name and value: "editor=a=b" gives "a=b".
    return std::string(trim(std::string_view(line).substr(line.find('=') + 1)));
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value)
{
    // The line is built anew, so "editor = x" loses the blanks around '=' when it is replaced.
    const std::string entry = std::string(trim(key)) + "=" + oneLineIniValue(value);
    const int s = findSection(section);
    if (s < 0) {
        lines_.push_back({"[" + std::string(trim(section)) + "]"});
        lines_.push_back({entry});
        return;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        lines_[static_cast<std::size_t>(k)].text = entry;
        return;
    }
    // Append after the last non-blank line of the section.
    std::size_t insertAt = static_cast<std::size_t>(s) + 1;
    // With the header at index 0, keys at 1 and 2, a blank line at 3 and the next header at 4, the
    // entry goes in at 3, keeping the blank line between the sections.
    for (std::size_t i = insertAt; i < lines_.size() && !sectionName(lines_[i].text); ++i) {
        if (!trim(lines_[i].text).empty()) {
            insertAt = i + 1;
        }
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), {entry});
}

std::string IniFile::text() const
{
    std::string out = bom_ ? "\xEF\xBB\xBF" : "";
    for (const Line& line : lines_) {
        out += line.text;
        out += eol_;
    }
    return out;
}

Status IniFile::save(const std::string& path) const
{
    return saveFile(path, text());
}

std::string IniFile::readValue(
    const std::string& path, std::string_view section, std::string_view key)
{
    IniFile ini;
    // A file that cannot be read and a key that is absent both give the empty text here.
    if (!load(path, ini)) {
        return {};
    }
    return ini.read(section, key);
}

Status IniFile::writeValue(
    const std::string& path, std::string_view section, std::string_view key, std::string_view value)
{
    IniFile ini;
    // Stopping here matters: out is empty after a failed load, and saving it would replace the
    // user's whole file with one key. A missing file is no failure and gets created.
    if (Status s = load(path, ini); !s) {
        return s;
    }
    ini.set(section, key, value);
    return ini.save(path);
}

} // namespace hoop
