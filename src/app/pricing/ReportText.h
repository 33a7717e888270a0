// Texts of the fixed-width statistics report: encoded into the report's code page a character
// at a time, so a cut to a number of columns never leaves half a character and each field
// knows how many characters and display columns it takes. Numbers are written with the
// decimal separator the caller gives (the user's locale).
#pragma once

#include "model/CodePage.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace hoop {

// A text as it goes into the report: its bytes in the code page, its characters and the
// columns it takes in a fixed-width font.
struct ReportCell
{
    std::string bytes;
    std::size_t chars = 0;
    std::size_t columns = 0;
};

class ReportEncoder
{
public:
    // The report in `codePage`; names from the file system that are not UTF-8 are read in
    // `names` (the code page of the shop's file names), which may be the same.
    explicit ReportEncoder(const CodePage& codePage)
        : ReportEncoder(codePage, codePage)
    { }
    ReportEncoder(const CodePage& codePage, const CodePage& names);

    // `utf8` in the code page, cut before the first character that would pass `maxColumns`.
    // A character the code page lacks becomes '?'. A character takes as many columns as it has
    // bytes in a double-byte code page (at most two); in UTF-8 (and any code page of more
    // bytes) one below U+0100 takes one and any other two.
    ReportCell encode(std::string_view utf8, std::size_t maxColumns = std::string_view::npos) const;

    // A text from the file system (a file or folder name): UTF-8 when it is valid UTF-8,
    // otherwise bytes in the names' code page (names written by Windows programs), as UTF-8.
    std::string textOf(std::string_view bytes) const;

    // textOf with control characters (line breaks, tabs, escapes) as '?', so a name cannot
    // break the report's lines and columns.
    std::string printableTextOf(std::string_view bytes) const;

private:
    const CodePage& codePage_;
    const CodePage& names_;
    bool utf8_;
};

// Pads with spaces after the text to `chars` characters; a text as long or longer stays whole
// and gets one space, so that it never runs into the column after it.
ReportCell padChars(ReportCell cell, std::size_t chars);

// padtext: pads with spaces to 2 x |w| display columns, after the text when w <= 0 and before
// it when w > 0; a wider text stays as it is (it is never cut).
ReportCell padtext(ReportCell cell, int w);

// `value` in the general form with up to 15 significant digits (1.5, 0, 85.3, 1e+20).
std::string formatGeneral(double value, std::string_view decimalPoint);

// `value` with exactly two decimals (12.00).
std::string formatFixed2(double value, std::string_view decimalPoint);

} // namespace hoop
