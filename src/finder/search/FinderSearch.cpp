#include "finder/search/FinderSearch.h"

#include "finder/search/FolderScan.h"

namespace hoop {

Tfileoption readFileOption(const std::string& path, bool withTexts, const CodePage& codepage,
    const SearchReaders& readers, std::int32_t* sequins, bool dstStitchesOnly, Status* failure)
{
    Status status;
    Tfileoption o;
    o.filepath = path;
    const std::size_t slash = path.rfind('/');
    o.filename = slash == std::string::npos ? path : path.substr(slash + 1);
    o.fileext = upperExtension(o.filename);
    if (sequins != nullptr) {
        *sequins = 0;
    }
    if (o.fileext == ".EMB") {
        TEmbDesignInfo info;
        status = readers.embDesign(path, info);
        o.stitches = info.stitches;
        o.color = info.colors;
        o.width = static_cast<float>(info.width) / 10.0f;
        o.height = static_cast<float>(info.height) / 10.0f;
        if (withTexts) {
            tbeizhuinfo texts;
            if (Status s = readers.embSummary(path, texts, codepage);
                status && !s && s.code != Status::Code::NotFound) {
                status = std::move(s);
            }
            o.key = std::move(texts.key);
            o.memo = std::move(texts.beizhu);
        }
        o.isliang = true;
    } else if (o.fileext == ".DST") {
        TDstSummary summary;
        status = (dstStitchesOnly ? readers.dstStitches : readers.dst)(path, summary);
        o.stitches = summary.stitches;
        o.color = summary.colors;
        o.width = static_cast<float>(summary.width);
        o.height = static_cast<float>(summary.height);
        if (sequins != nullptr) {
            *sequins = summary.sequins;
        }
        o.isliang = true;
    }
    if (failure != nullptr) {
        *failure = std::move(status);
    }
    return o;
}

SearchOutcome runSearch(const std::string& folder, const FinderCriteria& criteria,
    const CodePage& codepage, const SearchHooks& hooks)
{
    SearchOutcome outcome;
    outcome.folderFound = folderExists(folder);
    if (!outcome.folderFound) {
        return outcome;
    }
    auto stopped = [&] { return hooks.stop != nullptr && hooks.stop->load(); };
    std::vector<std::string> candidates = scanFolder(folder, criteria, hooks.stop, hooks.problem);
    outcome.candidates = candidates.size();
    outcome.stopped = stopped();
    if (!criteria.needsContent()) {
        outcome.results = std::move(candidates); // every candidate found so far is a result
        return outcome;
    }
    if (outcome.stopped) {
        return outcome;
    }
    const bool withTexts = criteria.keyword.on || criteria.comment.on;
    // The texts are EMB-only, so DST files need their records only for these.
    const bool dstStitchesOnly
        = !(criteria.colors.on || criteria.width.on || criteria.height.on || criteria.sequins);
    for (std::size_t m = 0; m < candidates.size(); ++m) {
        if (hooks.progress) {
            hooks.progress(m, candidates.size());
        }
        if (stopped()) {
            outcome.stopped = true;
            break;
        }
        const std::string& path = candidates[m];
        const std::string ext = upperExtension(path.substr(path.rfind('/') + 1));
        // EMB files are never taken as holding sequins, so they need not be read at all.
        if (criteria.sequins && ext == ".EMB") {
            continue;
        }
        std::int32_t sequins = 0;
        Status failure;
        const Tfileoption option = readFileOption(
            path, withTexts, codepage, hooks.readers, &sequins, dstStitchesOnly, &failure);
        if (!failure && hooks.problem) {
            hooks.problem(path, failure.message);
            continue;
        }
        if (criteria.sequins && sequins == 0) {
            continue;
        }
        if (meetsCriteria(option, criteria)) {
            outcome.results.push_back(path);
        }
    }
    return outcome;
}

} // namespace hoop
