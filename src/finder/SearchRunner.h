// Runs one finder search (finder/search/FinderSearch.h) on a worker thread so the window stays
// responsive: progress arrives as a percentage, the outcome in one piece when the search ends.
// stop() makes the search end before its next candidate (or folder entry).
#pragma once

#include "finder/search/FinderSearch.h"

#include <QObject>

#include <atomic>
#include <memory>

class QThread;

namespace hoop {

class SearchRunner : public QObject
{
    Q_OBJECT
public:
    explicit SearchRunner(QObject* parent = nullptr);
    ~SearchRunner() override;

    // Starts a search; false when one is still running.
    bool start(
        const std::string& folder, const FinderCriteria& criteria, const std::string& codepage);
    void stop();
    bool running() const { return thread_ != nullptr; }
    // Stops a running search and waits for its thread to end (used when the window closes).
    void stopAndWait();

signals:
    // 0 .. 100, once per change, during the filtering phase.
    void filteringProgress(int percent);
    void finished(const hoop::SearchOutcome& outcome);

private:
    void onThreadFinished();

    QThread* thread_ = nullptr;
    std::atomic<bool> stop_{false};
    std::shared_ptr<SearchOutcome> outcome_;
};

} // namespace hoop
