/*
 * Builds a dialog of text labels with a home-page link and a close button. The constructor creates
 * the labels and the layout once; fill() writes the texts, at the end of construction and again on
 * each show the program asks for. Following the link ends in openHomePage(), which hands the
 * stored address to the caller's callback and warns when that fails.
 */
#include "settings/ui/AboutWindow.h"

#include "version/Version.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSysInfo>
#include <QVBoxLayout>

namespace hoop {

namespace {

// Clang is tested first because it defines __GNUC__ as well and would otherwise be reported as
// GCC.
QString compilerText()
{
#if defined(__clang__)
    return QStringLiteral("Clang " __clang_version__);
#elif defined(__GNUC__)
    return QStringLiteral("GCC " __VERSION__);
#else
    return QStringLiteral("an unknown compiler");
#endif
}

// The parent owns the label. The constructor can pass `this` from its initialiser list because the
// QDialog base is complete by then.
QLabel* line(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

AboutWindow::AboutWindow(
    QString homePage, std::function<bool(const QString&)> openPage, QWidget* parent)
    : QDialog(parent)
    , homePage_(std::move(homePage))
    , openPage_(std::move(openPage))
    , paragraph_(line(this, "paragraph"))
    , version_(line(this, "version"))
    , date_(line(this, "date"))
    , build_(line(this, "build"))
    , author_(line(this, "author"))
    , credits_(line(this, "credits"))
    , contact_(line(this, "contact"))
    , link_(new QLabel(this))
{
    paragraph_->setWordWrap(true);
    // A wrapped text can be laid out at many widths; this minimum keeps the paragraph from
    // becoming a narrow, tall column.
    paragraph_->setMinimumWidth(420);
    build_->setWordWrap(true);
    credits_->setWordWrap(true);
    link_->setObjectName(QStringLiteral("homePageLink"));
    link_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The link goes through openHomePage, so a failure is said rather than lost.
    link_->setOpenExternalLinks(false);
    connect(link_, &QLabel::linkActivated, this, &AboutWindow::openHomePage);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(tr("关闭"), QDialogButtonBox::RejectRole);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(paragraph_);
    column->addSpacing(8);
    for (QLabel* l : {version_, date_, build_}) {
        column->addWidget(l);
    }
    column->addSpacing(8);
    for (QLabel* l : {author_, credits_, contact_, link_}) {
        column->addWidget(l);
    }
    column->addWidget(buttons);
    // The window follows the layout's size hint, so it adapts when fill() changes a text, and the
    // user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    fill();
}

QString AboutWindow::buildText()
{
    QString qt = QStringLiteral("Qt " QT_VERSION_STR);
    // QT_VERSION_STR is fixed when the program is compiled, while qVersion() asks the library
    // loaded now; a shared Qt can be replaced in between.
    if (QString::fromLatin1(qVersion()) != QLatin1String(QT_VERSION_STR)) {
        qt += tr(" (running on Qt %1)").arg(QString::fromLatin1(qVersion()));
    }
    // One arg() call with all four values replaces the markers in a single pass, so a '%' sequence
    // inside a value is not taken for a marker.
    return tr("编译环境：%1, %2, %3 (%4)")
        .arg(qt, compilerText(), QSysInfo::kernelType(), QSysInfo::buildCpuArchitecture());
}

void AboutWindow::fill()
{
    setWindowTitle(tr("About"));
    paragraph_->setText(
        tr("Hoopscope is written for embroidery shops and digitisers who want to look through "
           "their designs quickly: browse a folder, see a design as it will sew, give it real "
           "thread colours and price the work. Suggestions and bug reports are welcome on the "
           "home page. The program is free of charge; please pass it on only as it is, "
           "unaltered."));
    version_->setText(tr("当前版本：V%1;").arg(QLatin1String(kVersion)));
    date_->setText(tr("更新新日期：%1;").arg(QLatin1String(kReleaseDate)));
    build_->setText(buildText());
    author_->setText(tr("作者：the Hoopscope developers"));
    credits_->setText(tr("致谢：Qt, Mesa, libjpeg-turbo, zlib and libgsf; the sample design comes "
                         "from the Embroidermodder project."));
    contact_->setText(tr("建议和问题：please write to us through the home page."));
    // Escaped in the attribute and in the visible text, because the label reads this as HTML:
    // "?a=1&b=2" becomes "?a=1&amp;b=2", and a quote cannot end the href early.
    link_->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                       .arg(homePage_.toHtmlEscaped(), homePage_.toHtmlEscaped()));
}

void AboutWindow::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and need no new texts.
    if (!event->spontaneous()) {
        fill();
    }
    QDialog::showEvent(event);
}

void AboutWindow::openHomePage()
{
    // An empty callback counts as a failure; testing it first also avoids the exception that
    // calling an empty std::function throws.
    if (!openPage_ || !openPage_(homePage_)) {
        QMessageBox::warning(
            this, windowTitle(), tr("No web browser could open the home page %1.").arg(homePage_));
    }
}

} // namespace hoop
