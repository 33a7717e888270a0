// Draws the thumbnails of a folder listing on worker threads, so a folder of a thousand
// designs lists while the window stays responsive. Results arrive on the thread that owns the
// loader, one signal per design, tagged with the design's index in the listing; start() of a
// new listing cancels the one before, whose results are no longer delivered.
#pragma once

#include "app/Thumbnail.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <vector>

namespace hoop {

struct ThumbJob
{
    QString path;
    QString colourPath; // "" for none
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
    explicit ThumbnailLoader(QObject* parent = nullptr);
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

    QThreadPool pool_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    int generation_ = 0;
    int pending_ = 0;
};

} // namespace hoop
