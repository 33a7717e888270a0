#include "app/window/MainWindow.h"

#include "app/browser/DesignBrowser.h"
#include "app/colourpanel/ColourPanel.h"
#include "app/commands/CommandBar.h"
#include "app/commands/ShortcutFilter.h"
#include "app/listing/DesignListModel.h"
#include "app/listing/DesignListing.h"
#include "app/statistics/StatisticsOptions.h"
#include "formats/StitchFormat.h"
#include "model/PathText.h"
#include "model/SizeText.h"
#include "settings/ConfigReader.h"
#include "settings/ConfigWriter.h"
#include "settings/StartupConfig.h"
#include "settings/ui/FabricChooser.h"
#include "settings/ui/SettingsDialog.h"
#include "view/Thoopscope.h"
#include "view/ViewHost.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>

namespace hoop {

MainWindow::MainWindow(AppPaths paths, ProgramSettings settings, QWidget* parent)
    : QMainWindow(parent)
    , paths_(std::move(paths))
    , settings_(std::move(settings))
    , view_(new Thoopscope)
    , viewHost_(new ViewHost(view_))
    , viewPage_(new QWidget)
    , listing_(new DesignListing(this))
    , browser_(new DesignBrowser(listing_->model(), settings_.codePage))
    , pages_(new QStackedWidget)
    , commands_(new CommandBar)
    , colourPanel_(nullptr)
    , colourDock_(new QDockWidget(tr("色序"), this))
    , progress_(new QLabel)
    , problem_(new QLabel(view_))
    , leaveFullScreen_(new QAction(this))
    , settingsDialog_(nullptr)
    , about_(nullptr)
    , fabricChooser_(nullptr)
{
    setWindowTitle(kViewerTitle);
    setAcceptDrops(true);
    view_->setbackcolor(config::kViewBackColor);
    view_->setsequincolor(config::kViewSequinColor);
    view_->setsequinsizeD(5.0f);
    view_->setsequinsizeX(1.5f);
    view_->setcodepage(settings_.codePage);
    listing_->setCodePage(settings_.codePage);
    buildLayout();
    buildColourPanel();
    connectBrowser();
    createSettingsWindows();

    // Saving, printing and playback wait for a design.
    for (Command c : {Command::SavePicture, Command::Print, Command::SlowDisplay}) {
        commands_->setEnabled(c, false);
    }
    connect(commands_, &CommandBar::triggered, this, &MainWindow::run);
    new ShortcutFilter(
        this, [this] { return current_.open() && !browserShown(); }, [this](Command c) { run(c); });
    connectViewMouse();
    addWindowKeys();
    // Small enough for half a laptop screen; the tool bar overflows into a menu below its width.
    setMinimumSize(360, 280);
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

    // Lies over the empty view (and goes with it into the browser's preview).
    problem_->setObjectName(QStringLiteral("designProblem"));
    problem_->setWordWrap(true);
    problem_->setAlignment(Qt::AlignCenter);
    problem_->setFrameShape(QFrame::StyledPanel);
    problem_->setAutoFillBackground(true);
    problem_->setMargin(12);
    problem_->setAttribute(Qt::WA_TransparentForMouseEvents);
    problem_->hide();
    auto* overView = new QVBoxLayout(view_);
    overView->setContentsMargins(24, 24, 24, 24);
    overView->addStretch(1);
    overView->addWidget(problem_);
    overView->addStretch(1);

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pages_, 1);
    column->addWidget(commands_);
    setCentralWidget(central);
    statusBar()->addPermanentWidget(progress_);
}

void MainWindow::buildColourPanel()
{
    colourPanel_ = new ColourPanel(view_, paths_, settings_.codePage);
    colourDock_->setObjectName(QStringLiteral("colourDock"));
    colourDock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    colourDock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    colourDock_->setWidget(colourPanel_);
    addDockWidget(Qt::RightDockWidgetArea, colourDock_);
    colourDock_->hide();
    connect(colourPanel_, &ColourPanel::message, this,
        [this](const QString& text) { statusBar()->showMessage(text); });
}

void MainWindow::showColourPanel()
{
    colourDock_->show();
    colourDock_->raise();
    colourPanel_->openPanel();
}

void MainWindow::connectBrowser()
{
    connect(browser_, &DesignBrowser::folderChosen, this, &MainWindow::folderChosen);
    connect(browser_, &DesignBrowser::designSelected, this, &MainWindow::selectDesign);
    connect(browser_, &DesignBrowser::designActivated, this, [this] { leaveBrowser(true); });
    connect(browser_, &DesignBrowser::closeRequested, this, [this] { leaveBrowser(false); });
    connect(browser_, &DesignBrowser::finderRequested, this, &MainWindow::startFinder);
    connect(browser_, &DesignBrowser::locateRequested, this, &MainWindow::locateDesign);
    connect(
        browser_->statistics(), &StatisticsOptions::reportRequested, this, &MainWindow::saveReport);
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
        if (reportPending_) {
            writeReport();
        }
    });
}

void MainWindow::addWindowKeys()
{
    commands_->action(Command::Open)->setShortcut(QKeySequence::Open);
    auto* quit = new QAction(tr("Quit"), this);
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    auto* fullScreen = new QAction(tr("Full screen"), this);
    fullScreen->setShortcut(Qt::Key_F11);
    connect(fullScreen, &QAction::triggered, this, &MainWindow::toggleFullScreen);
    // Esc is taken only in full screen; otherwise it goes on to the focused control.
    leaveFullScreen_->setShortcut(Qt::Key_Escape);
    leaveFullScreen_->setEnabled(false);
    connect(leaveFullScreen_, &QAction::triggered, this, &MainWindow::toggleFullScreen);
    addActions({quit, fullScreen, leaveFullScreen_});
}

void MainWindow::toggleFullScreen()
{
    if (isFullScreen()) {
        setWindowState(stateBeforeFullScreen_);
    } else {
        stateBeforeFullScreen_ = windowState() & ~Qt::WindowMinimized;
        geometryBeforeFullScreen_ = saveGeometry();
        setWindowState(windowState() | Qt::WindowFullScreen);
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        leaveFullScreen_->setEnabled(isFullScreen());
    }
}

void MainWindow::showSummary()
{
    const Tdesignsummary s = view_->designsummary();
    const std::string point = QLocale().decimalPoint().toStdString();
    browser_->setSummary(
        {shownPath(current_.dstname), QString::number(s.stitches), QString::number(s.colors),
            QString::number(s.sequins), QString::fromStdString(sizeText(s.width, s.height, point)),
            QString::fromStdString(inchSizeText(s.width, s.height, point))});
}

void MainWindow::loadfolder(const std::string& folder, bool withThumbnails)
{
    // A report waiting for the browser's listing is dropped with the browser's rows.
    reportPending_ = reportPending_ && withThumbnails;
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
    if (!current_.dstpath.empty()) {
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

void MainWindow::folderChosen(const std::string& folder)
{
    current_.dstpath = withTrailingSlash(folder);
    browser_->setFolderLabel(shownPath(current_.dstpath));
    loadfolder(current_.dstpath, browserShown());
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
    // In full screen the window remembers where it was before (when full screen came from
    // elsewhere than this window, what was remembered last stays).
    const QByteArray geometry = isFullScreen() ? geometryBeforeFullScreen_ : saveGeometry();
    if (!geometry.isEmpty() && paths_.ensureUserDir()) {
        ConfigWriter writer(paths_.configFile());
        writer.setText(config::kWindowGeometry, QString::fromLatin1(geometry.toBase64()));
        writer.save();
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::applyConfig()
{
    const StartupConfig config = loadconfig(paths_.configFile());
    if (config.present) {
        settingsDialog_->setEditorPath(config.editor);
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
        auto* box = new QMessageBox(
            QMessageBox::Critical, kViewerTitle, config.error, QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setObjectName(QStringLiteral("configError"));
        box->open();
    }
    if (!savedFabricApplied_) {
        savedFabricApplied_ = true;
        applySavedFabric();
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
    if (urls.isEmpty()) {
        return;
    }
    // Only the first file counts, and only a design (the extension of a format read). The path
    // is taken from the address's bytes, so a name that is not UTF-8 arrives as it is.
    const std::optional<std::string> path = pathFromFileUri(urls.first().toEncoded().toStdString());
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)
        || !isDesignFileName(std::filesystem::path(*path).filename().native())) {
        return;
    }
    event->acceptProposedAction();
    openDesign(*path);
}

} // namespace hoop
