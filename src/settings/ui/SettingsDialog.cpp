/*
 * Lets the user edit the program's settings as one DialogSettings value. On showing, load() lists
 * the fabrics, lays the config.ini values over what the controls hold and puts the result back
 * through setValues(); save() collects the controls with values(), checks them and writes them.
 * The fabric listing in fabrics_ is shared by the two, so load() must run before save() can check
 * a fabric name against it. The editor path is looked up with findEditor() both when it is browsed
 * for and when it is tested, and messages go through say().
 */
#include "settings/ui/SettingsDialog.h"

#include "settings/EditorProgram.h"
#include "settings/ui/ColourSwatch.h"
#include "settings/ui/ShellButtons.h"
#include "text/Language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace hoop {

// The members are initialised in declaration order, so paths_ is filled before shell_ asks it for
// the program folder; the parameter itself has been moved from by then. The controls are created
// here because the build functions only arrange them and expect them to exist.
SettingsDialog::SettingsDialog(AppPaths paths, QWidget* parent)
    : QDialog(parent)
    , paths_(std::move(paths))
    , shell_(new ShellButtons(desktop::placesFromEnvironment(paths_.programDir()), this))
    , editor_(new QLineEdit(this))
    , isFabric_(new QCheckBox(tr("开启布底"), this))
    , backColor_(new ColourSwatch(0xEEEEEE, this))
    , fabricColor_(new ColourSwatch(0xFFFFFF, this))
    , fabricName_(new QComboBox(this))
    , size1_(new QLineEdit(QStringLiteral("5"), this))
    , size2_(new QLineEdit(QStringLiteral("1.5"), this))
    , sequinColor_(new ColourSwatch(0xB4B4B4, this))
    , language_(new QComboBox(this))
{
    setWindowTitle(tr("设置"));
    editor_->setObjectName(QStringLiteral("editorPath"));
    fabricName_->setObjectName(QStringLiteral("fabricName"));
    size1_->setObjectName(QStringLiteral("size1"));
    size2_->setObjectName(QStringLiteral("size2"));
    backColor_->setObjectName(QStringLiteral("backcolor"));
    fabricColor_->setObjectName(QStringLiteral("fabriccolor"));
    sequinColor_->setObjectName(QStringLiteral("sequincolor"));
    language_->setObjectName(QStringLiteral("language"));

    auto* buttons = new QDialogButtonBox(this);
    // An apply button does not close the dialog by itself, so the user can go on editing after a
    // save or correct a refused value.
    QPushButton* save = buttons->addButton(tr("保存"), QDialogButtonBox::ApplyRole);
    QPushButton* close = buttons->addButton(tr("关闭"), QDialogButtonBox::RejectRole);
    save->setObjectName(QStringLiteral("save"));
    close->setObjectName(QStringLiteral("close"));
    connect(save, &QPushButton::clicked, this, &SettingsDialog::save);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(buildGeneral());
    column->addWidget(buildBackground());
    column->addWidget(buildSequins());
    column->addWidget(buttons);
    // A fixed-size dialog, as large as its contents ask.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* SettingsDialog::buildGeneral()
{
    auto* group = new QGroupBox(tr("常规"), this);
    auto* browse = new QToolButton(group);
    browse->setText(QStringLiteral("..."));
    browse->setObjectName(QStringLiteral("browseEditor"));
    browse->setToolTip(tr("Choose the editing program"));
    auto* test = new QPushButton(tr("测试"), group);
    test->setObjectName(QStringLiteral("testEditor"));
    connect(browse, &QToolButton::clicked, this, &SettingsDialog::browseEditor);
    connect(test, &QPushButton::clicked, this, &SettingsDialog::testEditor);
    editor_->setMinimumWidth(260);
    editor_->setPlaceholderText(tr("a program, or its name on the search path"));

    auto* label = new QLabel(tr("版带编辑软件："), group);
    label->setBuddy(editor_);
    auto* editorRow = new QHBoxLayout;
    editorRow->addWidget(label);
    editorRow->addWidget(editor_, 1);
    editorRow->addWidget(browse);
    editorRow->addWidget(test);

    // Each language is named in itself, so a user who cannot read the current one finds theirs.
    language_->addItem(tr("Follow the system"), QString::fromLatin1(kLanguageFollowLocale));
    // The order of the items matters: setValues() selects them by index, 0 for the system, 1 for
    // Chinese and 2 for English, while values() reads the code kept as item data.
    language_->addItem(QStringLiteral("中文"), QString::fromLatin1(kLanguageChinese));
    language_->addItem(QStringLiteral("English"), QString::fromLatin1(kLanguageEnglish));
    auto* languageLabel = new QLabel(tr("Language:"), group);
    languageLabel->setBuddy(language_);
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(language_);
    languageRow->addWidget(new QLabel(tr("(takes effect at the next start)"), group));
    languageRow->addStretch(1);

    auto* column = new QVBoxLayout(group);
    column->addWidget(shell_);
    column->addLayout(editorRow);
    column->addLayout(languageRow);
    return group;
}

QWidget* SettingsDialog::buildBackground()
{
    auto* group = new QGroupBox(tr("背景"), this);
    // Being editable, the box can show a saved name that is no longer among the listed fabrics.
    // NoInsert keeps a typed name from joining the list when Enter is pressed.
    fabricName_->setEditable(true);
    fabricName_->setInsertPolicy(QComboBox::NoInsert);
    fabricName_->setMinimumContentsLength(16);
    auto* form = new QFormLayout(group);
    form->addRow(isFabric_);
    form->addRow(tr("背景颜色："), backColor_);
    form->addRow(tr("布底颜色："), fabricColor_);
    form->addRow(tr("布底名："), fabricName_);
    return group;
}

QWidget* SettingsDialog::buildSequins()
{
    auto* group = new QGroupBox(tr("珠片"), this);
    // Wraps a size field and its hint in a row. The layout is returned without a parent, and
    // addRow() takes it over.
    const auto sizeRow = [group](QLineEdit* edit, const QString& hint) {
        auto* row = new QHBoxLayout;
        edit->setMaximumWidth(80);
        row->addWidget(edit);
        row->addWidget(new QLabel(hint, group));
        row->addStretch(1);
        return row;
    };
    auto* form = new QFormLayout(group);
    form->addRow(tr("亮片外径："), sizeRow(size1_, tr("(默认5mm)")));
    form->addRow(tr("亮片内径："), sizeRow(size2_, tr("(默认1.5mm)")));
    form->addRow(tr("亮片颜色："), sequinColor_);
    return group;
}

QString SettingsDialog::editorPath() const
{
    return editor_->text();
}

void SettingsDialog::setEditorPath(const QString& path)
{
    editor_->setText(path);
}

// The sizes are passed on as typed, not as numbers; save() has them checked before anything is
// written.
DialogSettings SettingsDialog::values() const
{
    DialogSettings v;
    v.editor = editor_->text();
    v.isfabric = isFabric_->isChecked();
    v.fabricname = fabricName_->currentText();
    v.fabriccolor = fabricColor_->colour();
    v.backcolor = backColor_->colour();
    v.size1 = size1_->text();
    v.size2 = size2_->text();
    v.sequincolor = sequinColor_->colour();
    v.language = language_->currentData().toString();
    return v;
}

void SettingsDialog::setValues(const DialogSettings& v)
{
    editor_->setText(v.editor);
    isFabric_->setChecked(v.isfabric);
    fabricName_->setCurrentText(v.fabricname);
    fabricColor_->setColour(v.fabriccolor);
    backColor_->setColour(v.backcolor);
    size1_->setText(v.size1);
    size2_->setText(v.size2);
    sequinColor_->setColour(v.sequincolor);
    // A value of another form ("zh_TW", "EN") shows as the language it chooses.
    const Language chosen = languageForSetting(v.language.toStdString(), localeLanguage());
    // Resolving the value with each language as the second argument shows what decided. If the
    // answers differ, the argument did and the value names no language, so "Follow the system" is
    // selected; if they agree, the value chose the language itself.
    const bool follows = v.language.isEmpty()
        || languageForSetting(v.language.toStdString(), Language::Chinese)
            != languageForSetting(v.language.toStdString(), Language::English);
    language_->setCurrentIndex(follows ? 0 : (chosen == Language::Chinese ? 1 : 2));
}

void SettingsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored.
    // Loading then would throw away edits the user has not saved.
    if (!event->spontaneous()) {
        load();
    }
}

void SettingsDialog::load()
{
    const FabricListing listing = listFabricFiles(paths_.dataDirs());
    // Kept for save(), which checks the fabric name against this listing. A fabric file added
    // later is not known until load() runs again.
    fabrics_ = listing.files;
    fabricName_->clear();
    for (const FabricFile& f : fabrics_) {
        fabricName_->addItem(QFile::decodeName(QByteArray::fromStdString(f.name)));
    }
    // Gives the name a starting value, which values() picks up below and which stands if the
    // configuration sets no other.
    if (!fabrics_.empty()) {
        fabricName_->setCurrentIndex(0);
    }

    const DialogConfig config = readDialogConfig(paths_.configFile(), fabrics_);
    // Starting from the controls' present state means that whatever applyTo() does not set keeps
    // the value shown.
    DialogSettings v = values();
    config.applyTo(v);
    setValues(v);
    // The errors are copied into the callback because `config` is gone when it runs. With the
    // dialog as its context, the callback is dropped if the dialog is destroyed first.
    if (!config.errors.isEmpty()) {
        // After the dialog is up, so the message stands in front of it.
        QTimer::singleShot(0, this, [this, errors = config.errors] {
            say(QMessageBox::Critical, errors.join(QLatin1Char('\n')));
        });
    }
}

bool SettingsDialog::save()
{
    const DialogSettings v = values();
    // All values are checked before the folder or the file is touched, and all problems are told
    // together, so one bad value keeps the others from being written too.
    if (const QStringList problems = checkDialogSettings(v, fabrics_, QLocale());
        !problems.isEmpty()) {
        say(QMessageBox::Warning,
            tr("Nothing was saved.") + QLatin1Char('\n') + problems.join(QLatin1Char('\n')));
        return false;
    }
    // The folder has to be there before config.ini can be written into it.
    if (!paths_.ensureUserDir()) {
        say(QMessageBox::Critical,
            tr("Nothing was saved: there is no folder for config.ini. %1")
                .arg(QString::fromStdString(paths_.problem())));
        return false;
    }
    if (const Status s = saveDialogSettings(paths_.configFile(), v); !s) {
        say(QMessageBox::Critical, QString::fromStdString(s.message));
        return false;
    }
    return true;
}

void SettingsDialog::browseEditor()
{
    // The file dialog opens in the folder of the editor now entered, which may be a bare name that
    // findEditor() resolves, or in the home folder when none is found.
    const EditorProgram current = findEditor(editor_->text());
    const QString start
        = current.found() ? QFileInfo(current.path).absolutePath() : QDir::homePath();
    const QString file
        = QFileDialog::getOpenFileName(this, tr("版带编辑软件"), start, tr("All files (*)"));
    // An empty name means the user cancelled, so the present path stays.
    if (file.isEmpty()) {
        return;
    }
    // The chosen file must pass the same test as the test button makes; otherwise the box keeps
    // its old path.
    if (const EditorProgram editor = findEditor(file); !editor.found()) {
        say(QMessageBox::Warning, editor.problem);
        return;
    }
    // Only the box changes here; config.ini gets the path when save() runs.
    editor_->setText(file);
}

// Tests the text as it stands in the box, saved or not, and changes nothing.
void SettingsDialog::testEditor()
{
    const EditorProgram editor = findEditor(editor_->text());
    if (editor.found()) {
        say(QMessageBox::Information, tr("路径正确"));
    } else {
        say(QMessageBox::Warning, editor.problem);
    }
}

// exec() returns only when the message is closed, so a caller such as save() goes on after the
// user has seen it.
void SettingsDialog::say(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

} // namespace hoop
