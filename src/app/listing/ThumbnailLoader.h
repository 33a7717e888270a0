// Draws the thumbnails of a folder listing on worker threads, so a folder of a thousand
// designs lists while the window stays responsive. Results arrive on the thread that owns the
// loader, one signal per design, tagged with the design's index in the listing; start() of a
// new listing cancels the one before, whose results are no longer delivered.
// Each job reads its design into a model of its own, which for the largest designs takes
// hundreds of megabytes; the jobs share a memory budget (MemoryBudget), each reserving the
// most its file can take in its format (formats/DesignLoad.h designMemoryBound) before reading, so
// the memory held does not grow with the number of threads.
#pragma once

#include "app/listing/MemoryBudget.h"
#include "app/listing/Thumbnail.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace hoop {

struct ThumbJob
{
    std::string path; // bytes, as the file system names the file
    std::string colourPath; // "" for none
};

struct ThumbResult
{
    int index = -1;
    QImage image;
    DesignSummary summary;
    bool readable = false;
    QString error; // why the design could not be read
};

class ThumbnailLoader : public QObject
{
    Q_OBJECT
public:
    // Memory the running jobs may hold together by default: a design up to about 10 MB of
    // records reads beside others; a larger one reads alone.
    static constexpr std::uint64_t kDefaultMemoryBudget = 256ull * 1024 * 1024;

    explicit ThumbnailLoader(
        QObject* parent = nullptr, std::uint64_t memoryBudget = kDefaultMemoryBudget);
    ~ThumbnailLoader() override;

    // Starts drawing the thumbnails of `jobs`; cancels any listing still running.
    void start(std::vector<ThumbJob> jobs);
    // Stops the running listing; nothing more is delivered for it.
    void cancel();
    // Worker threads; 0 for one per core.
    void setThreads(int threads);
    bool running() const { return pending_ > 0; }

signals:
    void thumbReady(const hoop::ThumbResult& result);
    // Every design of the listing has been delivered.
    void finished();

private:
    void deliver(int generation, ThumbResult result);

    std::shared_ptr<MemoryBudget> budget_;
    QThreadPool pool_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    int generation_ = 0;
    int pending_ = 0;
};

} // namespace hoop
