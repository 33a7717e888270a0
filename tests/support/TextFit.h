// What a user of a translated window would see go wrong: texts wider than the widget that
// shows them (cut off by the frame), and texts left in a language the window does not speak.
// Both walk the visible widgets under a window.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

namespace hooptest {

namespace textfit {

inline QString plain(const QString& text, Qt::TextFormat format)
{
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setHtml(text);
        return doc.toPlainText();
    }
    return text;
}

// The widest line of `text` in the widget's font; '&' of a shortcut mark left out.
inline int advance(const QWidget* w, QString text, bool mnemonic)
{
    if (mnemonic) {
        text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, w->fontMetrics().horizontalAdvance(line));
    }
    return widest;
}

inline QString describe(const QWidget* w, const QString& text, int need, int room)
{
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4")
        .arg(QString::fromLatin1(w->metaObject()->className()), text)
        .arg(need)
        .arg(room);
}

} // namespace textfit

// Labels, buttons, check and radio boxes, group-box titles and column headings under `root`
// whose text is wider than the room the widget gives it. Hidden widgets and word-wrapped labels
// (they wrap, the layout gives them the height) are passed over.
inline QStringList clippedTexts(const QWidget* root)
{
    using namespace textfit;
    QStringList out;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || w->width() <= 0) {
            continue;
        }
        const QStyle* style = w->style();
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->wordWrap() || label->text().isEmpty()) {
                continue;
            }
            const QString text = plain(label->text(), label->textFormat());
            const int need = advance(label, text, label->buddy() != nullptr);
            int room = label->contentsRect().width() - 2 * label->margin();
            if (label->indent() > 0) {
                room -= label->indent();
            }
            if (need > room) {
                out << describe(w, text, need, room);
            }
        } else if (const auto* box = qobject_cast<const QCheckBox*>(w)) {
            const int need = advance(box, box->text(), true)
                + style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box)
                + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
            if (!box->text().isEmpty() && need > box->contentsRect().width()) {
                out << describe(w, box->text(), need, box->contentsRect().width());
            }
        } else if (const auto* radio = qobject_cast<const QRadioButton*>(w)) {
            const int need = advance(radio, radio->text(), true)
                + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio)
                + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio);
            if (!radio->text().isEmpty() && need > radio->contentsRect().width()) {
                out << describe(w, radio->text(), need, radio->contentsRect().width());
            }
        } else if (const auto* push = qobject_cast<const QPushButton*>(w)) {
            if (push->text().isEmpty()) {
                continue;
            }
            int need = advance(push, push->text(), true)
                + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push);
            if (!push->icon().isNull()) {
                need += push->iconSize().width() + 4;
            }
            if (need > push->contentsRect().width()) {
                out << describe(w, push->text(), need, push->contentsRect().width());
            }
        } else if (const auto* tool = qobject_cast<const QToolButton*>(w)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly
                || (tool->toolButtonStyle() == Qt::ToolButtonFollowStyle && !tool->icon().isNull())
                || tool->text().isEmpty()) {
                continue;
            }
            int need = advance(tool, tool->text(), true);
            if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
                need += tool->iconSize().width() + 4;
            }
            if (need > tool->contentsRect().width()) {
                out << describe(w, tool->text(), need, tool->contentsRect().width());
            }
        } else if (const auto* header = qobject_cast<const QHeaderView*>(w)) {
            if (header->orientation() != Qt::Horizontal || header->model() == nullptr) {
                continue;
            }
            const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i)) {
                    continue;
                }
                const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
                const int need = advance(header, text, false) + 2 * margin;
                if (!text.isEmpty() && need > header->sectionSize(i)) {
                    out << describe(w, text, need, header->sectionSize(i));
                }
            }
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            if (group->title().isEmpty()) {
                continue;
            }
            int need = advance(group, group->title(), true);
            if (group->isCheckable()) {
                need += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, group)
                    + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, group);
            }
            if (need > group->width()) {
                out << describe(w, group->title(), need, group->width());
            }
        }
    }
    return out;
}

// Whether `text` holds a Chinese character or Chinese punctuation.
inline bool hasChinese(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3000 && u <= 0x303F)
            || (u >= 0xFF00 && u <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

// Texts in Chinese under `root` (the window title, labels, buttons, group titles, tips and
// the texts and tips of actions), but for those in `allowed` (data, a language's own name).
inline QStringList chineseTexts(const QWidget* root, const QStringList& allowed = {})
{
    QStringList out;
    const auto check = [&](const QString& text) {
        if (hasChinese(text) && !allowed.contains(text)) {
            out << text;
        }
    };
    check(root->windowTitle());
    QList<const QWidget*> widgets{root};
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        widgets << w;
    }
    for (const QWidget* w : widgets) {
        check(w->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            check(label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            check(button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            check(group->title());
        }
        for (const QAction* a : w->actions()) {
            check(a->text());
            check(a->toolTip());
        }
    }
    return out;
}

} // namespace hooptest
