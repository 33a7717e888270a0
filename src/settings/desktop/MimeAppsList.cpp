/*
 * The text is split into lines, only the lines that concern the given types are rebuilt, and the
 * whole is joined again. Setting a default first clears the entry from the removed lists, then
 * rebuilds the [Default Applications] section in a separate vector and puts it in place of the old
 * range. Dropping a default only runs the shared removal pass over that section. Text goes in and
 * new text comes out; no state is kept between calls.
 */
#include "settings/desktop/MimeAppsList.h"

#include <algorithm>

namespace hoop::desktop {

namespace {

constexpr std::string_view kDefaults = "[Default Applications]";
constexpr std::string_view kRemoved = "[Removed Associations]";

std::string_view trim(std::string_view s)
{
    const std::size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) {
        return {};
    }
    return s.substr(begin, s.find_last_not_of(" \t\r") + 1 - begin);
}

// A final newline adds no empty last line: "a\n\nb\n" gives "a", "" and "b". A '\r' before the
// newline stays in the line, so untouched lines keep it, while trim() hides it from comparisons.
std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Ends each line with a newline, so a text whose last line had none gains one.
std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

bool isSectionHeader(std::string_view line)
{
    const std::string_view t = trim(line);
    return !t.empty() && t.front() == '[';
}

// The key of a "key=value" line when it is one of `types`; "" otherwise.
std::string typeOf(std::string_view line, const std::vector<std::string>& types)
{
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        return {};
    }
    // The whole trimmed key has to match, so "#image/x=a;" is not taken for the type "image/x" and
    // stays as it is.
    const std::string key(trim(line.substr(0, eq)));
    return std::find(types.begin(), types.end(), key) != types.end() ? key : std::string();
}

// The programs a "type=a.desktop;b.desktop;" line lists, in order, blanks dropped.
std::vector<std::string> entriesOf(std::string_view line)
{
    std::vector<std::string> entries;
    std::string_view value = line.substr(line.find('=') + 1);
    while (!value.empty()) {
        const std::size_t semi = value.find(';');
        const std::string_view item = trim(value.substr(0, semi));
        if (!item.empty()) {
            entries.emplace_back(item);
        }
        value = semi == std::string_view::npos ? std::string_view() : value.substr(semi + 1);
    }
    return entries;
}

// "type=a;b;" for the entries, each once; "" when there are none.
std::string listLine(const std::string& type, const std::vector<std::string>& entries)
{
    std::string line;
    std::vector<std::string_view> seen;
    for (const std::string& e : entries) {
        if (std::find(seen.begin(), seen.end(), e) == seen.end()) {
            seen.push_back(e);
            line += e + ";";
        }
    }
    return line.empty() ? line : type + "=" + line;
}

// The line with `entryId` taken out of its list; "" when nothing is left.
std::string withoutEntry(std::string_view line, std::string_view entryId)
{
    // Needs a line that has a '=', which typeOf() has already checked for dropFrom(). The line is
    // rebuilt even when the entry is not in it, so blanks and repeated programs go too.
    std::vector<std::string> kept = entriesOf(line);
    std::erase(kept, std::string(entryId));
    return listLine(std::string(trim(line.substr(0, line.find('=')))), kept);
}

// Index range [begin, end) of the section's lines after its header; begin == 0 when missing.
std::pair<std::size_t, std::size_t> findSection(
    const std::vector<std::string>& lines, std::string_view header)
{
    // Stops at the first matching header. A header at index i gives begin i + 1, so 0 is free to
    // mean that there is none.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (trim(lines[i]) == header) {
            std::size_t end = i + 1;
            while (end < lines.size() && !isSectionHeader(lines[end])) {
                ++end;
            }
            return {i + 1, end};
        }
    }
    return {0, 0};
}

// Takes `entryId` out of the lines of `types` in `header`'s sections.
void dropFrom(std::vector<std::string>& lines, std::string_view header,
    const std::vector<std::string>& types, std::string_view entryId)
{
    bool inSection = false;
    std::vector<std::string> out;
    for (std::string& line : lines) {
        if (isSectionHeader(line)) {
            // Decided anew at each header, so a section that appears twice is handled in both
            // places.
            inSection = trim(line) == header;
        } else if (inSection && !typeOf(line, types).empty()) {
            std::string rest = withoutEntry(line, entryId);
            if (rest.empty()) {
                continue;
            }
            line = std::move(rest);
        }
        out.push_back(std::move(line));
    }
    lines = std::move(out);
}

} // namespace

std::string setDefaultApplication(
    std::string_view text, const std::vector<std::string>& types, std::string_view entryId)
{
    std::vector<std::string> lines = splitLines(text);
    dropFrom(lines, kRemoved, types, entryId);
    auto [begin, end] = findSection(lines, kDefaults);
    if (begin == 0) {
        // Trailing blank lines go first so that exactly one separates the new section from the
        // text before it. An empty file starts with the header itself.
        while (!lines.empty() && trim(lines.back()).empty()) {
            lines.pop_back();
        }
        if (!lines.empty()) {
            lines.emplace_back();
        }
        lines.emplace_back(kDefaults);
        begin = end = lines.size();
    }
    // Each type's line keeps the programs it listed after ours (so that taking ours out gives
    // the list back), the lines of a type given twice merged into its first.
    std::vector<std::string> done;
    std::vector<std::vector<std::string>> lists;
    std::vector<std::string> section;
    std::vector<std::size_t> at; // where each type's line is in `section`
    for (std::size_t i = begin; i < end; ++i) {
        const std::string type = typeOf(lines[i], types);
        if (type.empty()) {
            section.push_back(lines[i]);
            continue;
        }
        const auto t
            = static_cast<std::size_t>(std::find(done.begin(), done.end(), type) - done.begin());
        if (t == done.size()) {
            done.push_back(type);
            // Our entry goes in first and listLine() drops later repeats, so setting b.desktop on
            // "image/x=a.desktop;b.desktop;" gives "image/x=b.desktop;a.desktop;".
            lists.push_back({std::string(entryId)});
            at.push_back(section.size());
            // An empty line holds the place; its text is written after the loop, once later lines
            // of the same type have added their programs.
            section.emplace_back();
        }
        const std::vector<std::string> listed = entriesOf(lines[i]);
        std::vector<std::string>& list = lists[t];
        list.insert(list.end(), listed.begin(), listed.end());
    }
    for (std::size_t t = 0; t < done.size(); ++t) {
        section[at[t]] = listLine(done[t], lists[t]);
    }
    // New lines go after the section's last line that is not blank.
    std::size_t last = section.size();
    while (last > 0 && trim(section[last - 1]).empty()) {
        --last;
    }
    // Types that had no line get one here. Moving `last` on with each insertion keeps them in the
    // order of `types` and ahead of the blank lines that end the section.
    for (const std::string& type : types) {
        if (std::find(done.begin(), done.end(), type) == done.end()) {
            section.insert(section.begin() + static_cast<std::ptrdiff_t>(last++),
                type + "=" + std::string(entryId) + ";");
        }
    }
    // Erasing from `begin` onwards leaves that index valid for the insertion below. For a section
    // just added the range is empty, so nothing is erased and the lines go in at the end.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(begin),
        lines.begin() + static_cast<std::ptrdiff_t>(end));
    lines.insert(
        lines.begin() + static_cast<std::ptrdiff_t>(begin), section.begin(), section.end());
    return joinLines(lines);
}

// Leaves [Removed Associations] alone, so an entry that setDefaultApplication() took out there is
// not put back.
std::string dropDefaultApplication(
    std::string_view text, const std::vector<std::string>& types, std::string_view entryId)
{
    std::vector<std::string> lines = splitLines(text);
    dropFrom(lines, kDefaults, types, entryId);
    return joinLines(lines);
}

} // namespace hoop::desktop
