#include "finder/BoundPair.h"

#include "finder/search/BoundText.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace hoop {

BoundPair::BoundPair(QLineEdit* min, QLineEdit* max, bool decimal, QObject* parent)
    : QObject(parent)
    , min_(min)
    , max_(max)
    , decimal_(decimal)
{
    // A text with any other character is refused, so a key of any other kind (or a paste of
    // such text) changes nothing.
    const QRegularExpression allowed(
        decimal ? QStringLiteral("[0-9.]*") : QStringLiteral("[0-9]*"));
    for (QLineEdit* edit : {min_, max_}) {
        edit->setValidator(new QRegularExpressionValidator(allowed, edit));
        edit->setText(QStringLiteral("0"));
        edit->installEventFilter(this);
    }
}

void BoundPair::applyLeaveRule()
{
    const auto text
        = maxTextAfterLeave(min_->text().toStdString(), max_->text().toStdString(), decimal_);
    if (text && QString::fromStdString(*text) != max_->text()) {
        max_->setText(QString::fromStdString(*text));
    }
}

bool BoundPair::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        applyLeaveRule();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace hoop
