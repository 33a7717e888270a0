// A whole finder search without any window: scan the folder tree for candidates, then (when a
// criterion needs their content) read each candidate once per reader it needs and keep those
// that meet every criterion. Runs on any thread; progress and stop go through SearchHooks.
#pragma once

#include "finder/readers/DesignPreview.h"
#include "finder/readers/DstSummary.h"
#include "finder/readers/EmbDesignInfo.h"
#include "finder/readers/EmbSummaryInfo.h"
#include "finder/search/FinderCriteria.h"
#include "finder/search/FolderScan.h"
#include "finder/search/Tfileoption.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace hoop {

// The readers a search calls; tests replace them to see which files are opened.
struct SearchReaders
{
    Status (*dst)(const std::string&, TDstSummary&) = ReadDstSummary;
    Status (*embDesign)(const std::string&, TEmbDesignInfo&) = ReadEmbDesignInfo;
    Status (*embSummary)(const std::string&, tbeizhuinfo&, const CodePage&) = ReadEmbSummaryInfo;
    // A DST file's stitch count alone, for searches that judge DST files by nothing else.
    Status (*dstStitches)(const std::string&, TDstSummary&) = ReadDstStitchCount;
    // A file of any other stitch format, through the design model.
    Status (*design)(const std::string&, TDstSummary&) = readDesignSummary;
};

struct SearchHooks
{
    // Called before each candidate of the filtering phase with its index m and the number of
    // candidates (not called when no criterion needs file content).
    std::function<void(std::size_t m, std::size_t total)> progress;
    // Checked after each progress call and during the scan; the search ends early when true.
    const std::atomic<bool>* stop = nullptr;
    // When set, a candidate that cannot be read (missing, unreadable, damaged) is passed here
    // and skipped instead of being judged on zero values, and so is a folder the scan cannot
    // read. A file whose content no criterion needs is never opened, so never passed here.
    ProblemHook problem;
    SearchReaders readers;
    // How many threads read the candidates: 0 lets the search choose (one per core, at most
    // four, and one for a small search). With more than one, `progress` and `stop` are still
    // used from the calling thread only, progress comes for some of the candidates rather
    // than each, and `problem` is told in candidate order once the reading is over; the
    // readers are called from every thread.
    unsigned threads = 0;
};

struct SearchOutcome
{
    bool folderFound = false;
    bool stopped = false;
    std::size_t candidates = 0;
    std::vector<std::string> results; // full paths, in the order the scan found them
};

// Takes the summary of one candidate. An EMB file's texts are read only when `withTexts`; a
// DST file gives only its stitch count (from its size, unread) when `dstStitchesOnly`.
// Files that cannot be read give zero values; `failure`, when given, receives why (an EMB file
// without a summary stream is no failure: its texts are empty).
Tfileoption readFileOption(const std::string& path, bool withTexts, const CodePage& codepage,
    const SearchReaders& readers = {}, std::int32_t* sequins = nullptr,
    bool dstStitchesOnly = false, Status* failure = nullptr);

SearchOutcome runSearch(const std::string& folder, const FinderCriteria& criteria,
    const CodePage& codepage, const SearchHooks& hooks = {});

} // namespace hoop
