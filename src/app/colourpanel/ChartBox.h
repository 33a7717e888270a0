// The colour panel's thread chart: the chooser of charts, the list of the chosen chart's threads
// (colour and code) and the search box that filters it by code. The list shows the whole chart
// in file order, a search result, or the chart ordered by closeness to a colour (match()).
// Give it the charts with setCharts(); it loads the one chosen on a thread of its own (a chart
// may be large or not a chart at all), showing the chart loaded before until it is read.
#pragma once

#include "app/colour/ChartFiles.h"
#include "app/colour/ThreadChart.h"

#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QTableView;

namespace hoop {

class ChartListModel;

class ChartBox : public QWidget
{
    Q_OBJECT
public:
    explicit ChartBox(std::string codePage, QWidget* parent = nullptr);

    // Lists `charts` in the chooser and starts loading `preferred` when listed, else the first
    // one; with no charts the chooser and the list are empty.
    void setCharts(std::vector<ChartFile> charts, const QString& preferred);

    // Whether a chart is being read; chartLoaded or problem follows.
    bool loading() const { return loading_; }

    // The loaded chart's name ("" for none): what a colour-sequence file records.
    QString chartName() const;
    const std::vector<ThreadEntry>& chart() const { return chart_; }

    // Shows the whole chart ordered by closeness to `target` (ColourMatch.h), closest first,
    // and returns the closest thread's colour; nothing while the chart is empty.
    std::optional<std::uint32_t> match(std::uint32_t target);

    // The threads the list shows, top to bottom.
    const std::vector<std::size_t>& shown() const { return shown_; }

    QLineEdit* searchBox() const { return search_; }
    QTableView* list() const { return list_; }
    QComboBox* chooser() const { return chooser_; }

signals:
    // A thread of the list was double-clicked.
    void threadChosen(const ThreadEntry& thread);
    // A thread of the list became the selected one.
    void threadSelected(std::uint32_t color);
    // A different chart was loaded (its name).
    void chartLoaded(const QString& name);
    // A chart could not be read; the chart shown before stays.
    void problem(const QString& text);

private:
    void loadChosen(int index);
    void finishLoad(
        int index, const std::string& path, Status status, std::vector<ThreadEntry> chart);
    void search(const QString& text);
    void show(std::vector<std::size_t> entries);

    std::string codePage_;
    std::vector<ChartFile> files_;
    std::vector<ThreadEntry> chart_; // the loaded chart in file order ("threadlistex")
    std::vector<std::size_t> shown_;
    int loaded_ = -1; // the chooser index of the loaded chart
    // Counts the loads started: a load finishing after another was started (or the chart list
    // was replaced) is dropped.
    int generation_ = 0;
    bool loading_ = false;
    QComboBox* chooser_;
    QTableView* list_;
    ChartListModel* rows_;
    QLineEdit* search_;
};

} // namespace hoop
