// The viewer's main window: the view of the current design with the tool bar below it, and on
// demand the design browser instead (view mode and browser mode). It opens designs (opendst),
// lists their folders (loadfolder), runs the commands of the tool bar, the shortcut keys and
// the mouse, accepts dropped files and designs handed over by a second start, and applies
// config.ini each time it is shown. Create one per program with the paths and settings of
// the program, then openArgument() and show().
#pragma once

#include "app/commands/Command.h"
#include "app/instance/InstanceChannel.h"
#include "app/window/CurrentDesign.h"
#include "formats/DesignFile.h"
#include "playback/window/PlaybackOptions.h"
#include "settings/ProgramSettings.h"
#include "settings/core/AppPaths.h"

#include <QMainWindow>
#include <QPoint>
#include <QRectF>

class QAction;
class QDockWidget;
class QLabel;
class QStackedWidget;

namespace hoop {

// The viewer's title, and its main window's caption while no design is shown.
inline const QString kViewerTitle = QStringLiteral("Hoopscope v4.0");

class AboutWindow;
class ColourPanel;
class CommandBar;
class DesignBrowser;
class FabricChooser;
class ReportNotice;
class SettingsDialog;
class DesignListing;
class Thoopscope;
class ViewHost;

class PrintWindow;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow(AppPaths paths, ProgramSettings settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Paths are bytes, as the file system names the files (model/PathText.h): a name in GBK
    // opens as any other and is shown decoded with the configured code page.

    // The command-line argument: lists the folder of the file and opens it (openDesign). A
    // path that names no file is said in the window, which stays as it was.
    void openArgument(const std::string& path);

    // A design handed over by a second start: brings the window to the front and opens the
    // file unless it is shown already (or no file was given).
    HandOffReply handOff(const std::string& path);

    // Shows the design at `path` in the view (read once, then handed to the view) and fills
    // the summary; a damaged colour-sequence file is said in the status bar while the design
    // shows in the palette's colours. A design that cannot be read leaves the view empty with
    // the reason in it and in the status bar; it stays the current design, so previous/next
    // step on from it. Messages about the design shown before are cleared either way.
    // Returns whether it loaded.
    bool opendst(const std::string& path, bool fit);

    // Lists the designs of `folder` (names and count; with thumbnails also the design list).
    void loadfolder(const std::string& folder, bool withThumbnails);

    // A path as the window shows it: parts that are not UTF-8 decoded with the code page.
    QString shownPath(const std::string& path) const;

    // Runs a command as its button or key would.
    void run(Command command);

    // The open dialog's filters: every design format at once first, then one per format.
    static QStringList designFileFilters();

    // Saves the high-resolution simulation picture of the design shown as a JPEG file, with
    // the credit lines config.ini gives; a failure is shown in a message box.
    bool saveSimulation(const std::string& file);

    bool browserShown() const;
    const CurrentDesign& current() const { return current_; }
    Thoopscope* view() const { return view_; }
    DesignBrowser* browser() const { return browser_; }
    CommandBar* commandBar() const { return commands_; }
    // The print window once the print command has made it; null before.
    PrintWindow* printWindow() const { return print_; }
    DesignListing* listing() const { return listing_; }
    ColourPanel* colourPanel() const { return colourPanel_; }
    QDockWidget* colourDock() const { return colourDock_; }
    // The view's design rectangle on the screen, client pixels.
    QRectF designRect() const;
    // The wheel-zoom hit rectangle: the view's design rectangle when last refreshed.
    QRectF gunrect() const { return gunrect_; }
    // The editor path as the settings dialog's path box holds it: what config.ini gave when
    // the window was last shown, or what the user typed since, saved or not.
    QString editorPath() const;
    SettingsDialog* settingsDialog() const { return settingsDialog_; }
    AboutWindow* aboutWindow() const { return about_; }
    FabricChooser* fabricChooser() const { return fabricChooser_; }
    // What the empty view says about the last design that could not be shown; "" when a
    // design is shown.
    QString problemText() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildLayout();
    void connectBrowser();
    // Ctrl+O, Ctrl+Q, F11 and Esc: the keys every desktop program has, beside the table's.
    void addWindowKeys();
    void toggleFullScreen();
    // Opens a design from outside the folder list: its folder is listed first, so a design
    // that does not open still leaves its folder to step through and browse.
    bool openDesign(const std::string& path);
    DesignFile readDesign(const std::string& path) const;
    // The window after a design was read: shown, with `note` in front of any message about it.
    void showDesign(DesignFile file, const std::string& path, bool fit, const QString& note = {});
    void showFailure(const std::string& path, const Status& status);
    // A problem shown in the status bar and, while no design is shown, in the view.
    void tell(const QString& text);
    void applyConfig();
    // The fabric config.ini says to show, applied to the view and the chooser (first showing).
    void applySavedFabric();
    void createSettingsWindows();
    void showSummary();
    void enterBrowser();
    void leaveBrowser(bool fit);
    void folderChosen(const std::string& folder);
    void selectDesign(int row);
    void stepDesign(bool forward);
    void fit();
    // The colour panel at the right edge, shown and filled by the "色序" command.
    void buildColourPanel();
    void showColourPanel();
    // A colour-stepping command; the colour panel, when shown, selects the matching row.
    void stepColour(Command command);

    // Commands that do more than one call on the view (MainCommands.cpp).
    void openWithDialog();
    // A path chosen in a file dialog as bytes; `folder` (bytes) is the folder the dialog was
    // shown, whose name it gives back decoded.
    std::string pathFromDialog(const QString& chosen, const std::string& folder) const;
    void savePicture();
    void showPrintWindow();
    void slowDisplay();
    void copyToClipboard();
    void editDesign();
    void startFinder();
    void locateDesign();
    void openHomePage();
    // A command that could not start another program says so in a message box.
    void warn(const QString& text);

    // "保存统计结果" (MainStatistics.cpp): waits for the folder listing, then writes total.txt
    // into the user folder and opens it in the desktop's text viewer.
    void saveReport();
    void writeReport();

    // Mouse on the view, after the view's own measuring handling (MainMouse.cpp).
    void connectViewMouse();
    void viewPressed(QPoint pos);
    void viewReleased(QPoint pos);
    void viewWheel(QPoint angleDelta, QPointF pos);

    AppPaths paths_;
    ProgramSettings settings_;
    CurrentDesign current_;

    Thoopscope* view_;
    ViewHost* viewHost_; // the view, or a message where OpenGL cannot be had
    QWidget* viewPage_;
    DesignListing* listing_;
    DesignBrowser* browser_;
    QStackedWidget* pages_;
    CommandBar* commands_;
    ColourPanel* colourPanel_;
    QDockWidget* colourDock_;
    QLabel* progress_;
    QLabel* problem_; // over the empty view: why nothing is shown
    QAction* leaveFullScreen_;
    SettingsDialog* settingsDialog_;
    AboutWindow* about_;
    FabricChooser* fabricChooser_;
    bool savedFabricApplied_ = false;
    PrintWindow* print_ = nullptr; // made at the first print command, kept for the next
    Qt::WindowStates stateBeforeFullScreen_;
    // saveGeometry() as it was when full screen was entered: what closing in full screen
    // remembers, so the next start comes back as the window was before.
    QByteArray geometryBeforeFullScreen_;

    // pos1 and boo: where a drag of the design started, and whether one is under way.
    QPoint pos1_;
    bool boo_ = false;
    // gunrect: the view's design rectangle as of the last open or handled wheel turn.
    QRectF gunrect_;
    PlaybackOptions playbackOptions_;
    int wheelDelta_ = 0;
    // The report was asked for while the folder was still being listed.
    bool reportPending_ = false;
    ReportNotice* reportNotice_ = nullptr; // in the status bar from the first report on
};

} // namespace hoop
