/*
 * Builds everything in the constructor: each file gets a panel that is filled at once, and the
 * messages of files that failed are gathered in one label below. A single file's panel goes
 * straight into the layout, while several share a tab widget.
 */
#include "finder/properties/PropertiesWindow.h"

#include "finder/DetailsPanel.h"
#include "model/PathText.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <filesystem>

namespace hoop {

PropertiesWindow::PropertiesWindow(
    const std::vector<std::string>& files, const std::string& codepage, QWidget* parent)
    : QWidget(parent)
    , problems_(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    // Null for fewer than two files; the loop and the layout below branch on it.
    QTabWidget* tabs = files.size() > 1 ? new QTabWidget(this) : nullptr;
    QStringList messages;
    QString firstName;
    for (const std::string& file : files) {
        auto* panel = new DetailsPanel(codepage, this);
        panel->hideNote();
        const QString name = QString::fromStdString(
            pathText(std::filesystem::path(file).filename().native(), codepage));
        if (firstName.isEmpty()) {
            firstName = name;
        }
        if (const QString problem = panel->showFile(file); !problem.isEmpty()) {
            messages << problem;
        }
        // Added even when showFile() reported a problem, so panel(n) keeps matching the n-th file.
        panels_.push_back(panel);
        if (tabs != nullptr) {
            tabs->addTab(panel, name);
        } else {
            layout->addWidget(panel);
        }
    }
    if (tabs != nullptr) {
        layout->addWidget(tabs);
    }
    problems_->setObjectName(QStringLiteral("problems"));
    problems_->setWordWrap(true);
    problems_->setText(messages.join(QLatin1Char('\n')));
    problems_->setVisible(!messages.isEmpty());
    layout->addWidget(problems_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so its click arrives as rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    layout->addWidget(buttons);

    setWindowTitle(
        files.size() == 1 ? tr("Design properties - %1").arg(firstName) : tr("Design properties"));
}

void PropertiesWindow::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget does not close on Esc as a QDialog does, so it is handled here.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

const DetailsPanel* PropertiesWindow::panel(int n) const
{
    // The range is tested before the cast, so a negative n gives null and not a huge index.
    return n >= 0 && n < static_cast<int>(panels_.size()) ? panels_[static_cast<std::size_t>(n)]
                                                          : nullptr;
}

QString PropertiesWindow::problems() const
{
    return problems_->text();
}

} // namespace hoop
