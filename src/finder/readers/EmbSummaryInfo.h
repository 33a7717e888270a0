// The document summary of an EMB file (title, subject, author, keywords, comments), read from
// its standard "\x05SummaryInformation" property-set stream by a plain word scan.
#pragma once

#include "model/CodePage.h"
#include "model/Status.h"

#include <cstdint>
#include <span>
#include <string>

namespace hoop {

// The five texts, UTF-8, in the order the scan finds them ("beizhu": remark, comments).
struct tbeizhuinfo
{
    std::string biaoti; // title
    std::string xiangmu; // subject
    std::string zuozhe; // author
    std::string key; // keywords
    std::string beizhu; // comments
};

inline constexpr const char* kEmbSummaryStream = "\x05SummaryInformation";

// Scans a summary stream held in memory: from offset 192, word by word (4 bytes, little-
// endian), a word equal to 30 (the type code of an ANSI text) is followed by a length L that
// counts the text's bytes with its terminating zero, then the text; the first five texts so
// found fill the fields in order. The scan advances one word at a time, also into a text it
// has taken. A length running past the end of the stream ends the scan; the texts found so far
// stay. A text ends at its first zero byte and is converted from `codepage` to UTF-8.
tbeizhuinfo parseEmbSummaryInfo(std::span<const std::uint8_t> stream, const CodePage& codepage);

// Reads the summary of the EMB file at `filename`. A file that is not a compound file, cannot
// be opened or lacks the stream leaves all five texts empty and says why.
Status ReadEmbSummaryInfo(const std::string& filename, tbeizhuinfo& out, const CodePage& codepage);

} // namespace hoop
