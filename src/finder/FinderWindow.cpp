/*
 * Builds the finder's main window and runs one search at a time from it. startSearch checks the
 * folder and the criteria and hands them to the SearchRunner, whose signals return through
 * onFilteringProgress and finishSearch; issearch_ is set for the whole of that span. Each result
 * row carries the path's own bytes beside its readable text, and showDetails and openFile work
 * from those bytes. Closing the window stops the runner first and then saves the folder and
 * geometry.
 */
#include "finder/FinderWindow.h"

#include "finder/CriteriaPanel.h"
#include "finder/DesktopOpener.h"
#include "finder/DetailsPanel.h"
#include "finder/SearchRunner.h"
#include "finder/search/FolderScan.h"
#include "formats/StitchFormat.h"
#include "model/PathText.h"
#include "settings/core/IniValues.h"
#include "settings/core/WebAddress.h"
#include "system/DefaultApplication.h"
#include "system/DetachedProcess.h"
#include "text/Messages.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>
#include <filesystem>

namespace hoop {

namespace {

constexpr int kProgressHeight = 12;
constexpr int kStatusTimeoutMs = 10000;

QString appTitle()
{
    return FinderWindow::tr("版带查找工具");
}

} // namespace

FinderWindow::FinderWindow(FinderSettings settings, std::string configPath, QWidget* parent)
    : QMainWindow(parent)
    , settings_(std::move(settings))
    , configPath_(std::move(configPath))
{
    setWindowTitle(tr("版带查找工具 -- [还我钓鱼岛版]"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    // This call creates folder_, so it must come before the connection and the setText below that
    // use it.
    layout->addWidget(makeFolderGroup());
    criteria_ = new CriteriaPanel(central);
    layout->addWidget(criteria_);

    auto* lower = new QHBoxLayout;
    details_ = new DetailsPanel(settings_.codepage, central);
    results_ = new QListWidget(central);
    results_->setToolTip(tr("双击打开"));
    lower->addWidget(details_);
    lower->addWidget(results_, 1);
    layout->addLayout(lower, 1);
    setCentralWidget(central);

    status_ = new QLabel(this);
    statusBar()->addWidget(status_, 1);
    statusBar()->installEventFilter(this);
    // The bar is a child of the window and not a widget of the status bar's layout. It floats over
    // the status bar, and the event filter installed above keeps it in place.
    progress_ = new QProgressBar(this);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(kProgressHeight);
    progress_->hide();

    runner_ = new SearchRunner(this);
    opener_ = new DesktopOpener(appTitle(), this);
    connect(runner_, &SearchRunner::filteringProgress, this, &FinderWindow::onFilteringProgress);
    connect(runner_, &SearchRunner::finished, this, &FinderWindow::finishSearch);
    connect(criteria_->searchButton(), &QPushButton::clicked, this, &FinderWindow::startSearch);
    connect(criteria_->stopButton(), &QPushButton::clicked, this, &FinderWindow::stopSearch);
    connect(folder_, &QLineEdit::returnPressed, this, &FinderWindow::startSearch);
    connect(results_, &QListWidget::itemClicked, this, &FinderWindow::showDetails);
    // Both signals are needed: arrow keys change the current item without a click, and clicking
    // the item that is already current changes nothing but should show its details again.
    connect(results_, &QListWidget::currentItemChanged, this,
        [this](QListWidgetItem* item) { showDetails(item); });
    connect(results_, &QListWidget::itemDoubleClicked, this, &FinderWindow::openFile);
    results_->installEventFilter(this); // Enter opens the selected file, as a double click does

    // The folder is kept twice, as bytes and as the text made from them, so that folderPath can
    // tell whether the user has edited the box.
    rememberedFolder_ = pathFromIniValue(settings_.folder);
    shownFolder_ = QString::fromStdString(pathText(rememberedFolder_, settings_.codepage));
    folder_->setText(shownFolder_);
    if (!settings_.geometry.empty()) {
        restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(settings_.geometry)));
    }
}

FinderWindow::~FinderWindow() = default;

QWidget* FinderWindow::makeFolderGroup()
{
    auto* group = new QGroupBox(tr("选择要查找的文件夹"), this);
    auto* row = new QHBoxLayout(group);
    folder_ = new QLineEdit(group);
    auto* browse = new QPushButton(tr("..."), group);
    connect(browse, &QPushButton::clicked, this, &FinderWindow::chooseFolder);
    row->addWidget(folder_, 1);
    row->addWidget(browse);

    auto* credits = new QWidget(group);
    auto* creditLayout = new QHBoxLayout(credits);
    creditLayout->setContentsMargins(0, 0, 0, 0);
    creditLayout->addWidget(new QLabel(tr("Hoopscope 出品"), credits));
    // The home page comes from config.ini: only an http or https address becomes a link, and
    // only such an address is ever opened.
    const QString home = QString::fromStdString(settings_.homepage);
    auto* link = new QLabel(credits);
    if (isWebAddress(settings_.homepage)) {
        // Escaping keeps a quote or an ampersand in the address from breaking the markup around
        // it.
        link->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(home.toHtmlEscaped()));
        link->setTextFormat(Qt::RichText);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        connect(link, &QLabel::linkActivated, this, &FinderWindow::openLink);
    } else {
        // Plain text, so that markup in a value that is not a web address is displayed literally.
        link->setTextFormat(Qt::PlainText);
        link->setText(home);
    }
    link->setObjectName(QStringLiteral("homePageLink"));
    creditLayout->addWidget(link);
    auto* about = new QPushButton(tr("关于"), credits);
    about->setFlat(true);
    connect(about, &QPushButton::clicked, this, &FinderWindow::showAbout);
    creditLayout->addWidget(about);
    row->addWidget(credits);
    return group;
}

void FinderWindow::chooseFolder()
{
    const QString dir
        = QFileDialog::getExistingDirectory(this, tr("请选择文件夹"), folder_->text());
    // A cancelled dialog returns an empty string, and the folder in the box then stays.
    if (!dir.isEmpty()) {
        folder_->setText(dir);
    }
}

void FinderWindow::showAbout()
{
    QMessageBox::information(this, appTitle(),
        tr("本软件可以免费使用。\n如需定制软件或版带打版服务，欢迎与我们联系：%1")
            .arg(QString::fromStdString(settings_.homepage)));
}

void FinderWindow::startSearch()
{
    // Disabling the button is not enough, because Return in the folder box also leads here.
    if (issearch_) {
        return;
    }
    issearch_ = true;
    criteria_->searchButton()->setEnabled(false);
    criteria_->stopButton()->setEnabled(true);
    const std::string folder = folderPath();
    // Checked before the lists are cleared, so a mistyped folder leaves the previous results on
    // screen. The buttons are reset by hand because finishSearch would replace the status text
    // with a count of 0.
    if (!folderExists(folder)) {
        QMessageBox::warning(this, appTitle(), tr("文件路径不正确，请重新输入。"));
        issearch_ = false;
        criteria_->searchButton()->setEnabled(true);
        criteria_->stopButton()->setEnabled(false);
        return;
    }
    results_->clear();
    details_->clear();
    FinderCriteria criteria;
    QString error;
    if (!criteria_->readCriteria(criteria, error)) {
        QMessageBox::warning(this, appTitle(), error);
        // The old results are already gone at this point, so an empty outcome is a fitting way to
        // reset the buttons and show 0 results.
        finishSearch({});
        return;
    }
    // The scan's length is unknown: the bar runs busy until filtering reports its progress.
    progress_->setRange(0, 0);
    placeProgressBar();
    progress_->show();
    progress_->raise();
    runner_->start(folder, criteria, settings_.codepage);
}

std::string FinderWindow::resultPath(const QListWidgetItem* item)
{
    // The row's text cannot serve as the path, since it was converted for reading and may not
    // convert back to the same bytes.
    return item->data(Qt::UserRole).toByteArray().toStdString();
}

std::string FinderWindow::folderPath() const
{
    const QString text = folder_->text();
    // An untouched box gives back the remembered bytes. Encoding the shown text again could name a
    // different folder when the original name was not valid in the file system's encoding. Edited
    // text is encoded and trimmed instead.
    if (!rememberedFolder_.empty() && text == shownFolder_) {
        return rememberedFolder_;
    }
    return trimTypedFolder(QFile::encodeName(text).toStdString());
}

void FinderWindow::stopSearch()
{
    // This does not end the search for the window: issearch_ stays set and the search button stays
    // disabled until finishSearch runs.
    runner_->stop();
    criteria_->stopButton()->setEnabled(false);
}

void FinderWindow::onFilteringProgress(int percent)
{
    // startSearch leaves the maximum at 0 for the busy display, so the first report switches to a
    // real 0 to 100 scale and later ones just move the bar.
    if (progress_->maximum() != 100) {
        progress_->setRange(0, 100);
    }
    progress_->setValue(percent);
}

void FinderWindow::finishSearch(const SearchOutcome& outcome)
{
    progress_->hide();
    // Each row shows its path as people read it and keeps the path's bytes for opening.
    const CodePage codepage(settings_.codepage);
    // Repainting is held back while rows are added, so a long result list is drawn once at the
    // end.
    results_->setUpdatesEnabled(false);
    for (const std::string& path : outcome.results) {
        auto* item = new QListWidgetItem(QString::fromStdString(pathText(path, codepage)));
        item->setData(Qt::UserRole, QByteArray::fromStdString(path));
        results_->addItem(item);
    }
    results_->setUpdatesEnabled(true);
    status_->setText(tr("共找到：%n 个结果", nullptr, static_cast<int>(outcome.results.size())));
    issearch_ = false;
    criteria_->searchButton()->setEnabled(true);
    criteria_->stopButton()->setEnabled(false);
}

void FinderWindow::showDetails(QListWidgetItem* item)
{
    // Clearing the list makes currentItemChanged arrive with no item.
    if (item == nullptr) {
        return;
    }
    const QString problem = details_->showFile(resultPath(item));
    if (problem.isEmpty()) {
        // Removes a message left by the file selected before, which brings the result count back
        // into view; a temporary message hides it.
        statusBar()->clearMessage();
    } else {
        statusBar()->showMessage(problem, kStatusTimeoutMs);
    }
}

void FinderWindow::openFile(QListWidgetItem* item)
{
    // Enter in a list without a current item arrives here as null.
    if (item == nullptr) {
        return;
    }
    const std::string path = resultPath(item);
    const QString shown = item->text();
    // A stitch file goes to the viewer itself (which hands it to a viewer already running),
    // not through a desktop association that may not be there. Both get the path's own bytes.
    if (!viewer_.empty() && isDesignFileName(std::filesystem::path(path).filename().native())) {
        if (!startDetached(viewer_, {path})) {
            QMessageBox::warning(this, appTitle(),
                tr("无法启动 %1 打开 %2。")
                    .arg(QString::fromStdString(pathText(viewer_, settings_.codepage)), shown));
        }
        return;
    }
    std::error_code ec;
    // The opener requires an absolute path, while a result may be relative if the search folder
    // was typed that way. The error_code overload reports failure without throwing.
    const std::string absolute = std::filesystem::absolute(path, ec).native();
    opener_->open(absolute, shown, settings_.codepage);
}

void FinderWindow::openLink(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    // The address is tested again at the moment of opening, independently of the test made when
    // the link was built.
    if (!isWebAddress(address.toStdString()) || !url.isValid()) {
        return;
    }
    const std::string type = DefaultApplication::typeOfAddress(address.toStdString());
    // Asked before openUrl for the same reason as in DesktopOpener: its success does not prove
    // that a program took the address.
    if (DefaultApplication::forType(type).found() == DefaultApplication::Found::No
        || !QDesktopServices::openUrl(url)) {
        QMessageBox::warning(this, appTitle(), tr("没有可以打开 %1 的浏览器。").arg(address));
    }
}

void FinderWindow::placeProgressBar()
{
    // The status bar's geometry is in the window's coordinates, and the progress bar is a child of
    // the same window, so the values carry over unchanged. The bar covers the top 12 pixels.
    const QRect bar = statusBar()->geometry();
    progress_->setGeometry(bar.x(), bar.y(), bar.width(), kProgressHeight);
}

bool FinderWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == results_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openFile(results_->currentItem());
            // The key is consumed, so the list does not act on it as well.
            return true;
        }
    }
    // These events are only observed and still go on to the status bar. Show is included because
    // the layout may have changed while it was hidden.
    if (watched == statusBar()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move
            || event->type() == QEvent::Show)) {
        placeProgressBar();
    }
    return QMainWindow::eventFilter(watched, event);
}

void FinderWindow::closeEvent(QCloseEvent* event)
{
    runner_->stopAndWait();
    // Without a config path nothing is remembered.
    if (!configPath_.empty()) {
        // Closing is no time for a dialog; the folder and size are only conveniences.
        const Status saved = saveFinderState(
            configPath_, iniPathValue(folderPath()), saveGeometry().toBase64().toStdString());
        if (!saved) {
            std::fprintf(stderr, "hoopfind: %s\n",
                msg("the folder and window size were not saved: %1", {saved.message}).c_str());
        }
    }
    // Reached whether or not saving worked, so a failed save does not keep the window open.
    QMainWindow::closeEvent(event);
}

} // namespace hoop
