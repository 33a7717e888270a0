#include "app/listing/DesignListing.h"

#include "model/PathText.h"

namespace hoop {

DesignListing::DesignListing(QObject* parent)
    : QObject(parent)
    , model_(new DesignListModel(this))
    , loader_(new ThumbnailLoader(this))
{
    connect(loader_, &ThumbnailLoader::thumbReady, this, &DesignListing::take);
    connect(loader_, &ThumbnailLoader::finished, this, [this] { emit finished(total_); });
}

void DesignListing::loadfolder(const std::string& folder, bool withThumbnails)
{
    loader_->cancel();
    model_->clear();
    folder_ = DesignFolder::list(folder);
    emit countChanged(folder_.count());
    if (!withThumbnails) {
        return;
    }
    total_ = 0;
    done_ = 0;
    unreadable_ = 0;
    QStringList names;
    const CodePage codepage(codepage_);
    for (const std::string& name : folder_.fileNames()) {
        names << QString::fromStdString(pathText(name, codepage));
    }
    model_->setNames(names);
    std::vector<ThumbJob> jobs;
    jobs.reserve(static_cast<std::size_t>(folder_.count()));
    for (int i = 0; i < folder_.count(); ++i) {
        jobs.push_back({folder_.filePath(i), folder_.colourFilePath(i)});
    }
    loader_->start(std::move(jobs));
}

void DesignListing::take(const ThumbResult& result)
{
    model_->setThumb(result.index, result.image, result.summary, result.readable, result.error);
    if (result.readable) {
        total_ += result.summary.stitches;
    } else {
        ++unreadable_;
    }
    emit progress(++done_, folder_.count());
}

} // namespace hoop
