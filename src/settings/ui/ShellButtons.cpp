/*
 * Lays out buttons that each carry out one desktop-integration action on the places given at
 * construction. addButton() binds a button to an Action and to the text for a missing program; a
 * click runs the action at once and passes its result to report(). Success goes to the line under
 * the buttons, while failure empties that line and opens a message box.
 */
#include "settings/ui/ShellButtons.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace hoop {

using desktop::DesignKind;
using desktop::DesktopPlaces;
using desktop::DesktopResult;

ShellButtons::ShellButtons(DesktopPlaces places, QWidget* parent)
    : QWidget(parent)
    , places_(std::move(places))
    , result_(new QLabel(this))
{
    // Each of these texts serves both the registering and the removing button of its plug-in.
    const QString dstThumbMissing = tr("没找到dst缩图插件");
    const QString pageMissing = tr("没找到dst属性页插件");
    const QString embThumbMissing = tr("没找到emb缩图插件");
    // Fits the two-argument thumbnailer functions to the one-argument Action. The kind and the
    // direction are captured by value because the result outlives this constructor.
    const auto thumbnailer = [](DesignKind kind, bool add) -> Action {
        return [kind, add](const DesktopPlaces& p) {
            return add ? desktop::registerThumbnailer(p, kind)
                       : desktop::unregisterThumbnailer(p, kind);
        };
    };
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Registering along the top row, removing under it.
    // The "dst" buttons cover every stitch format read; DST alone becomes the viewer's default.
    QPushButton* associate = addButton(tr("关联dst格式"), desktop::associateDesignFiles, {});
    associate->setToolTip(
        tr("本程序成为 DST 文件的默认程序，PES、JEF 等其他绣花格式也可以用本程序打开"));
    grid->addWidget(associate, 0, 0);
    QPushButton* thumbnails
        = addButton(tr("注册dst缩略图"), thumbnailer(DesignKind::Dst, true), dstThumbMissing);
    thumbnails->setToolTip(tr("为 DST、PES、JEF 等所有可读取的绣花格式显示缩略图"));
    grid->addWidget(thumbnails, 0, 1);
    QPushButton* page
        = addButton(tr("注册dst属性页"), desktop::registerPropertiesEntry, pageMissing);
    page->setToolTip(tr("为 DST、PES、JEF 等所有可读取的绣花格式加上“版带属性”"));
    grid->addWidget(page, 0, 2);
    grid->addWidget(
        addButton(tr("注册emb缩略图"), thumbnailer(DesignKind::Emb, true), embThumbMissing), 0, 3);
    // Association has no removing button, so this row starts at column 1 and each removal stands
    // under its registration.
    grid->addWidget(
        addButton(tr("卸载dst缩略图"), thumbnailer(DesignKind::Dst, false), dstThumbMissing), 1, 1);
    grid->addWidget(
        addButton(tr("卸载dst属性页"), desktop::unregisterPropertiesEntry, pageMissing), 1, 2);
    grid->addWidget(
        addButton(tr("卸载emb缩略图"), thumbnailer(DesignKind::Emb, false), embThumbMissing), 1, 3);
    result_->setObjectName(QStringLiteral("shellResult"));
    result_->setWordWrap(true);
    grid->addWidget(result_, 2, 0, 1, 4);
}

QString ShellButtons::resultText() const
{
    return result_->text();
}

QPushButton* ShellButtons::addButton(const QString& text, Action action, const QString& missing)
{
    auto* button = new QPushButton(text, this);
    // Text, action and message are copied into the handler, which runs long after addButton() has
    // returned.
    connect(button, &QPushButton::clicked, this, [this, text, action, missing] {
        // The action runs in the GUI thread and holds up the window, hence the wait cursor. It is
        // restored before report(), whose message box would otherwise appear under it.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const DesktopResult result = action(places_);
        QApplication::restoreOverrideCursor();
        report(text, result, missing);
    });
    return button;
}

void ShellButtons::report(
    const QString& button, const DesktopResult& result, const QString& missing)
{
    if (result.ok()) {
        result_->setText(tr("%1: done.").arg(button));
        return;
    }
    // Removes the line of an earlier success, which would otherwise stay on view beside this
    // failure.
    result_->clear();
    QString text = QString::fromStdString(result.error);
    // The prepared text replaces the result's own error only for a missing program, and only for
    // buttons that were given one; the associating button was not.
    if (result.code == DesktopResult::Code::ProgramMissing && !missing.isEmpty()) {
        text = missing;
    }
    QMessageBox::warning(window(), button, text);
}

} // namespace hoop
