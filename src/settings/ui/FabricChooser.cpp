/*
 * Lets the user combine a fabric tile with a colour and see the result at once. Choices of a row,
 * a fabric or the check box meet in apply(), which takes over the chosen tile and name, emits
 * backgroundChanged and redraws the preview. The fabrics are read again on each show the program
 * asks for, and the selection is then found by name. Row i of the list stands for fabrics_[i], so
 * the two are always rebuilt together. Only save() writes to the configuration.
 */
#include "settings/ui/FabricChooser.h"

#include "draw/thread/FabricTexels.h"
#include "settings/ConfigWriter.h"
#include "settings/FabricColours.h"
#include "settings/ui/FabricColourList.h"
#include "settings/ui/FabricPreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace hoop {

namespace {

constexpr int kFabricListWidth = 208;

} // namespace

// Starts with the first colour row, so fabricColourRows() must not be empty. No fabric is read
// here; that waits for the window to be shown.
FabricChooser::FabricChooser(AppPaths paths, QWidget* parent)
    : QDialog(parent)
    , paths_(std::move(paths))
    , co_(fabricColour(fabricColourRows().front()))
    , bit1_(kFabricTileSize, kFabricTileSize, QImage::Format_RGB888)
    , colours_(new FabricColourList(this))
    , fabricList_(new QListWidget(this))
    , preview_(new FabricPreview(this))
    , show_(new QCheckBox(tr("显示布底"), this))
{
    setWindowTitle(tr("布底和颜色"));
    setSizeGripEnabled(true);
    // Until a fabric is chosen the tile is mid-grey, which the tint turns into the colour.
    bit1_.fill(QColor(128, 128, 128));

    fabricList_->setObjectName(QStringLiteral("fabricList"));
    fabricList_->setViewMode(QListView::IconMode);
    fabricList_->setIconSize(QSize(kFabricTileSize, kFabricTileSize));
    fabricList_->setMovement(QListView::Static);
    fabricList_->setResizeMode(QListView::Adjust);
    fabricList_->setSelectionMode(QAbstractItemView::SingleSelection);
    fabricList_->setUniformItemSizes(true);
    fabricList_->setFixedWidth(kFabricListWidth);
    show_->setObjectName(QStringLiteral("showFabric"));

    auto* save = new QPushButton(tr("保存设置"), this);
    auto* ok = new QPushButton(tr("确定"), this);
    save->setObjectName(QStringLiteral("saveFabric"));
    ok->setDefault(true);

    auto* lists = new QHBoxLayout;
    lists->addWidget(colours_);
    lists->addWidget(fabricList_);
    lists->addWidget(preview_, 1);
    auto* bar = new QHBoxLayout;
    bar->addWidget(show_);
    bar->addStretch(1);
    bar->addWidget(save);
    bar->addWidget(ok);
    auto* column = new QVBoxLayout(this);
    column->addLayout(lists, 1);
    column->addLayout(bar);
    resize(640, 480);

    // A click selects even the row or item selected already (the first showing marks the
    // starting selections without applying them); the keys move the selection.
    connect(colours_, &FabricColourList::rowChosen, this, &FabricChooser::chooseColourRow);
    connect(colours_, &QTableWidget::cellClicked, this, &FabricChooser::chooseColourRow);
    connect(fabricList_, &QListWidget::currentRowChanged, this, &FabricChooser::chooseFabric);
    connect(fabricList_, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { chooseFabric(fabricList_->row(item)); });
    connect(show_, &QCheckBox::toggled, this, [this] { apply(); });
    connect(save, &QPushButton::clicked, this, &FabricChooser::save);
    // Only closes the window: changes have been sent out as they were made, and they are not
    // written to the configuration here.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    showSelections();
}

bool FabricChooser::fabricShown() const
{
    return show_->isChecked();
}

// Sets the starting state without emitting backgroundChanged. The name is only remembered, since
// the tile can be looked up once loadFabrics() has read the files.
void FabricChooser::preselect(const QString& fabricName, std::uint32_t colour, bool shown)
{
    pendingName_ = fabricName;
    co_ = colour & 0xFFFFFF;
    // The row is just what the list marks; co_ keeps the exact colour given, whichever row is
    // found.
    clist_ = findFabricColourRow(co_);
    // Without this the check box's toggled signal would run apply() and announce a change the user
    // did not make.
    const QSignalBlocker quiet(show_);
    show_->setChecked(shown);
    showSelections();
}

void FabricChooser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        loadFabrics();
    }
}

void FabricChooser::loadFabrics()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const FabricListing listing = listFabricFiles(paths_.dataDirs());
    // The qualifier is needed: inside the class the plain name means this method.
    FabricLoad load = hoop::loadFabrics(listing.files);
    QApplication::restoreOverrideCursor();

    fabrics_ = std::move(load.fabrics);
    {
        // Rebuilding the list can change its current row, which would run chooseFabric() while the
        // list is half filled.
        const QSignalBlocker quiet(fabricList_);
        fabricList_->clear();
        for (const Fabric& f : fabrics_) {
            auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(f.tile)), f.name);
            item->setToolTip(f.path);
            fabricList_->addItem(item);
        }
    }
    // The row follows the fabric by its name: fabrics added or removed since the last
    // listing move it. A fabric that is gone leaves no row claiming to be the one shown.
    const QString wanted = pendingName_.isEmpty() ? fname_ : pendingName_;
    // When a fabric is found, its tile is taken from the new listing, so a file changed since the
    // last show is seen. No signal is emitted for it.
    if (!wanted.isEmpty()) {
        const auto found = std::find_if(
            fabrics_.begin(), fabrics_.end(), [&](const Fabric& f) { return f.name == wanted; });
        if (found != fabrics_.end()) {
            flist_ = static_cast<int>(found - fabrics_.begin());
            fname_ = wanted;
            bit1_ = found->tile;
        } else if (pendingName_.isEmpty()) {
            flist_ = -1;
        }
    }
    pendingName_.clear();
    // The cast keeps the comparison signed; as an unsigned value, -1 would look larger than any
    // size and be turned into 0. With no fabrics the index becomes 0, which the range checks
    // elsewhere turn away.
    if (flist_ >= static_cast<int>(fabrics_.size())) {
        flist_ = 0;
    }
    showSelections();

    if (listing.truncated) {
        load.problems << tr("Only the first %1 fabrics are listed.").arg(kMaxFabrics);
    }
    reportProblems(load.problems);
}

// Each problem is told once in the life of this dialog, because reported_ remembers it across
// shows. The timer is tied to this object, so no message appears if the dialog is destroyed first.
void FabricChooser::reportProblems(const QStringList& problems)
{
    QStringList fresh;
    for (const QString& p : problems) {
        if (!reported_.contains(p)) {
            reported_.insert(p);
            fresh << p;
        }
    }
    if (fresh.isEmpty()) {
        return;
    }
    // After the window is up, so the message stands in front of it.
    QTimer::singleShot(0, this, [this, fresh] {
        QMessageBox::warning(this, windowTitle(),
            tr("These fabrics could not be read and are left out:") + QLatin1Char('\n')
                + fresh.join(QLatin1Char('\n')));
    });
}

// Brings the lists and the preview in line with the stored state without going through apply(), so
// backgroundChanged is not emitted.
void FabricChooser::showSelections()
{
    colours_->showRow(clist_);
    const QSignalBlocker quiet(fabricList_);
    // Before the first load the list is empty and the row is left alone.
    if (flist_ < fabricList_->count()) {
        fabricList_->setCurrentRow(flist_); // -1 selects none
    }
    preview_->setFabric(show_->isChecked(), tintedFabric(bit1_, co_));
}

void FabricChooser::chooseColourRow(int row)
{
    const auto rows = fabricColourRows();
    if (row < 0 || row >= static_cast<int>(rows.size())) {
        return;
    }
    clist_ = row;
    co_ = fabricColour(rows[static_cast<std::size_t>(row)]);
    colours_->showRow(row);
    apply();
}

// A mouse click on another fabric gets here twice, through the row change and the click. Both
// calls carry the same index, so the second one sends the same values again.
void FabricChooser::chooseFabric(int index)
{
    if (index < 0 || index >= static_cast<int>(fabrics_.size())) {
        return;
    }
    flist_ = index;
    {
        // Setting the row would otherwise emit currentRowChanged and call this method from within
        // itself.
        const QSignalBlocker quiet(fabricList_);
        fabricList_->setCurrentRow(index);
    }
    apply();
}

// Passing the state already set does nothing, because toggled is emitted only on a change.
void FabricChooser::setFabricShown(bool shown)
{
    show_->setChecked(shown); // toggled applies
}

void FabricChooser::apply()
{
    // Without fabrics the tile and name stay as they were; the view is told all the same.
    if (flist_ >= 0 && flist_ < static_cast<int>(fabrics_.size())) {
        bit1_ = fabrics_[static_cast<std::size_t>(flist_)].tile;
        fname_ = fabrics_[static_cast<std::size_t>(flist_)].name;
    }
    // The receiver gets the untinted tile and the colour separately, whereas the preview is handed
    // the two already combined.
    emit backgroundChanged(show_->isChecked(), co_, bit1_);
    preview_->setFabric(show_->isChecked(), tintedFabric(bit1_, co_));
}

// Writes the fabric's name and colour but not the check box. A failure of either step, making the
// folder or writing the file, is shown to the user and returned as false; the dialog stays open
// either way.
bool FabricChooser::save()
{
    QString problem;
    // The folder has to exist before the writer can put config.ini in it.
    if (!paths_.ensureUserDir()) {
        problem = tr("There is no folder for config.ini. %1")
                      .arg(QString::fromStdString(paths_.problem()));
    } else {
        ConfigWriter writer(paths_.configFile());
        writer.setText(config::kFabricName, fname_);
        writer.setColour(config::kFabricColor, co_);
        if (const Status s = writer.save(); !s) {
            problem = QString::fromStdString(s.message);
        }
    }
    if (!problem.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), problem);
        return false;
    }
    return true;
}

} // namespace hoop
