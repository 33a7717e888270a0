// The print window ("打印系统"): the design sheet of the current design previewed, printed or
// saved as a bitmap, with the sheet's options beside it. The main window makes one, then for
// each print command calls load() with the design file and the view's thread colours, and
// shows it modally. The window reads the design again into a model of its own (it rescales
// it for the page).
#pragma once

#include "model/Status.h"
#include "model/Tembs.h"
#include "print/PageContent.h"
#include "settings/core/AppPaths.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace hoop {

class CompanyDialog;
class PagePreview;

class PrintWindow : public QDialog
{
    Q_OBJECT
public:
    PrintWindow(AppPaths paths, std::string codePage, QWidget* parent = nullptr);
    ~PrintWindow() override;

    // Prepares the window for the design file at `designFile` ("" when the current design has
    // no file): reads it, sets the stitch count, the sizing it starts with, the text position
    // and the options of config.ini, and draws the page. Without a readable design no page is
    // drawn, "打印" is hidden and the window says why. Returns whether the design was read.
    // `designFile` is bytes, as the file system names the file; a name that is not UTF-8 is
    // shown decoded with the code page.
    bool load(const std::string& designFile, std::vector<std::uint32_t> colours);
    bool load(const QString& designFile, std::vector<std::uint32_t> colours);

    // The page as the preview shows it (595 x 840), null while no design is loaded.
    const QImage& pageImage() const;
    // The sheet's content as the controls give it.
    PageContent content() const;
    bool hasDesign() const { return design_ != nullptr; }
    const Tembs* design() const { return design_.get(); }
    // What the window says about the design or the settings; "" when all is well.
    QString problemText() const;

    // The actions of the buttons, without their dialogs where a caller brings the answer.
    void redraw(); // "更新" and every option
    Status printTo(QPrinter& printer); // "打印" after the print dialog
    Status saveBitmap(const QString& file); // "保存" after the file dialog (".bmp" added)
    Status saveSettings(); // "保存设置"
    // "改针数" with the typed text: false (and the message shown) when it is not a number
    // that fits; empty text changes nothing.
    bool changeStitchCount(const QString& text);
    void setRegion(const PageRect& region);
    void setTextPos(QPoint pos);

    // "比例：" with the scale the page is drawn at (1.00 is the design's true size on paper).
    QString scaleText() const;
    PagePreview* preview() const { return preview_; }
    QScrollArea* scrollArea() const { return scroll_; }
    CompanyDialog* companyDialog();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void buildControls();
    QWidget* buildOptionsPanel();
    QWidget* buildTextPanel();
    void connectControls();
    void setOptions(const PageOptions& options);
    void showProblem(const QString& text);
    void showProblems();
    void sizingChosen();

    // Button handlers with their dialogs (PrintActions.cpp).
    void askAndPrint();
    void askAndSave();
    void saveSettingsAndSay();
    void askStitchCount();
    void showCompanyDialog();
    void error(const QString& text);

    AppPaths paths_;
    std::string codePage_;
    std::unique_ptr<Tembs> design_;
    QString designFile_; // as shown
    std::vector<std::uint32_t> colours_;
    int stitches_ = 0; // falsestitches: the stitch count printed
    PageRect region_ = page::kDesignArea;
    QPoint textPos_ = page::kTextStart;

    PagePreview* preview_;
    QScrollArea* scroll_;
    QCheckBox* companyInfo_; // CheckBox7 "显示公司信息"
    QCheckBox* designInfo_; // CheckBox8 "显示花样信息"
    QCheckBox* showColours_; // CheckBox9 "显示颜色"
    QCheckBox* border_; // CheckBox6 "显示外框"
    QCheckBox* shading_; // CheckBox1 "仿真效果(不能打印)"
    QCheckBox* beginEnd_; // CheckBox3 "起针结束点"
    QCheckBox* points_; // CheckBox4 "针迹点", stored only
    QCheckBox* machineCodes_; // CheckBox5 "机器码", stored only
    QLabel* scaleLabel_; // "比例：" with the scale the sheet prints at
    QRadioButton* realSize_; // RadioButton1 "实际尺寸"
    QRadioButton* fitPaper_; // RadioButton2 "适合纸张"
    QRadioButton* chosenRegion_; // RadioButton3 "指定区域"
    QPushButton* selectRegion_; // Button9 "选择区域"
    QPushButton* companyButton_; // Button7 "设置"
    QPushButton* stitchButton_; // Button12 "改针数"
    QPushButton* saveSettingsButton_; // Button8 "保存设置"
    QPlainTextEdit* text_; // Memo1
    QPushButton* updateButton_; // Button10 "更新"
    QPushButton* placeText_; // Button11 "选择位置"
    QPushButton* printButton_; // Button2 "打印"
    QPushButton* saveButton_; // Button13 "保存"
    QPushButton* closeButton_; // Button3 "关闭"
    QLabel* problem_; // loadProblem_ and logoProblem_, one a line
    QString loadProblem_; // what went wrong reading the design or the options
    QString logoProblem_; // why the company logo is left out of the page drawn last
    CompanyDialog* company_ = nullptr;
};

} // namespace hoop
