#include "app/MainWindow.h"

#include "app/CommandBar.h"
#include "app/DesignBrowser.h"
#include "app/DesignListModel.h"
#include "app/DesignListing.h"
#include "app/DesignSteps.h"
#include "app/ShortcutFilter.h"
#include "app/SizeText.h"
#include "model/Tembs.h"
#include "settings/ConfigReader.h"
#include "settings/ConfigWriter.h"
#include "settings/StartupConfig.h"
#include "view/Thoopscope.h"
#include "view/ViewHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace hoop {

namespace {

const QString kTitle = QStringLiteral("Hoopscope v4.0");

} // namespace

MainWindow::MainWindow(AppPaths paths, ProgramSettings settings, QWidget* parent)
    : QMainWindow(parent)
    , paths_(std::move(paths))
    , settings_(std::move(settings))
    , view_(new Thoopscope)
    , viewHost_(new ViewHost(view_))
    , viewPage_(new QWidget)
    , listing_(new DesignListing(this))
    , browser_(new DesignBrowser(listing_->model()))
    , pages_(new QStackedWidget)
    , commands_(new CommandBar)
    , progress_(new QLabel)
{
    setWindowTitle(kTitle);
    setAcceptDrops(true);
    view_->setbackcolor(15658734);
    view_->setsequincolor(0);
    view_->setsequinsizeD(5.0f);
    view_->setsequinsizeX(1.5f);
    view_->setcodepage(settings_.codePage);
    buildLayout();
    connectBrowser();

    // Saving waits for a design; the commands of windows this program does not have yet stay
    // disabled.
    for (Command c : {Command::SavePicture, Command::Print, Command::SlowDisplay, Command::Fabric,
             Command::ColourPanel, Command::Settings, Command::About}) {
        commands_->setEnabled(c, false);
    }
    connect(commands_, &CommandBar::triggered, this, &MainWindow::run);
    new ShortcutFilter(
        this, [this] { return current_.open() && !browserShown(); }, [this](Command c) { run(c); });
    connectViewMouse();
    resize(1000, 720);
    restoreGeometry(QByteArray::fromBase64(
        ConfigReader(paths_.configFile()).text(config::kWindowGeometry).toLatin1()));
}

MainWindow::~MainWindow() = default;

void MainWindow::buildLayout()
{
    auto* viewLayout = new QVBoxLayout(viewPage_);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->addWidget(viewHost_);
    pages_->addWidget(viewPage_);
    pages_->addWidget(browser_);

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pages_, 1);
    column->addWidget(commands_);
    setCentralWidget(central);
    statusBar()->addPermanentWidget(progress_);
}

void MainWindow::connectBrowser()
{
    connect(browser_, &DesignBrowser::folderChosen, this, &MainWindow::folderChosen);
    connect(browser_, &DesignBrowser::designSelected, this, &MainWindow::selectDesign);
    connect(browser_, &DesignBrowser::designActivated, this, [this] { leaveBrowser(true); });
    connect(browser_, &DesignBrowser::closeRequested, this, [this] { leaveBrowser(false); });
    connect(browser_, &DesignBrowser::finderRequested, this, &MainWindow::startFinder);
    connect(browser_, &DesignBrowser::locateRequested, this, &MainWindow::locateDesign);
    connect(listing_, &DesignListing::countChanged, browser_, &DesignBrowser::setCount);
    connect(listing_, &DesignListing::progress, this, [this](int done, int count) {
        progress_->setText(
            done < count ? tr("Listing designs: %1 of %2").arg(done).arg(count) : QString());
    });
    connect(listing_, &DesignListing::finished, this, [this](qint64 total) {
        browser_->setTotal(total);
        progress_->clear();
        if (listing_->unreadable() > 0) {
            statusBar()->showMessage(tr(
                "%n design(s) of this folder could not be read", nullptr, listing_->unreadable()));
        }
    });
}

void MainWindow::openArgument(const QString& path)
{
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        openDesign(path);
    }
}

HandOffReply MainWindow::handOff(const QString& path)
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    if (path.isEmpty()) {
        return HandOffReply::Raised;
    }
    // "Already shown" means the design in the view, as its caption names it.
    const QFileInfo wanted(path);
    const QString shown = view_->filename();
    if (!shown.isEmpty() && QFileInfo(shown).canonicalFilePath() == wanted.canonicalFilePath()) {
        return HandOffReply::Raised;
    }
    if (!wanted.isFile()) {
        return HandOffReply::Ignored;
    }
    return openDesign(path) ? HandOffReply::Opened : HandOffReply::Failed;
}

bool MainWindow::openDesign(const QString& path)
{
    const CurrentDesign previous = current_;
    current_ = CurrentDesign::of(path);
    if (!opendst(QFileInfo(path).absoluteFilePath(), true)) {
        current_ = previous;
        return false;
    }
    loadfolder(current_.dstpath, browserShown());
    return true;
}

bool MainWindow::opendst(const QString& path, bool fit)
{
    // The view shows nothing after a load that fails, so the file is tried first and a design
    // that does not load leaves the one shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Status loaded;
    {
        Tembs trial;
        loaded = trial.loadfromfile(path.toStdString());
    }
    if (loaded) {
        loaded = view_->loaddstfile(path, fit);
    }
    QApplication::restoreOverrideCursor();
    if (!loaded) {
        statusBar()->showMessage(
            tr("%1 could not be opened: %2")
                .arg(QFileInfo(path).fileName(), QString::fromStdString(loaded.message)));
        return false;
    }
    statusBar()->clearMessage();
    setWindowTitle(kTitle + QStringLiteral(" - ") + path);
    gunrect_ = designRect();
    commands_->setEnabled(Command::SavePicture, true);
    showSummary();
    return true;
}

void MainWindow::showSummary()
{
    const Tdesignsummary s = view_->designsummary();
    browser_->setSummary({current_.dstname, QString::number(s.Fstitchcount),
        QString::number(s.Fcolorcount), QString::number(s.lpcount),
        millimetreSizeText(s.Fwidth, s.Fheight), inchSizeText(s.Fwidth, s.Fheight)});
}

void MainWindow::loadfolder(const QString& folder, bool withThumbnails)
{
    listing_->loadfolder(folder, withThumbnails);
}

QRectF MainWindow::designRect() const
{
    const TRectF& r = view_->dstrect();
    return QRectF(QPointF(r.Left, r.Top), QPointF(r.Right, r.Bottom));
}

bool MainWindow::browserShown() const
{
    return pages_->currentWidget() == browser_;
}

void MainWindow::fit()
{
    view_->chuangkou(static_cast<float>(view_->width()), static_cast<float>(view_->height()));
}

void MainWindow::enterBrowser()
{
    if (browserShown()) {
        return;
    }
    pages_->setCurrentWidget(browser_);
    view_->setshowfont(false);
    browser_->setPreview(viewHost_);
    // Fit once the preview panel has given the view its size.
    QTimer::singleShot(0, this, [this] {
        fit();
        gunrect_ = designRect();
    });
    if (!current_.dstpath.isEmpty()) {
        browser_->selectFolder(current_.dstpath);
    }
}

void MainWindow::leaveBrowser(bool fitDesign)
{
    if (!browserShown()) {
        return;
    }
    pages_->setCurrentWidget(viewPage_);
    view_->setshowfont(true);
    viewPage_->layout()->addWidget(viewHost_);
    viewHost_->show();
    QTimer::singleShot(0, this, [this, fitDesign] {
        if (fitDesign) {
            fit();
        } else {
            view_->yibiyi();
        }
        gunrect_ = designRect();
    });
}

void MainWindow::folderChosen(const QString& folder)
{
    current_.dstpath = withTrailingSlash(folder);
    browser_->setFolderLabel(current_.dstpath);
    loadfolder(current_.dstpath, browserShown());
}

void MainWindow::selectDesign(int row)
{
    const DesignFolder& folder = listing_->folder();
    if (row < 0 || row >= folder.count()) {
        return;
    }
    const QString previous = current_.dstname;
    current_.dstname = folder.names().at(row);
    if (!opendst(folder.filePath(row), true)) {
        current_.dstname = previous;
    }
}

void MainWindow::stepDesign(bool forward)
{
    // A design that does not open is passed over, so one broken file never stops the stepping.
    const DesignFolder& folder = listing_->folder();
    const QStringList& names = folder.names();
    QString from = current_.dstname;
    QStringList skipped;
    for (;;) {
        const std::optional<int> i
            = forward ? nextDesign(names, from) : previousDesign(names, from);
        if (!i) {
            break;
        }
        const QString name = names.at(*i);
        const QString previous = current_.dstname;
        current_.dstname = name;
        if (opendst(folder.filePath(*i), true)) {
            break;
        }
        current_.dstname = previous;
        skipped << name;
        from = name;
    }
    if (!skipped.isEmpty()) {
        statusBar()->showMessage(tr("Passed over designs that could not be opened: %1")
                                     .arg(skipped.join(QStringLiteral(", "))));
    }
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) {
        applyConfig();
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Remembered only where config.ini exists or may be made; a failure costs nothing else.
    if (paths_.ensureUserDir()) {
        ConfigWriter writer(paths_.configFile());
        writer.setText(config::kWindowGeometry, QString::fromLatin1(saveGeometry().toBase64()));
        writer.save();
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::applyConfig()
{
    const StartupConfig config = loadconfig(paths_.configFile());
    if (config.present) {
        editorPath_ = config.editor;
    }
    if (config.backcolor) {
        view_->setbackcolor(*config.backcolor);
    }
    if (config.sequincolor) {
        view_->setsequincolor(*config.sequincolor);
    }
    if (config.sequinsizeD) {
        view_->setsequinsizeD(*config.sequinsizeD);
    }
    if (config.sequinsizeX) {
        view_->setsequinsizeX(*config.sequinsizeX);
    }
    if (!config.error.isEmpty()) {
        auto* box
            = new QMessageBox(QMessageBox::Critical, kTitle, config.error, QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setObjectName(QStringLiteral("configError"));
        box->open();
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) {
        return;
    }
    // Only the first file counts, and only a DST file.
    const QFileInfo file(urls.first().toLocalFile());
    if (!file.isFile() || file.suffix().compare(QLatin1String("dst"), Qt::CaseInsensitive) != 0) {
        return;
    }
    event->acceptProposedAction();
    openDesign(file.absoluteFilePath());
}

} // namespace hoop
