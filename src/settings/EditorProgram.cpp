/*
 * Resolves the editor text to a program file or to a sentence saying why it cannot, with one of
 * the two filled in each result. Blanks and "~/" are handled first, then a '/' decides between a
 * path check and a PATH search.
 */
#include "settings/EditorProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace hoop {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(hoop::EditorProgram)
};

} // namespace

EditorProgram findEditor(const QString& text)
{
    QString name = text.trimmed();
    if (name.isEmpty()) {
        return {{}, Text::tr("No editing program is set.")};
    }
    if (name.startsWith(QLatin1String("~/"))) {
        // mid(1) keeps the slash after the home folder.
        name = QDir::homePath() + name.mid(1);
    }
    if (!name.contains(QLatin1Char('/'))) {
        const QString found = QStandardPaths::findExecutable(name);
        if (found.isEmpty()) {
            return {
                {}, Text::tr("There is no program called %1 on the search path (PATH).").arg(name)};
        }
        return {found, {}};
    }
    const QFileInfo file(name);
    if (!file.exists()) {
        return {{}, Text::tr("%1 does not exist.").arg(name)};
    }
    // Folders usually carry the execute bit too, so they are sorted out before that test.
    if (file.isDir()) {
        return {{}, Text::tr("%1 is a folder, not a program.").arg(name)};
    }
    if (!file.isExecutable()) {
        return {{}, Text::tr("%1 is not a program: it is not marked executable.").arg(name)};
    }
    return {file.absoluteFilePath(), {}};
}

} // namespace hoop
