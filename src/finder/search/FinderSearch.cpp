#include "finder/search/FinderSearch.h"

#include "finder/search/FolderScan.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>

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
    } else {
        TDstSummary summary;
        status = o.fileext == ".DST"
            ? (dstStitchesOnly ? readers.dstStitches : readers.dst)(path, summary)
            : readers.design(path, summary);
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

namespace {

// Reading the candidates is mostly waiting for system calls (open, read, close), which run
// side by side on as many cores as there are; beyond four threads a search gains little.
constexpr unsigned kMaxThreads = 4;
// Fewer candidates than this per thread, and starting the thread costs more than it saves.
constexpr std::size_t kCandidatesPerThread = 256;

unsigned threadCount(const SearchHooks& hooks, std::size_t candidates)
{
    if (hooks.threads != 0) {
        return hooks.threads;
    }
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t wanted = candidates / kCandidatesPerThread;
    return static_cast<unsigned>(std::clamp<std::size_t>(wanted, 1, std::min(cores, kMaxThreads)));
}

struct Verdict
{
    enum class Kind : std::uint8_t { Unread, Miss, Hit, Failed };
    Kind kind = Kind::Unread;
    std::string why; // for Failed
};

} // namespace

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
    // The texts are EMB-only, so DST files need their records only for these (other formats
    // are always read: their counts come from the design model).
    const bool dstStitchesOnly
        = !(criteria.colors.on || criteria.width.on || criteria.height.on || criteria.sequins);
    const bool reportEach = static_cast<bool>(hooks.problem);
    auto judge = [&](const std::string& path) {
        Verdict v;
        const std::string ext = upperExtension(path.substr(path.rfind('/') + 1));
        // EMB files are never taken as holding sequins, so they need not be read at all.
        if (criteria.sequins && ext == ".EMB") {
            v.kind = Verdict::Kind::Miss;
            return v;
        }
        std::int32_t sequins = 0;
        Status failure;
        const Tfileoption option = readFileOption(
            path, withTexts, codepage, hooks.readers, &sequins, dstStitchesOnly, &failure);
        if (!failure && reportEach) {
            v.kind = Verdict::Kind::Failed;
            v.why = std::move(failure.message);
        } else if (criteria.sequins && sequins == 0) {
            v.kind = Verdict::Kind::Miss;
        } else {
            v.kind = meetsCriteria(option, criteria) ? Verdict::Kind::Hit : Verdict::Kind::Miss;
        }
        return v;
    };

    // Each thread takes the next candidate nobody has taken; the calling thread also reports
    // progress and watches the stop flag, which the others then see through `halted`.
    const std::size_t total = candidates.size();
    std::vector<Verdict> verdicts(total);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> halted{false};
    std::exception_ptr thrown;
    std::mutex thrownLock;
    auto work = [&](bool caller) {
        try {
            for (;;) {
                const std::size_t m = next.fetch_add(1, std::memory_order_relaxed);
                if (m >= total) {
                    return;
                }
                if (caller) {
                    if (hooks.progress) {
                        hooks.progress(m, total);
                    }
                    if (stopped()) {
                        halted = true;
                    }
                }
                if (halted.load(std::memory_order_relaxed)) {
                    return;
                }
                verdicts[m] = judge(candidates[m]);
            }
        } catch (...) {
            const std::lock_guard lock(thrownLock);
            if (!thrown) {
                thrown = std::current_exception();
            }
            halted = true;
        }
    };
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threadCount(hooks, total); ++t) {
        helpers.emplace_back(work, false);
    }
    work(true);
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (thrown) {
        std::rethrow_exception(thrown);
    }
    outcome.stopped = halted.load();
    for (std::size_t m = 0; m < total; ++m) {
        Verdict& v = verdicts[m];
        if (v.kind == Verdict::Kind::Failed) {
            hooks.problem(candidates[m], v.why);
        } else if (v.kind == Verdict::Kind::Hit) {
            outcome.results.push_back(std::move(candidates[m]));
        }
    }
    return outcome;
}

} // namespace hoop
