// loadfolder: lists the designs of a folder, every readable format, into the names list
// (dstnamelist, for previous/next) and, when thumbnails are wanted, into the design list model
// with a thumbnail and the summary columns of each design, each row named by its file name
// with the extension (a folder may hold rose.dst beside rose.pes). Thumbnails are drawn on worker
// threads; the rows keep the folder's order whatever order they finish in, and the total is known
// once all are in. A design that cannot be read gets a marked thumbnail and the listing goes on.
#pragma once

#include "app/listing/DesignFolder.h"
#include "app/listing/DesignListModel.h"
#include "app/listing/ThumbnailLoader.h"
#include "model/CodePage.h"

#include <QObject>

namespace hoop {

class DesignListing : public QObject
{
    Q_OBJECT
public:
    explicit DesignListing(QObject* parent = nullptr);

    // Lists `folder` (bytes, as the file system names it). The names and the count are ready
    // when this returns; with thumbnails the rows are there too, and their pictures and
    // columns follow (thumbReady), then finished().
    void loadfolder(const std::string& folder, bool withThumbnails);

    // The code page the rows show names in that are not UTF-8 ("GBK" by default).
    void setCodePage(std::string codepage) { codepage_ = std::move(codepage); }

    // Worker threads for the thumbnails; 0 for one per core (the default).
    void setThumbnailThreads(int threads) { loader_->setThreads(threads); }

    const DesignFolder& folder() const { return folder_; }
    DesignListModel* model() const { return model_; }
    bool busy() const { return loader_->running(); }
    // Sum of the stitch counts of the readable designs listed so far.
    qint64 total() const { return total_; }
    int unreadable() const { return unreadable_; }

signals:
    // The number of designs found; emitted by every listing.
    void countChanged(int count);
    // One more thumbnail is in: `done` of `count`.
    void progress(int done, int count);
    // All thumbnails are in; `total` is the sum of their stitch counts.
    void finished(qint64 total);

private:
    void take(const ThumbResult& result);

    DesignFolder folder_;
    std::string codepage_ = kDefaultCodePage;
    DesignListModel* model_;
    ThumbnailLoader* loader_;
    qint64 total_ = 0;
    int done_ = 0;
    int unreadable_ = 0;
};

} // namespace hoop
