// One design file as `hoop summary` prints it: what the finder reads from a DST or EMB file,
// as one JSON line. `hoop find --json` prints its results through the same function.
#pragma once

#include "model/CodePage.h"

#include <string>
#include <vector>

namespace hoop::cli {

struct SummaryRecord
{
    std::string json; // one object, no newline
    std::vector<std::string> problems; // each problem met, for stderr
};

// The record of the file at `path`; with a non-empty `previewDir` its preview is also written
// there as <file name>.png.
SummaryRecord describeDesignFile(
    const std::string& path, const std::string& previewDir, const CodePage& codepage);

} // namespace hoop::cli
