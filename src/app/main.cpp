// hoopscope: shows the DST design named on the command line, or the bundled sample design.
#include "app/ViewerWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// The bundled sample: beside an installed program, in the source tree the program was built
// from (found relative to the program, then by the path given at compile time).
QString samplePath()
{
    const QString name = QStringLiteral("Star.DST");
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QStringList candidates = {
        programDir.filePath(QStringLiteral("samples/") + name),
        programDir.filePath(QStringLiteral("../share/hoopscope/samples/") + name),
        programDir.filePath(QStringLiteral("../../../../data/samples/") + name),
        QStringLiteral(HOOP_SAMPLE_DIR "/") + name,
    };
    for (const QString& path : candidates) {
        if (QFileInfo::exists(path)) {
            return QDir::cleanPath(path);
        }
    }
    return candidates.last();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hoopscope"));
    const QStringList args = QApplication::arguments();
    const QString path = args.size() > 1 ? args.at(1) : samplePath();

    hoop::ViewerWindow window;
    window.show();
    window.openDesign(path);
    return QApplication::exec();
}
