// The finder's window (Hoopfind): a folder, the search criteria, the result list with the
// details of the selected file, and a status bar with a progress bar lying on it. The search
// itself runs in SearchRunner; this class reads the boxes and shows what comes back.
#pragma once

#include "finder/FinderSettings.h"
#include "finder/search/FinderSearch.h"

#include <QMainWindow>

#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

namespace hoop {

class CriteriaPanel;
class DesktopOpener;
class DetailsPanel;
class SearchRunner;

class FinderWindow : public QMainWindow
{
    Q_OBJECT
public:
    // `configPath` is where the folder and window geometry are remembered ("" for nowhere).
    explicit FinderWindow(
        FinderSettings settings, std::string configPath = {}, QWidget* parent = nullptr);
    ~FinderWindow() override;

    // The viewer program that opens DST hits (a double click or Enter on the result list);
    // other files, and DST files when there is no viewer, go to the desktop's program for them.
    void setViewerProgram(const std::string& viewer) { viewer_ = viewer; }

    // The path of a result row (bytes, as the file system names the file); the row's text is
    // that path as people read it (parts that are not UTF-8 decoded with the code page).
    static std::string resultPath(const QListWidgetItem* item);
    // The folder the search starts from, as bytes: the remembered folder while the box still
    // shows it, else what the box holds.
    std::string folderPath() const;

    // Parts a test drives or looks at.
    QLineEdit* folderEdit() const { return folder_; }
    CriteriaPanel* criteria() const { return criteria_; }
    DetailsPanel* details() const { return details_; }
    QListWidget* results() const { return results_; }
    QLabel* statusLabel() const { return status_; }
    QProgressBar* progressBar() const { return progress_; }
    bool issearch() const { return issearch_; }

public slots:
    void startSearch();
    void stopSearch();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeFolderGroup();
    void chooseFolder();
    void showAbout();
    void showDetails(QListWidgetItem* item);
    void openFile(QListWidgetItem* item);
    void openLink(const QString& address);
    void onFilteringProgress(int percent);
    void finishSearch(const SearchOutcome& outcome);
    void placeProgressBar();

    FinderSettings settings_;
    std::string configPath_;
    QLineEdit* folder_;
    CriteriaPanel* criteria_;
    DetailsPanel* details_;
    QListWidget* results_;
    QLabel* status_;
    QProgressBar* progress_;
    SearchRunner* runner_;
    DesktopOpener* opener_;
    std::string viewer_;
    // The folder remembered from the last session (bytes) and how the box showed it.
    std::string rememberedFolder_;
    QString shownFolder_;
    bool issearch_ = false; // a search is running
};

} // namespace hoop
