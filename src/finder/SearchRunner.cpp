/*
 * Runs one search at a time on a worker thread and hands progress and outcome back through
 * signals. start() gives the worker copies of its inputs and a share of the outcome;
 * onThreadFinished(), reached from the thread's signal or from stopAndWait(), clears the state and
 * emits the outcome. A non-null thread_ is what marks a search as running.
 */
#include "finder/SearchRunner.h"

#include "model/CodePage.h"

#include <QThread>

namespace hoop {

SearchRunner::SearchRunner(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<hoop::SearchOutcome>("hoop::SearchOutcome");
}

SearchRunner::~SearchRunner()
{
    // No signal leaves a runner that is going away: end the thread and drop its outcome.
    if (thread_ != nullptr) {
        disconnect(thread_, nullptr, this, nullptr);
        stop_ = true;
        // The worker uses stop_ and `this`, so the members must stay until it has ended.
        thread_->wait();
        delete thread_;
    }
}

bool SearchRunner::start(
    const std::string& folder, const FinderCriteria& criteria, const std::string& codepage)
{
    if (thread_ != nullptr) {
        return false;
    }
    stop_ = false;
    outcome_ = std::make_shared<SearchOutcome>();
    auto outcome = outcome_;
    thread_ = QThread::create([this, outcome, folder, criteria, codepage] {
        const CodePage texts(codepage);
        int last = -1;
        SearchHooks hooks;
        hooks.stop = &stop_;
        hooks.progress = [this, &last](std::size_t m, std::size_t total) {
            const int percent = static_cast<int>(m * 100 / total);
            // With 250 candidates, m = 1 and m = 2 both give 0, so the second posts nothing.
            if (percent != last) {
                last = percent;
                QMetaObject::invokeMethod(
                    this, [this, percent] { emit filteringProgress(percent); },
                    Qt::QueuedConnection);
            }
        };
        *outcome = runSearch(folder, criteria, texts, hooks);
    });
    connect(thread_, &QThread::finished, this, &SearchRunner::onThreadFinished);
    thread_->start();
    return true;
}

void SearchRunner::stop()
{
    stop_ = true;
}

void SearchRunner::stopAndWait()
{
    if (thread_ == nullptr) {
        return;
    }
    stop_ = true;
    thread_->wait();
    onThreadFinished();
}

void SearchRunner::onThreadFinished()
{
    if (thread_ == nullptr) {
        return; // already handled by stopAndWait
    }
    thread_->deleteLater();
    thread_ = nullptr;
    // Both members are cleared before the signal, so a slot on finished() can call start() again.
    const SearchOutcome outcome = std::move(*outcome_);
    outcome_.reset();
    emit finished(outcome);
}

} // namespace hoop
