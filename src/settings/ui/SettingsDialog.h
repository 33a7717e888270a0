// The settings dialog ("设置"): the desktop-integration buttons and the editor path (group
// "常规"), the background and fabric (group "背景") and the sequins (group "珠片"), saved to
// config.ini with "保存". Create one per program and keep it; show it modally. Every showing
// reads config.ini again, so unsaved edits last until the next showing.
//
// The editor path box is the program's live holder of the editor path: the main window puts the
// saved path into it when it applies config.ini, and the edit-design command reads editorPath(),
// so a path typed here is used at once, saved or not.
#pragma once

#include "settings/DialogSettings.h"
#include "settings/core/AppPaths.h"

#include <QDialog>
#include <QMessageBox>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace hoop {

class ColourSwatch;
class ShellButtons;

class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SettingsDialog(AppPaths paths, QWidget* parent = nullptr);

    QString editorPath() const;
    void setEditorPath(const QString& path);

    // The controls' values as they stand.
    DialogSettings values() const;
    void setValues(const DialogSettings& values);

    // What the showing does: the fabric names, then every value config.ini holds. Problems
    // with the values (each naming its key) are shown in one message box.
    void load();
    // "保存": checks the values and writes them; a refusal or a failed write is said in a
    // message box and leaves the file as it was. True when written.
    bool save();

    ShellButtons* shellButtons() const { return shell_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildGeneral();
    QWidget* buildBackground();
    QWidget* buildSequins();
    void browseEditor();
    void testEditor();
    void say(QMessageBox::Icon icon, const QString& text);

    AppPaths paths_;
    std::vector<FabricFile> fabrics_;

    ShellButtons* shell_;
    QLineEdit* editor_;
    QCheckBox* isFabric_;
    ColourSwatch* backColor_;
    ColourSwatch* fabricColor_;
    QComboBox* fabricName_;
    QLineEdit* size1_;
    QLineEdit* size2_;
    ColourSwatch* sequinColor_;
    QComboBox* language_;
};

} // namespace hoop
