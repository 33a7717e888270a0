// What a finder search looks for: the file types, the file-name key and date ranges that pick
// candidates during the folder scan, and the bounds and texts a candidate's content must meet.
// The window fills one from its check boxes and boxes; every part that is off matches all.
#pragma once

#include "finder/search/FileDates.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hoop {

struct IntBounds
{
    bool on = false;
    std::int64_t min = 0;
    std::int64_t max = 0;
    bool contains(std::int64_t v) const { return v >= min && v <= max; }
};

// Held in single precision, as the values they are compared with.
struct FloatBounds
{
    bool on = false;
    float min = 0;
    float max = 0;
    bool contains(float v) const { return v >= min && v <= max; }
};

// Both days included.
struct DayRange
{
    bool on = false;
    UtcDay first = 0;
    UtcDay last = 0;
    bool contains(UtcDay d) const { return d >= first && d <= last; }
};

// A text looked for as a plain substring, after both sides are put in upper case (ASCII
// letters; other characters compare as they are). An empty key is contained in nothing.
struct TextKey
{
    bool on = false;
    std::string text;
};

struct FinderCriteria
{
    bool emb = true; // "EMB文件"
    bool dst = true; // "DST文件"
    // "其他格式": the other stitch formats read (formats/StitchFormat.h), by their extension.
    bool others = true;
    // When not empty, only these of the other formats (their short names, as formatByName
    // takes them: "pes", "jef"); empty: every one.
    std::vector<std::string> otherFormats;
    bool sequins = false; // "是否有亮片": only stitch files with at least one sequin
    TextKey filename; // part of the name without extension
    DayRange created;
    DayRange modified;
    IntBounds stitches;
    IntBounds colors;
    FloatBounds width; // millimetres
    FloatBounds height;
    TextKey keyword; // EMB keywords
    TextKey comment; // EMB comments

    // Whether any part needs a file's content; when none does, no file is opened.
    bool needsContent() const
    {
        return sequins || stitches.on || colors.on || width.on || height.on || keyword.on
            || comment.on;
    }
};

// ASCII letters in upper case; every other byte unchanged (so UTF-8 text stays valid).
std::string upperAscii(std::string text);

// Whether `text` contains `key`, both in upper case; an empty key is contained in nothing.
bool containsKey(const std::string& text, const std::string& key);

} // namespace hoop
