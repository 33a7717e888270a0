// The commands of the main window's tool bar and keys.
#include "app/colourpanel/ColourPanel.h"
#include "app/commands/CommandBar.h"
#include "app/listing/DesignFolder.h"
#include "app/window/ExternalPrograms.h"
#include "app/window/MainWindow.h"
#include "app/window/SaveViewPicture.h"
#include "formats/StitchFormat.h"
#include "playback/window/PlaybackWindow.h"
#include "print/window/PrintWindow.h"
#include "settings/ConfigReader.h"
#include "settings/EditorProgram.h"
#include "settings/ui/AboutWindow.h"
#include "settings/ui/FabricChooser.h"
#include "settings/ui/SettingsDialog.h"
#include "view/Thoopscope.h"

#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>

#include <filesystem>

namespace hoop {

namespace {

// "*.pes *.PES" for a format's extensions "pes" (both cases, for dialogs that match names
// exactly).
QStringList patternsOf(const StitchFormat& format)
{
    QStringList patterns;
    for (const QString& ext : QString::fromLatin1(
             format.extensions.data(), static_cast<qsizetype>(format.extensions.size()))
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        patterns << QStringLiteral("*.") + ext << QStringLiteral("*.") + ext.toUpper();
    }
    return patterns;
}

} // namespace

QStringList MainWindow::designFileFilters()
{
    QStringList all;
    QStringList each;
    for (const StitchFormat& format : stitchFormats()) {
        const QStringList patterns = patternsOf(format);
        for (const QString& pattern : patterns) {
            if (!all.contains(pattern)) {
                all << pattern;
            }
        }
        each << QStringLiteral("%1 (%2)").arg(
            QString::fromUtf8(format.title.data(), static_cast<qsizetype>(format.title.size())),
            patterns.join(QLatin1Char(' ')));
    }
    return QStringList{tr("All embroidery designs (%1)").arg(all.join(QLatin1Char(' ')))} + each;
}

void MainWindow::run(Command command)
{
    switch (command) {
    case Command::Open:
        return openWithDialog();
    case Command::SavePicture:
        return savePicture();
    case Command::PreviousDesign:
        return stepDesign(false);
    case Command::NextDesign:
        return stepDesign(true);
    case Command::Browser:
        return enterBrowser();
    case Command::ZoomIn:
        return view_->Setscale(1.2f);
    case Command::ZoomOut:
        return view_->Setscale(0.8f);
    case Command::ActualSize:
        return view_->yibiyi();
    case Command::Fit:
        return fit();
    case Command::Measure:
        return view_->setcl(true);
    case Command::Simulation:
        return view_->setdstshowtype(Thoopscope::dsturetype);
    case Command::Lines:
        return view_->setdstshowtype(Thoopscope::dsline);
    case Command::ToggleDrawing:
        return view_->setdstshowtype(view_->dstshowtype() == Thoopscope::dsturetype
                ? Thoopscope::dsline
                : Thoopscope::dsturetype);
    case Command::TogglePoints:
        return view_->setshowpoint(!view_->showpoint());
    case Command::ToggleMachineCodes:
        return view_->setshowjiqima(!view_->showjiqima());
    case Command::ToggleBeginEnd:
        return view_->setshowbeginend(!view_->showbeginend());
    case Command::FirstColour:
    case Command::PriorColour:
    case Command::NextColour:
    case Command::LastColour:
        return stepColour(command);
    case Command::ColourPanel:
        return showColourPanel();
    case Command::Screenshot:
        return copyToClipboard();
    case Command::EditDesign:
        return editDesign();
    case Command::HomePage:
        return openHomePage();
    case Command::Print:
        return showPrintWindow();
    case Command::SlowDisplay:
        return slowDisplay();
    case Command::Settings:
        return settingsDialog_->open();
    case Command::About:
        return about_->open();
    case Command::Fabric:
        return fabricChooser_->open();
    }
}

void MainWindow::stepColour(Command command)
{
    // The row of the colour sequence each step selects, as colorindex() stands after it.
    int row = -1;
    switch (command) {
    case Command::FirstColour:
        view_->firstcolor();
        row = 0;
        break;
    case Command::PriorColour:
        view_->priorcolor();
        row = view_->colorindex();
        break;
    case Command::NextColour:
        view_->nextcolor();
        row = view_->colorindex() - 1;
        break;
    default:
        view_->endcolor();
        row = static_cast<int>(view_->colorlist().size()) - 1;
        break;
    }
    if (colourDock_->isVisible()) {
        colourPanel_->selectSequenceRow(row);
    }
}

void MainWindow::openWithDialog()
{
    // Qt's dialogs hand names over as text: a name that is not UTF-8 cannot come back from
    // them exactly (such designs open from the browser, a drop or the command line).
    const QString file = QFileDialog::getOpenFileName(this, QString(), shownPath(current_.dstpath),
        designFileFilters().join(QStringLiteral(";;")));
    if (!file.isEmpty()) {
        openDesign(QFile::encodeName(file).toStdString());
    }
}

// Sews the current design out in the playback window, when its file is still there.
void MainWindow::slowDisplay()
{
    const std::string file = current_.file();
    if (file.empty()) {
        return;
    }
    PlaybackWindow playback(this);
    playback.setOptions(playbackOptions_);
    playback.setCodePage(settings_.codePage);
    playback.play(file, view_->colorlist());
    playback.exec();
    playbackOptions_ = playback.options();
}

std::string MainWindow::pathFromDialog(const QString& chosen, const std::string& folder) const
{
    // The dialog shows a folder that is not UTF-8 decoded, and hands it back so: when the
    // folder is the one it was given, its bytes are taken.
    const QFileInfo info(chosen);
    if (!folder.empty()
        && withTrailingSlash(info.path().toStdString()) == shownPath(folder).toStdString()) {
        return folder + QFile::encodeName(info.fileName()).toStdString();
    }
    return QFile::encodeName(chosen).toStdString();
}

void MainWindow::savePicture()
{
    const QString chosen = QFileDialog::getSaveFileName(this, tr("保存高清仿真图"),
        shownPath(current_.dstpath + current_.dstname), tr("JPEG Image File (*.jpg)"));
    if (chosen.isEmpty()) {
        return;
    }
    std::string file = pathFromDialog(chosen, current_.dstpath);
    if (std::filesystem::path(file).extension().empty()) {
        file += ".jpg";
    }
    saveSimulation(file);
}

bool MainWindow::saveSimulation(const std::string& file)
{
    // The credit lines are read when they are needed, as every setting is.
    const ConfigReader config(paths_.configFile());
    const CreditLines credits = {config.text(config::kCredit1).toStdString(),
        config.text(config::kCredit2).toStdString(), config.text(config::kCredit3).toStdString()};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Status saved = savetofile(*view_, file, credits);
    QApplication::restoreOverrideCursor();
    if (!saved) {
        QMessageBox::critical(this, windowTitle(),
            tr("Could not save %1: %2")
                .arg(shownPath(file), QString::fromStdString(saved.message)));
        return false;
    }
    statusBar()->showMessage(tr("Saved %1").arg(shownPath(file)));
    return true;
}

void MainWindow::showPrintWindow()
{
    if (!current_.open()) {
        return;
    }
    if (print_ == nullptr) {
        print_ = new PrintWindow(paths_, settings_.codePage, this);
    }
    // The sheet's swatches and stitches take the thread colours the view shows.
    print_->load(current_.file(), view_->colorlist());
    print_->exec();
}

void MainWindow::copyToClipboard()
{
    QApplication::clipboard()->setImage(view_->grabFramebuffer());
    QMessageBox::information(
        this, windowTitle(), tr("图像已经保存在剪贴板里了，找个地方粘贴一下就行"));
}

void MainWindow::editDesign()
{
    const EditorProgram editor = findEditor(editorPath());
    if (!editor.found()) {
        // Then the settings dialog, where the editor is set.
        auto* box = new QMessageBox(QMessageBox::Information, windowTitle(),
            tr("未找到编辑软件，请先设置"), QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        connect(box, &QMessageBox::finished, settingsDialog_, &QDialog::open);
        box->open();
        return;
    }
    if (!current_.open()) {
        return;
    }
    // The design's EMB file when there is one, else its DST file.
    std::string file = findDesignSibling(current_.dstpath, current_.dstname, ".emb");
    if (file.empty()) {
        file = current_.file();
    }
    if (!file.empty() && !startProgram(QFile::encodeName(editor.path).toStdString(), {file})) {
        warn(tr("The editor %1 could not be started.").arg(editor.path));
    }
}

void MainWindow::startFinder()
{
    const std::string finder = paths_.program("hoopfind");
    if (!finder.empty() && !startProgram(finder, {settings_.launchToken.toStdString()})) {
        warn(tr("The finder %1 could not be started.").arg(shownPath(finder)));
    }
}

void MainWindow::locateDesign()
{
    const std::string file = current_.file();
    if (!file.empty()) {
        showInFileManager(file, this,
            [this, file] { warn(tr("No file manager could show %1.").arg(shownPath(file))); });
    }
}

void MainWindow::openHomePage()
{
    if (!openWebPage(settings_.homePage)) {
        warn(tr("No web browser could open the home page %1.").arg(settings_.homePage));
    }
}

void MainWindow::warn(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

} // namespace hoop
