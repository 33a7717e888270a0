#include "app/ThumbnailLoader.h"

#include <QMetaObject>
#include <QRunnable>
#include <QThread>

namespace hoop {

ThumbnailLoader::ThumbnailLoader(QObject* parent)
    : QObject(parent)
{ }

ThumbnailLoader::~ThumbnailLoader()
{
    cancel();
    pool_.waitForDone();
}

void ThumbnailLoader::setThreads(int threads)
{
    pool_.setMaxThreadCount(threads > 0 ? threads : QThread::idealThreadCount());
}

void ThumbnailLoader::cancel()
{
    if (cancelled_) {
        cancelled_->store(true);
    }
    pool_.clear();
    ++generation_;
    pending_ = 0;
}

void ThumbnailLoader::start(std::vector<ThumbJob> jobs)
{
    cancel();
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    const int generation = generation_;
    pending_ = static_cast<int>(jobs.size());
    if (jobs.empty()) {
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == generation_) {
                    emit finished();
                }
            },
            Qt::QueuedConnection);
        return;
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        auto job = [this, generation, cancelled = cancelled_, index = static_cast<int>(i),
                       path = jobs[i].path, colourPath = jobs[i].colourPath] {
            if (cancelled->load()) {
                return;
            }
            ThumbResult r;
            r.index = index;
            r.image = QImage(kThumbSize, kThumbSize, QImage::Format_RGB32);
            r.image.fill(Qt::white);
            const Status s = drawthumb(path, colourPath, r.image, r.summary);
            r.readable = s.isOk();
            if (!r.readable) {
                r.image = unreadableThumb();
                r.error = QString::fromStdString(s.message);
            }
            QMetaObject::invokeMethod(
                this,
                [this, generation, r = std::move(r)]() mutable {
                    deliver(generation, std::move(r));
                },
                Qt::QueuedConnection);
        };
        pool_.start(QRunnable::create(std::move(job)));
    }
}

void ThumbnailLoader::deliver(int generation, ThumbResult result)
{
    if (generation != generation_) {
        return;
    }
    emit thumbReady(result);
    if (--pending_ == 0) {
        emit finished();
    }
}

} // namespace hoop
