// The fabric chooser: puts a fabric under the design in the main view, tinted in a thread-like
// colour, and applies every change at once (backgroundChanged) while its preview shows the
// tinted fabric. "保存设置" stores the fabric name and colour in config.ini. Create one per
// program and keep it: its selections last between showings, and each showing lists the
// fabrics again.
#pragma once

#include "settings/core/AppPaths.h"
#include "settings/ui/FabricImages.h"

#include <QDialog>
#include <QImage>
#include <QSet>

#include <cstdint>
#include <vector>

class QCheckBox;
class QListWidget;

namespace hoop {

class FabricColourList;
class FabricPreview;

class FabricChooser : public QDialog
{
    Q_OBJECT
public:
    explicit FabricChooser(AppPaths paths, QWidget* parent = nullptr);

    // Starts from a saved choice instead of the first fabric and colour: the fabric called
    // `fabricName` (once it is listed), `colour` (its row selected when the list has it) and
    // the show-fabric box. Applies nothing.
    void preselect(const QString& fabricName, std::uint32_t colour, bool shown);

    // Lists the fabrics again (every showing does). Files that do not decode are left out and
    // said once per run, in one message box.
    void loadFabrics();

    // The selections: the fabric's index in the list (-1 for none), the colour row (0 for the
    // first, -1 for a colour not in the list), the colour, the fabric's name (fname) and
    // whether the fabric is shown.
    int fabricIndex() const { return flist_; }
    int colourRow() const { return clist_; }
    std::uint32_t colour() const { return co_; }
    const QString& fabricName() const { return fname_; }
    bool fabricShown() const;
    // The untinted 128 x 128 fabric last applied (bit1).
    const QImage& fabricTile() const { return bit1_; }

    // Selects as the user does, then applies.
    void chooseColourRow(int row);
    void chooseFabric(int index);
    void setFabricShown(bool shown);

    // "保存设置": writes fabricname and fabriccolor; a failure is said in a message box.
    bool save();

signals:
    // Every change: whether the fabric is shown, the tint colour and the untinted fabric tile.
    void backgroundChanged(bool shown, std::uint32_t colour, const QImage& fabric);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void apply();
    void showSelections();
    void reportProblems(const QStringList& problems);

    AppPaths paths_;
    std::vector<Fabric> fabrics_;
    QSet<QString> reported_; // problems said already this run
    QString pendingName_; // a preselected fabric not matched to the list yet

    // flist, clist, co, fname and bit1 of the chooser.
    int flist_ = 0;
    int clist_ = 0;
    std::uint32_t co_;
    QString fname_;
    QImage bit1_;

    FabricColourList* colours_;
    QListWidget* fabricList_;
    FabricPreview* preview_;
    QCheckBox* show_;
};

} // namespace hoop
