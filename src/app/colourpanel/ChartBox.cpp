#include "app/colourpanel/ChartBox.h"

#include "app/colour/ChartSearch.h"
#include "app/colour/ColourMatch.h"
#include "app/colourpanel/ChartListModel.h"
#include "app/colourpanel/ThreadGrid.h"

#include <QCollator>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace hoop {

namespace {

// What reading a chart on the loading thread gave.
struct ChartLoad
{
    Status status;
    std::vector<ThreadEntry> chart;
};

} // namespace

ChartBox::ChartBox(std::string codePage, QWidget* parent)
    : QWidget(parent)
    , codePage_(std::move(codePage))
    , chooser_(new QComboBox)
    , list_(new QTableView)
    , rows_(new ChartListModel(chart_, shown_, {tr("颜色"), tr("色号"), tr("名称")}, this))
    , search_(new QLineEdit)
{
    list_->setModel(rows_);
    chooser_->setObjectName(QStringLiteral("chartChooser"));
    chooser_->setToolTip(tr("Thread chart"));
    list_->setObjectName(QStringLiteral("chartList"));
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    list_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    list_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    list_->horizontalHeader()->setHighlightSections(false);
    // The swatch column as wide as four digits, or as its heading in the language shown.
    const int heading = list_->horizontalHeader()->fontMetrics().horizontalAdvance(tr("颜色"))
        + 2 * list_->style()->pixelMetric(QStyle::PM_HeaderMargin) + 2;
    list_->setColumnWidth(
        0, std::max(fontMetrics().horizontalAdvance(QStringLiteral("8888")), heading));
    list_->setItemDelegateForColumn(0, new SwatchDelegate(false, list_));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setWordWrap(false);
    search_->setObjectName(QStringLiteral("chartSearch"));
    search_->setClearButtonEnabled(true);
    search_->setPlaceholderText(tr("Code"));

    auto* searchRow = new QFormLayout;
    searchRow->setContentsMargins(0, 0, 0, 0);
    auto* searchLabel = new QLabel(tr("找色号："));
    searchLabel->setBuddy(search_);
    searchRow->addRow(searchLabel, search_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chooser_);
    layout->addWidget(list_, 1);
    layout->addLayout(searchRow);

    connect(chooser_, &QComboBox::currentIndexChanged, this, &ChartBox::loadChosen);
    connect(search_, &QLineEdit::textChanged, this, &ChartBox::search);
    connect(list_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const int row = index.row();
        if (row >= 0 && static_cast<std::size_t>(row) < shown_.size()) {
            emit threadChosen(chart_[shown_[static_cast<std::size_t>(row)]]);
        }
    });
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) {
            const int row = current.row();
            if (row >= 0 && static_cast<std::size_t>(row) < shown_.size()) {
                emit threadSelected(chart_[shown_[static_cast<std::size_t>(row)]].color);
            }
        });
}

void ChartBox::setCharts(std::vector<ChartFile> charts, const QString& preferred)
{
    files_ = std::move(charts);
    loaded_ = -1;
    ++generation_; // a load still running was for the list before
    loading_ = false;
    int chosen = 0;
    {
        const QSignalBlocker quiet(chooser_);
        chooser_->clear();
        for (std::size_t i = 0; i < files_.size(); ++i) {
            const QString name = QFile::decodeName(QByteArray::fromStdString(files_[i].name));
            chooser_->addItem(name);
            if (name == preferred) {
                chosen = static_cast<int>(i);
            }
        }
        chooser_->setCurrentIndex(files_.empty() ? -1 : chosen);
    }
    if (files_.empty()) {
        chart_.clear();
        show({});
        return;
    }
    loadChosen(chosen);
}

QString ChartBox::chartName() const
{
    return loaded_ < 0 ? QString() : chooser_->itemText(loaded_);
}

void ChartBox::loadChosen(int index)
{
    if (index == loaded_) {
        // Back to the chart shown: a load still running is no longer wanted.
        ++generation_;
        loading_ = false;
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= files_.size()) {
        return;
    }
    const std::string path = files_[static_cast<std::size_t>(index)].path.string();
    const int generation = ++generation_;
    loading_ = true;
    auto* watcher = new QFutureWatcher<ChartLoad>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, index, path] {
        watcher->deleteLater();
        if (generation != generation_) {
            return;
        }
        loading_ = false;
        ChartLoad load = watcher->future().takeResult();
        finishLoad(index, path, std::move(load.status), std::move(load.chart));
    });
    watcher->setFuture(QtConcurrent::run([path, codePage = codePage_] {
        ChartLoad load;
        load.status = loadThreadChart(path, codePage, load.chart);
        return load;
    }));
}

void ChartBox::finishLoad(
    int index, const std::string& path, Status status, std::vector<ThreadEntry> chart)
{
    if (!status) {
        // The chart shown stays, and so does its name in the chooser.
        {
            const QSignalBlocker quiet(chooser_);
            chooser_->setCurrentIndex(loaded_);
        }
        emit problem(tr("The thread chart %1 could not be read: %2")
                         .arg(QFile::decodeName(QByteArray::fromStdString(path)),
                             QString::fromStdString(status.message)));
        return;
    }
    chart_ = std::move(chart);
    loaded_ = index;
    search(search_->text());
    emit chartLoaded(chooser_->itemText(index));
}

void ChartBox::search(const QString& text)
{
    show(searchChart(chart_, text.toStdString()));
}

std::optional<std::uint32_t> ChartBox::match(std::uint32_t target)
{
    if (chart_.empty()) {
        return std::nullopt;
    }
    // Equal scores are ordered as the user's language orders text, case ignored.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto compare = [&collator](const std::string& a, const std::string& b) {
        return collator.compare(QString::fromStdString(a), QString::fromStdString(b));
    };
    show(matchChart(chart_, target, compare));
    return chart_[shown_.front()].color;
}

void ChartBox::show(std::vector<std::size_t> entries)
{
    shown_ = std::move(entries);
    {
        const QSignalBlocker quiet(list_->selectionModel());
        rows_->reset();
    }
    list_->scrollToTop();
}

} // namespace hoop
