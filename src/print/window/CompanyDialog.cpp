/*
 * Edits the shop's four texts and its logo, which are stored separately: the texts go to the
 * config file when saved, a chosen picture as soon as it is picked. Opening the dialog loads the
 * stored values again, so text edits that were not saved are replaced. The button handlers add
 * file choice and error messages around save and chooseLogo, which report through Status and show
 * nothing themselves on failure.
 */
#include "print/window/CompanyDialog.h"

#include "print/CompanyLogo.h"
#include "settings/ConfigReader.h"
#include "settings/ConfigWriter.h"
#include "text/Messages.h"

#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace hoop {

namespace {

// The file dialog's filter: every picture format this Qt can read.
QString pictureFilter()
{
    // Builds a string such as "Pictures (*.bmp *.png);;All files (*)"; Qt takes ";;" as the
    // separator between filters.
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    }
    return QCoreApplication::translate("hoop::CompanyDialog", "Pictures (%1)")
               .arg(patterns.join(QLatin1Char(' ')))
        + QStringLiteral(";;")
        + QCoreApplication::translate("hoop::CompanyDialog", "All files (*)");
}

} // namespace

// Only builds the widgets; the fields stay blank until load() runs on the first show.
CompanyDialog::CompanyDialog(AppPaths paths, QWidget* parent)
    : QDialog(parent)
    , paths_(std::move(paths))
{
    setWindowTitle(tr("设置公司信息"));
    name_ = new QLineEdit;
    website_ = new QLineEdit;
    email_ = new QLineEdit;
    tel_ = new QLineEdit;
    for (QLineEdit* e : {name_, website_, email_, tel_}) {
        e->setMinimumWidth(260);
    }
    logo_ = new QLabel;
    // The 4 extra pixels leave 2 on each side for the frame around a logo of full size.
    logo_->setFixedSize(kLogoSide + 4, kLogoSide + 4);
    logo_->setFrameShape(QFrame::StyledPanel);
    logo_->setFrameShadow(QFrame::Sunken);
    logo_->setAlignment(Qt::AlignCenter);
    auto* hint = new QLabel(tr("50x50像素，自己裁一下"));
    hint->setStyleSheet(QStringLiteral("color: red"));
    chooseLogo_ = new QPushButton(tr("..."));
    // Push buttons in a dialog are auto-default, and a focused one takes Enter from the default
    // button; this keeps Enter with save_.
    chooseLogo_->setAutoDefault(false);
    save_ = new QPushButton(tr("保存"));
    close_ = new QPushButton(tr("关闭"));
    save_->setDefault(true);

    auto* grid = new QGridLayout;
    // The captions are only marked for translation here; tr() looks them up in the loop.
    const std::pair<const char*, QLineEdit*> rows[] = {
        {QT_TR_NOOP("公司名称："), name_},
        {QT_TR_NOOP("网址："), website_},
        {QT_TR_NOOP("Email："), email_},
        {QT_TR_NOOP("联系电话："), tel_},
    };
    int row = 0;
    for (const auto& [caption, edit] : rows) {
        auto* label = new QLabel(tr(caption));
        label->setBuddy(edit);
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(edit, row, 1, 1, 2);
        ++row;
    }
    // After the loop `row` is 4, the first free row below the texts.
    grid->addWidget(new QLabel(tr("公司图标：")), row, 0, Qt::AlignRight | Qt::AlignTop);
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(logo_);
    logoRow->addWidget(chooseLogo_, 0, Qt::AlignBottom);
    logoRow->addWidget(hint, 1, Qt::AlignBottom);
    grid->addLayout(logoRow, row, 1, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(close_);
    // Installing the layout on the dialog makes the widgets in the nested layouts its children, so
    // the dialog deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(chooseLogo_, &QPushButton::clicked, this, &CompanyDialog::askLogo);
    connect(save_, &QPushButton::clicked, this, &CompanyDialog::saveAndSay);
    // Closing drops unsaved texts, but a logo already chosen stays stored.
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
}

void CompanyDialog::showEvent(QShowEvent* event)
{
    // Spontaneous shows come from the window system, for instance when a minimised window is
    // restored; loading then would overwrite what the user is typing.
    if (!event->spontaneous()) {
        load();
    }
    QDialog::showEvent(event);
}

void CompanyDialog::load()
{
    const ConfigReader config(paths_.configFile());
    name_->setText(config.text(config::kCompanyName));
    website_->setText(config.text(config::kCompanyWebsite));
    email_->setText(config.text(config::kCompanyEmail));
    tel_->setText(config.text(config::kCompanyTel));
    // Without a logo file the preview keeps what it showed.
    QImage logo;
    // A picture that cannot be read is passed over too, and its Status is dropped.
    if (const std::string file = paths_.userFile(kLogoFileName);
        !file.empty() && readPicture(file, logo)) {
        showLogo(logo);
    }
}

// Smaller pictures are enlarged as well: 100 x 40 becomes 50 x 20, and 10 x 10 becomes 50 x 50.
void CompanyDialog::showLogo(const QImage& logo)
{
    // Centred and proportional inside the 50 x 50 frame.
    logo_->setPixmap(QPixmap::fromImage(
        logo.scaled(kLogoSide, kLogoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Gives the scaled pixmap back, so its size can differ from that of the chosen picture.
QImage CompanyDialog::logo() const
{
    return logo_->pixmap().toImage();
}

Status CompanyDialog::save()
{
    // The folder has to exist before the config file is written; the general message serves only
    // when paths_ names no problem.
    if (!paths_.ensureUserDir()) {
        return Status::error(Status::Code::WriteFailed,
            paths_.problem().empty() ? msg("the settings folder cannot be made")
                                     : paths_.problem());
    }
    ConfigWriter writer(paths_.configFile());
    writer.setText(config::kCompanyName, name_->text());
    writer.setText(config::kCompanyWebsite, website_->text());
    writer.setText(config::kCompanyEmail, email_->text());
    writer.setText(config::kCompanyTel, tel_->text());
    // The setText calls above only prepare the values; a failure to write them is reported from
    // here.
    return writer.save();
}

void CompanyDialog::saveAndSay()
{
    if (const Status s = save(); !s) {
        QMessageBox::critical(this, windowTitle(),
            tr("The company information could not be saved: %1")
                .arg(QString::fromStdString(s.message)));
    }
}

// Reads, then stores, then shows. The label changes last, so a failure at either earlier step
// leaves both the old preview and the matching Status for the caller.
Status CompanyDialog::chooseLogo(const QString& file)
{
    QImage picture;
    // readPicture takes a std::string path, so the name is first turned into the bytes the file
    // system uses.
    if (Status s = readPicture(QFile::encodeName(file).toStdString(), picture); !s) {
        return s;
    }
    if (!paths_.ensureUserDir()) {
        return Status::error(Status::Code::WriteFailed,
            paths_.problem().empty() ? msg("the settings folder cannot be made")
                                     : paths_.problem());
    }
    if (Status s = saveLogo(picture, paths_.userFile(kLogoFileName)); !s) {
        return s;
    }
    showLogo(picture);
    return Status::ok();
}

void CompanyDialog::askLogo()
{
    const QString file
        = QFileDialog::getOpenFileName(this, tr("公司图标："), QString(), pictureFilter());
    // An empty name means the user cancelled, which is no error.
    if (file.isEmpty()) {
        return;
    }
    if (const Status s = chooseLogo(file); !s) {
        QMessageBox::warning(this, windowTitle(),
            tr("The logo was not changed: %1").arg(QString::fromStdString(s.message)));
    }
}

} // namespace hoop
