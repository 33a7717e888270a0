// The per-file summary a search judges a candidate by, and the rule that judges it.
#pragma once

#include "finder/search/FinderCriteria.h"

#include <cstdint>
#include <string>

namespace hoop {

struct Tfileoption
{
    std::string fileext; // ".EMB", ".DST", ".PES", ...
    bool isliang = false; // the summary was taken
    std::string filename; // without folder
    std::int32_t stitches = 0;
    std::int32_t color = 0; // number of colours
    float width = 0; // millimetres
    float height = 0;
    std::string filepath; // full path
    std::string key; // EMB keywords (empty for DST)
    std::string memo; // EMB comments (empty for DST)
};

// Whether a summary meets every bound and text that is on (the type, name, date and sequin
// rules are applied before a summary is taken).
bool meetsCriteria(const Tfileoption& option, const FinderCriteria& criteria);

} // namespace hoop
