#include "app/listing/ThumbnailLoader.h"

#include "formats/DesignLoad.h"

#include <QMetaObject>
#include <QRunnable>
#include <QThread>

#include <filesystem>

namespace hoop {

namespace {

// What drawing the thumbnail of the file at `path` may hold at most: the model's bound for
// the file's size, and the image. A file that cannot be looked at reserves little; reading it
// will fail.
std::uint64_t thumbMemory(const std::string& path)
{
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return designMemoryBound(std::filesystem::path(path).filename().native(), ec ? 0 : size)
        + kThumbSize * kThumbSize * 4;
}

} // namespace

ThumbnailLoader::ThumbnailLoader(QObject* parent, std::uint64_t memoryBudget)
    : QObject(parent)
    , budget_(std::make_shared<MemoryBudget>(memoryBudget))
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
    budget_->wakeAll();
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
        auto job = [this, generation, cancelled = cancelled_, budget = budget_,
                       index = static_cast<int>(i), path = std::move(jobs[i].path),
                       colourPath = std::move(jobs[i].colourPath)] {
            const std::uint64_t held
                = budget->acquire(thumbMemory(path), [&cancelled] { return cancelled->load(); });
            if (cancelled->load()) {
                budget->release(held);
                return;
            }
            ThumbResult r;
            r.index = index;
            r.image = QImage(kThumbSize, kThumbSize, QImage::Format_RGB32);
            r.image.fill(Qt::white);
            const Status s = drawthumb(path, colourPath, r.image, r.summary);
            budget->release(held);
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
