#include "app/colourpanel/ColourPanel.h"

#include "app/colour/ChartFiles.h"
#include "app/colour/ThreadRows.h"
#include "app/colourpanel/CaptionSwatch.h"
#include "app/colourpanel/ChartBox.h"
#include "app/colourpanel/ThreadGrid.h"
#include "app/picker/PortalColourPicker.h"
#include "app/picker/ScreenColourPicker.h"
#include "qt/StoredColor.h"
#include "settings/ConfigReader.h"
#include "settings/ConfigWriter.h"
#include "view/Thoopscope.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace hoop {

namespace {

constexpr std::uint32_t kSilver = 0xC0C0C0;

// Where charts are looked for, the user's own first: each data folder and its "threadcharts".
std::vector<std::filesystem::path> chartFolders(const AppPaths& paths)
{
    std::vector<std::filesystem::path> folders;
    for (const std::string& dir : paths.dataDirs()) {
        folders.emplace_back(dir);
        folders.emplace_back(std::filesystem::path(dir) / "threadcharts");
    }
    return folders;
}

} // namespace

ColourPanel::ColourPanel(Thoopscope* view, AppPaths paths, std::string codePage, QWidget* parent)
    : QWidget(parent)
    , view_(view)
    , paths_(std::move(paths))
    , codePage_(std::move(codePage))
    , chart_(new ChartBox(codePage_))
    , palette_(new ThreadGrid(tr("线色")))
    , sequence_(new ThreadGrid(tr("换色")))
    , target_(new CaptionSwatch(QStringLiteral("1"), kSilver))
    , match_(new CaptionSwatch(QStringLiteral("2"), 0xEEEEEE))
    , background_(new CaptionSwatch(QStringLiteral("BG"), kSilver))
    , hideWhilePicking_(new QCheckBox(tr("取色时隐藏")))
    , pickButton_(new QToolButton)
    , save_(new QAction(
          QIcon(QStringLiteral(":/hoopscope/icons/save-sequence.svg")), tr("保存hsq色序"), this))
    , import_(new QAction(
          QIcon(QStringLiteral(":/hoopscope/icons/import-edr.svg")), tr("载入edr色序"), this))
    , portal_(new PortalColourPicker(QDBusConnection::sessionBus(), this))
    , picker_(new ScreenColourPicker(this, portal_, this))
{
    setObjectName(QStringLiteral("colourPanel"));
    palette_->setObjectName(QStringLiteral("palette"));
    sequence_->setObjectName(QStringLiteral("colourSequence"));
    target_->setObjectName(QStringLiteral("targetSwatch"));
    match_->setObjectName(QStringLiteral("matchSwatch"));
    background_->setObjectName(QStringLiteral("backgroundSwatch"));
    target_->setToolTip(tr("The colour to match; double-click to put it into the palette"));
    background_->setToolTip(tr("The view's background; double-click to choose it"));

    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(chart_, 1);
    topLayout->addWidget(buildPickRow());
    auto* split = new QSplitter(Qt::Vertical);
    split->setChildrenCollapsible(false);
    split->addWidget(top);
    split->addWidget(buildGrids());
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split);

    connect(chart_, &ChartBox::threadSelected, match_, &CaptionSwatch::setColor);
    connect(chart_, &ChartBox::threadChosen, this, [this](const ThreadEntry& thread) {
        const int row = palette_->selectedRow();
        palette_->setThreadAt(row, {thread.color, thread.code});
    });
    connect(chart_, &ChartBox::problem, this, &ColourPanel::warn);
    connect(chart_, &ChartBox::chartLoaded, this, [this](const QString& name) {
        if (name != rememberedChart_ && paths_.ensureUserDir()) {
            rememberedChart_ = name;
            ConfigWriter writer(paths_.configFile());
            writer.setText(config::kColourChart, name);
            writer.save();
        }
    });
    connect(target_, &CaptionSwatch::activated, this,
        [this] { palette_->setColorAt(palette_->selectedRow(), target_->color()); });
    connect(background_, &CaptionSwatch::activated, this, &ColourPanel::chooseBackground);
    connect(palette_, &QAbstractItemView::doubleClicked, this, &ColourPanel::assignPaletteRow);
    connect(
        palette_, &QWidget::customContextMenuRequested, this, &ColourPanel::choosePaletteColour);
    connect(sequence_, &ThreadGrid::nameEdited, this, &ColourPanel::sequenceNameEdited);
    connect(picker_, &ScreenColourPicker::picked, target_, &CaptionSwatch::setColor);
    connect(picker_, &ScreenColourPicker::failed, this, &ColourPanel::warn);
    connect(save_, &QAction::triggered, this, &ColourPanel::saveSequence);
    connect(import_, &QAction::triggered, this, &ColourPanel::importEdr);
    designChanged();
}

QWidget* ColourPanel::buildPickRow()
{
    pickButton_->setObjectName(QStringLiteral("pickColour"));
    pickButton_->setIcon(QIcon(QStringLiteral(":/hoopscope/icons/pick-colour.svg")));
    pickButton_->setToolTip(tr("Pick a colour anywhere on the screen"));
    hideWhilePicking_->setObjectName(QStringLiteral("hideWhilePicking"));
    hideWhilePicking_->setToolTip(tr("Hide this window while picking"));
    auto* matchButton = new QPushButton(tr("配对"));
    matchButton->setObjectName(QStringLiteral("matchButton"));
    matchButton->setToolTip(tr("List the chart's threads closest to colour 1 first"));

    auto* pickLabel = new QLabel(tr("屏幕取色："));
    pickLabel->setBuddy(pickButton_);
    auto* pickRow = new QHBoxLayout;
    pickRow->addWidget(pickLabel);
    pickRow->addWidget(pickButton_);
    pickRow->addWidget(hideWhilePicking_, 1);
    auto* swatchRow = new QHBoxLayout;
    swatchRow->addWidget(target_, 1);
    swatchRow->addWidget(match_, 1);
    swatchRow->addWidget(matchButton);
    swatchRow->addWidget(background_, 1);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(pickRow);
    column->addLayout(swatchRow);

    connect(pickButton_, &QToolButton::clicked, this, &ColourPanel::pickColour);
    connect(matchButton, &QPushButton::clicked, this, &ColourPanel::matchTarget);
    connect(hideWhilePicking_, &QCheckBox::toggled, this, [this](bool on) {
        if (paths_.ensureUserDir()) {
            ConfigWriter writer(paths_.configFile());
            writer.setFlag(config::kHideWhilePicking, on);
            writer.save();
        }
    });
    return box;
}

QWidget* ColourPanel::buildGrids()
{
    palette_->setContextMenuPolicy(Qt::CustomContextMenu);
    palette_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    palette_->setRows(std::vector<ThreadRow>(kPaletteRows));
    sequence_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* grids = new QHBoxLayout;
    grids->setContentsMargins(0, 0, 0, 0);
    grids->addWidget(palette_, 2);
    grids->addWidget(sequence_, 3);
    auto* tools = new QToolBar;
    tools->setObjectName(QStringLiteral("sequenceTools"));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tools->setIconSize(QSize(16, 16));
    tools->addAction(save_);
    tools->addAction(import_);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(grids, 1);
    column->addWidget(tools);
    return box;
}

void ColourPanel::openPanel()
{
    rebuildGrids();
    const ConfigReader config(paths_.configFile());
    {
        const QSignalBlocker quiet(hideWhilePicking_);
        hideWhilePicking_->setChecked(config.flag(config::kHideWhilePicking).value.value_or(false));
    }
    rememberedChart_ = config.text(config::kColourChart);
    chart_->setCharts(listThreadCharts(chartFolders(paths_)), rememberedChart_);
}

void ColourPanel::designChanged()
{
    const bool shown = view_->isloaded();
    save_->setEnabled(shown);
    import_->setEnabled(shown);
    if (isVisible()) {
        rebuildGrids();
    }
}

void ColourPanel::rebuildGrids()
{
    if (!view_->isloaded()) {
        sequence_->setRows({});
        palette_->setRows(std::vector<ThreadRow>(kPaletteRows));
        return;
    }
    sequence_->setRows(sequenceRowsOf(view_->dstfile(), view_->colorlist()));
    palette_->setRows(paletteRowsOf(view_->dstfile()));
}

void ColourPanel::selectSequenceRow(int row)
{
    sequence_->selectRow(row);
}

void ColourPanel::matchTarget()
{
    // An empty chart has nothing to match: the match swatch stays as it was.
    if (const std::optional<std::uint32_t> best = chart_->match(target_->color())) {
        match_->setColor(*best);
    }
}

void ColourPanel::pickColour()
{
    picker_->start(hideWhilePicking_->isChecked());
}

void ColourPanel::assignPaletteRow()
{
    const int from = palette_->selectedRow();
    const int to = sequence_->selectedRow();
    if (from < 0 || to < 0) {
        emit message(tr("Select a colour section in the list on the right, then double-click "
                        "the palette entry to give it."));
        return;
    }
    const ThreadRow thread = palette_->threadAt(from);
    sequence_->setThreadAt(to, thread);
    view_->setthread(to, thread.color, thread.name);
}

void ColourPanel::sequenceNameEdited(int row, const QString& name)
{
    // A name typed into the sequence is the thread's name in the design too.
    view_->setthread(row, view_->readcolorlist(row), name.toStdString());
}

void ColourPanel::choosePaletteColour(const QPoint& at)
{
    const int row = palette_->rowAt(at.y());
    if (row < 0) {
        return;
    }
    palette_->selectRow(row);
    const QColor chosen = QColorDialog::getColor(
        toQColor(palette_->threadAt(row).color), this, tr("Palette colour %1").arg(row + 1));
    if (chosen.isValid()) {
        palette_->setColorAt(row, fromQColor(chosen));
    }
}

void ColourPanel::chooseBackground()
{
    const QColor chosen
        = QColorDialog::getColor(toQColor(background_->color()), this, tr("Background"));
    if (chosen.isValid()) {
        background_->setColor(fromQColor(chosen));
        view_->setbackcolor(background_->color());
    }
}

void ColourPanel::warn(const QString& text)
{
    QMessageBox::warning(this, window()->windowTitle(), text);
}

} // namespace hoop
