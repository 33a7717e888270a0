/*
 * Builds the print window and keeps its preview in step with its controls. load() reads a design,
 * sets the controls from it and from the configuration file, and draws; later changes reach
 * redraw(), which collects the controls through content() and passes the result to
 * drawPreviewPage. The same content() feeds printing and saving of options, so the controls are
 * the one place where the options live. Hiding the window drops the design, so load() must run
 * before it is shown again.
 */
#include "print/window/PrintWindow.h"

#include "formats/DesignFile.h"
#include "model/PathText.h"
#include "print/CompanyLogo.h"
#include "print/DesignInfoText.h"
#include "print/PageSettings.h"
#include "print/PrintPage.h"
#include "print/window/CompanyDialog.h"
#include "print/window/PagePreview.h"
#include "settings/ConfigReader.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace hoop {

namespace {

// The window's caption; the design's path follows it in brackets.
const char* const kCaption = QT_TRANSLATE_NOOP("hoop::PrintWindow", "Hoopscope v3.0--打印系统");

} // namespace

// The controls must exist before connectControls() uses their pointers, and nothing is drawn until
// load() is called.
PrintWindow::PrintWindow(AppPaths paths, std::string codePage, QWidget* parent)
    : QDialog(parent)
    , paths_(std::move(paths))
    , codePage_(std::move(codePage))
{
    setWindowTitle(tr(kCaption));
    setSizeGripEnabled(true);
    buildControls();
    connectControls();
    const QRect screen
        = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1280, 900);
    // Leaves 40 pixels of the screen free in each direction: on the fallback of 1280 x 900 the
    // window becomes 960 x 860.
    resize(qMin(960, screen.width() - 40), qMin(980, screen.height() - 40));
}

PrintWindow::~PrintWindow() = default;

// Widgets are made without a parent here; they get one when their layout is installed on the
// window or a panel, and from then on Qt deletes them with it.
void PrintWindow::buildControls()
{
    preview_ = new PagePreview;
    // Grey around the page; centred when there is room, otherwise scrolled with a margin of 30.
    auto* holder = new QWidget;
    // A plain child widget does not fill its own background, so without this the grey palette
    // would not show.
    holder->setAutoFillBackground(true);
    QPalette grey = holder->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    holder->setPalette(grey);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(30, 30, 30, 30);
    holderLayout->addWidget(preview_, 0, Qt::AlignCenter);
    scroll_ = new QScrollArea;
    scroll_->setWidget(holder);
    // Lets the holder grow with the viewport, which gives the layout the spare room in which to
    // centre the page.
    scroll_->setWidgetResizable(true);
    scroll_->setPalette(grey);
    scroll_->setBackgroundRole(QPalette::Window);

    auto* side = new QVBoxLayout;
    side->addWidget(buildOptionsPanel());
    side->addWidget(buildTextPanel(), 1);

    auto* top = new QHBoxLayout;
    top->addWidget(scroll_, 1);
    top->addLayout(side);

    printButton_ = new QPushButton(tr("打印"));
    saveButton_ = new QPushButton(tr("保存"));
    closeButton_ = new QPushButton(tr("关闭"));
    printButton_->setShortcut(QKeySequence::Print);
    saveButton_->setShortcut(QKeySequence::Save);
    // Push buttons in a QDialog are auto-default, so Enter could press one of them, even print.
    // Turned off here and for the buttons of both panels.
    printButton_->setAutoDefault(false);
    saveButton_->setAutoDefault(false);
    closeButton_->setAutoDefault(false);
    problem_ = new QLabel;
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));
    problem_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(problem_, 1);
    bottom->addWidget(printButton_);
    bottom->addWidget(saveButton_);
    bottom->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
}

QWidget* PrintWindow::buildOptionsPanel()
{
    auto* group = new QGroupBox(tr("花样选项"));
    auto* v = new QVBoxLayout(group);
    companyInfo_ = new QCheckBox(tr("显示公司信息"));
    designInfo_ = new QCheckBox(tr("显示花样信息"));
    showColours_ = new QCheckBox(tr("显示颜色"));
    border_ = new QCheckBox(tr("显示外框"));
    shading_ = new QCheckBox(tr("仿真效果(不能打印)"));
    beginEnd_ = new QCheckBox(tr("起针结束点"));
    points_ = new QCheckBox(tr("针迹点"));
    machineCodes_ = new QCheckBox(tr("机器码"));
    // These two cannot be clicked, but they still carry their stored values: setOptions() fills
    // them and content() reads them back, so saving the options does not lose them.
    points_->setEnabled(false);
    machineCodes_->setEnabled(false);
    for (QCheckBox* box : {companyInfo_, designInfo_, showColours_, border_, shading_, beginEnd_,
             points_, machineCodes_}) {
        v->addWidget(box);
    }
    // Gives the boxes the defaults of PageOptions, so content() is meaningful even before the
    // first load().
    setOptions(PageOptions());

    companyButton_ = new QPushButton(tr("设置"));
    stitchButton_ = new QPushButton(tr("改针数"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(companyButton_);
    buttons->addWidget(stitchButton_);
    v->addLayout(buttons);

    scaleLabel_ = new QLabel(tr("比例："));
    v->addWidget(scaleLabel_);
    realSize_ = new QRadioButton(tr("实际尺寸"));
    fitPaper_ = new QRadioButton(tr("适合纸张"));
    chosenRegion_ = new QRadioButton(tr("指定区域"));
    realSize_->setChecked(true);
    v->addWidget(realSize_);
    v->addWidget(fitPaper_);
    v->addWidget(chosenRegion_);
    selectRegion_ = new QPushButton(tr("选择区域"));
    // Enabled only while the region mode is chosen; see sizingChosen().
    selectRegion_->setEnabled(false);
    v->addWidget(selectRegion_);
    saveSettingsButton_ = new QPushButton(tr("保存设置"));
    v->addWidget(saveSettingsButton_);
    for (QPushButton* b : {companyButton_, stitchButton_, selectRegion_, saveSettingsButton_}) {
        b->setAutoDefault(false);
    }
    return group;
}

// Typing here does not redraw the page. The text appears at the next redraw, whether from the
// update button or from another control.
QWidget* PrintWindow::buildTextPanel()
{
    auto* group = new QGroupBox(tr("文本描述"));
    auto* v = new QVBoxLayout(group);
    text_ = new QPlainTextEdit;
    // Tab moves on to the next control instead of putting a tab character into the text.
    text_->setTabChangesFocus(true);
    v->addWidget(text_, 1);
    updateButton_ = new QPushButton(tr("更新"));
    placeText_ = new QPushButton(tr("选择位置"));
    updateButton_->setAutoDefault(false);
    placeText_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(updateButton_);
    buttons->addWidget(placeText_);
    v->addLayout(buttons);
    return group;
}

void PrintWindow::connectControls()
{
    // points_ and machineCodes_ are left out, as they are disabled and cannot be toggled by the
    // user.
    for (QCheckBox* box : {companyInfo_, designInfo_, showColours_, border_, shading_, beginEnd_}) {
        connect(box, &QCheckBox::toggled, this, &PrintWindow::redraw);
    }
    for (QRadioButton* r : {realSize_, fitPaper_, chosenRegion_}) {
        // Choosing one radio button unchecks another, and both emit toggled. Acting only on the
        // checked one gives one redraw for each choice instead of two.
        connect(r, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                sizingChosen();
            }
        });
    }
    connect(updateButton_, &QPushButton::clicked, this, &PrintWindow::redraw);
    connect(selectRegion_, &QPushButton::clicked, preview_, &PagePreview::startRegionSelection);
    connect(placeText_, &QPushButton::clicked, preview_, &PagePreview::startTextPlacement);
    connect(preview_, &PagePreview::regionChosen, this, &PrintWindow::setRegion);
    connect(preview_, &PagePreview::textPlaced, this, &PrintWindow::setTextPos);
    connect(stitchButton_, &QPushButton::clicked, this, &PrintWindow::askStitchCount);
    connect(companyButton_, &QPushButton::clicked, this, &PrintWindow::showCompanyDialog);
    connect(saveSettingsButton_, &QPushButton::clicked, this, &PrintWindow::saveSettingsAndSay);
    connect(printButton_, &QPushButton::clicked, this, &PrintWindow::askAndPrint);
    connect(saveButton_, &QPushButton::clicked, this, &PrintWindow::askAndSave);
    // Closing goes through reject(), which hides the dialog; hideEvent() then releases the design.
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// Picking the region mode leaves the page as drawn, but content() sees the new mode at once:
// toggling an option before any drag already draws with the region_ held so far.
void PrintWindow::sizingChosen()
{
    // Choosing the region mode only offers the drag; the page changes once a region is drawn.
    selectRegion_->setEnabled(chosenRegion_->isChecked());
    if (!chosenRegion_->isChecked()) {
        redraw();
    }
}

// Sets the check boxes only; the sizing and region in `options` are not applied here.
void PrintWindow::setOptions(const PageOptions& options)
{
    const std::pair<QCheckBox*, bool> boxes[] = {{companyInfo_, options.companyInfo},
        {designInfo_, options.designInfo}, {showColours_, options.colours},
        {border_, options.border}, {shading_, options.shading}, {beginEnd_, options.beginEnd},
        {points_, options.points}, {machineCodes_, options.machineCodes}};
    for (const auto& [box, checked] : boxes) {
        // Without the blocker each changed box would trigger a redraw of its own with half of the
        // options set. The caller therefore has to redraw afterwards.
        const QSignalBlocker quiet(box);
        box->setChecked(checked);
    }
}

// Turns the name into the bytes the file system uses; the other overload does the work.
bool PrintWindow::load(const QString& designFile, std::vector<std::uint32_t> colours)
{
    return load(QFile::encodeName(designFile).toStdString(), std::move(colours));
}

// Everything of the previous design is cleared before the new file is read, so a failed load
// leaves no old page, scale or message behind. The typed text and region_ are not touched and
// carry over.
bool PrintWindow::load(const std::string& designFile, std::vector<std::uint32_t> colours)
{
    setWindowTitle(tr(kCaption));
    // The decoded name is for display and for deriving names; the file itself is opened with the
    // original bytes.
    designFile_ = QString::fromStdString(pathText(designFile, codePage_));
    colours_ = std::move(colours);
    design_.reset();
    preview_->setPage({});
    loadProblem_.clear();
    logoProblem_.clear();
    showProblems();
    scaleLabel_->setText(tr("比例："));
    stitches_ = 0;
    textPos_ = page::kTextStart;

    // Stands for the case of an empty name, where no file is read; the message for it is chosen
    // below.
    Status status = Status::error(Status::Code::NotFound, {});
    if (!designFile.empty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        DesignFile file = readDesignFile(designFile, codePage_);
        QApplication::restoreOverrideCursor();
        status = file.status;
        design_ = std::move(file.design);
    }
    // Success is judged by whether a design came back, not by the status, which only supplies the
    // wording of a failure.
    const bool loaded = design_ != nullptr;
    printButton_->setVisible(loaded);
    for (QWidget* w : {static_cast<QWidget*>(saveButton_), static_cast<QWidget*>(stitchButton_)}) {
        w->setEnabled(loaded);
    }
    if (!loaded) {
        // Three outcomes are told apart: no file name at all, a file that is not of the expected
        // kind (Ignored), and a read failure with its own message.
        showProblem(designFile.empty()
                ? tr("The current design has no DST file: there is no sheet to print.")
                : tr("%1 cannot be read: %2")
                      .arg(QDir::toNativeSeparators(designFile_),
                          status.code == Status::Code::Ignored
                              ? tr("not a DST file")
                              : QString::fromStdString(status.message)));
        return false;
    }
    setWindowTitle(
        tr(kCaption) + QLatin1Char('[') + QDir::toNativeSeparators(designFile_) + QLatin1Char(']'));
    stitches_ = design_->stitchs();
    {
        QRadioButton* start
            = initialSizing(*design_) == PageSizing::FitPaper ? fitPaper_ : realSize_;
        // Checking one button unchecks another, so all three are silenced; otherwise
        // sizingChosen() would redraw before the options are read. The blockers end with this
        // scope, so later clicks work as usual.
        const QSignalBlocker quiet1(realSize_);
        const QSignalBlocker quiet2(fitPaper_);
        const QSignalBlocker quiet3(chosenRegion_);
        start->setChecked(true);
        // Done by hand because sizingChosen() does not run while the signals are blocked, and the
        // starting mode is never the region.
        selectRegion_->setEnabled(false);
    }
    const ConfigReader config(paths_.configFile());
    // Starts from what the controls show, so any option that readPageOptions leaves alone keeps
    // its present value.
    PageOptions options = content().options;
    const QString problem = readPageOptions(config, options);
    setOptions(options);
    // A file that could not be loaded is reported ahead of a problem with its values. Neither
    // stops the load: the sheet is still drawn.
    if (!config.loadError().isEmpty()) {
        showProblem(config.loadError());
    } else if (!problem.isEmpty()) {
        showProblem(problem);
    }
    redraw();
    return true;
}

// A fresh snapshot at every call; nothing is cached, so callers get what the controls show at that
// moment.
PageContent PrintWindow::content() const
{
    PageContent c;
    PageOptions& o = c.options;
    o.companyInfo = companyInfo_->isChecked();
    o.designInfo = designInfo_->isChecked();
    o.colours = showColours_->isChecked();
    o.border = border_->isChecked();
    o.shading = shading_->isChecked();
    o.beginEnd = beginEnd_->isChecked();
    o.points = points_->isChecked();
    o.machineCodes = machineCodes_->isChecked();
    // The radio buttons exclude one another; real size is also the answer if none is checked.
    o.sizing = chosenRegion_->isChecked() ? PageSizing::Region
        : fitPaper_->isChecked()          ? PageSizing::FitPaper
                                          : PageSizing::RealSize;
    o.region = region_;
    if (o.companyInfo) {
        // The shop's details are read each time the page is drawn, as the dialog may change them.
        c.company
            = readCompanyInfo(ConfigReader(paths_.configFile()), paths_.userFile(kLogoFileName));
    }
    c.designName = QFileInfo(designFile_).completeBaseName();
    c.stitches = stitches_;
    c.colors = colours_;
    // Empty lines within the text are kept: "a", a blank line and "b" give three entries. An empty
    // box is skipped because splitting it would still give one empty line.
    if (!text_->toPlainText().isEmpty()) {
        c.text = text_->toPlainText().split(QLatin1Char('\n'));
    }
    c.textPos = textPos_;
    return c;
}

// Returns quietly without a design, since the option boxes stay usable after a failed load.
void PrintWindow::redraw()
{
    if (!design_) {
        return;
    }
    const PageContent c = content();
    preview_->setPage(drawPreviewPage(*design_, c));
    // Taken from the content just drawn, so an old logo message disappears once a redraw no longer
    // reports it.
    logoProblem_ = c.company.logoProblem;
    showProblems();
    // Read after drawing, because drawing rescales the design to the page. The hoop:: prefix is
    // needed: the member scaleText() hides the free function.
    scaleLabel_->setText(tr("比例：%1").arg(hoop::scaleText(design_->scale())));
}

QString PrintWindow::scaleText() const
{
    return scaleLabel_->text();
}

// Refers to the preview's own image, so what it shows changes at the next redraw, load or hide.
const QImage& PrintWindow::pageImage() const
{
    return preview_->page();
}

QString PrintWindow::problemText() const
{
    return problem_->text();
}

// Replaces the earlier load message but leaves the logo message, which redraw() manages
// separately.
void PrintWindow::showProblem(const QString& text)
{
    loadProblem_ = text;
    showProblems();
}

void PrintWindow::showProblems()
{
    QStringList lines;
    for (const QString& line : {loadProblem_, logoProblem_}) {
        if (!line.isEmpty()) {
            lines << line;
        }
    }
    problem_->setText(lines.join(QLatin1Char('\n')));
}

// The region is stored in any sizing mode, but it has an effect only while the region button is
// checked.
void PrintWindow::setRegion(const PageRect& region)
{
    if (region.width() <= 0 || region.height() <= 0) {
        return; // a region without area keeps the one before
    }
    region_ = region;
    redraw();
}

void PrintWindow::setTextPos(QPoint pos)
{
    textPos_ = pos;
    redraw();
}

// A spontaneous hide comes from the window system, for example when the window is minimised. The
// design must survive that, as the window returns without a new load().
void PrintWindow::hideEvent(QHideEvent* event)
{
    // The page and the design are made again at the next show.
    if (!event->spontaneous()) {
        preview_->setPage({});
        design_.reset();
    }
    QDialog::hideEvent(event);
}

} // namespace hoop
