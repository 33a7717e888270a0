#include "app/DesignFolder.h"

#include "model/ColorFilePath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace hoop {

namespace {

bool hasSuffixNoCase(const QString& name, QLatin1String suffix)
{
    return name.size() > suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive);
}

} // namespace

QString withTrailingSlash(const QString& folder)
{
    if (folder.isEmpty()) {
        return folder;
    }
    QString f = folder;
    while (f.size() > 1 && f.endsWith(QLatin1Char('/'))) {
        f.chop(1);
    }
    return f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/');
}

DesignFolder DesignFolder::list(const QString& folder)
{
    DesignFolder out;
    out.path_ = withTrailingSlash(folder);
    // QDirIterator returns entries in the directory's own order.
    QDirIterator it(out.path_, QDir::Files | QDir::Hidden | QDir::System);
    const QLatin1String dst(".dst");
    const QLatin1String hsq(".hsq");
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (hasSuffixNoCase(name, dst)) {
            out.names_.append(name.left(name.size() - dst.size()));
            out.suffixes_.append(name.right(dst.size()));
        } else if (hasSuffixNoCase(name, hsq)) {
            out.colour_[name.left(name.size() - hsq.size()).toLower()].push_back(
                QFile::encodeName(name).toStdString());
        }
    }
    return out;
}

QString DesignFolder::filePath(int i) const
{
    return path_ + names_.at(i) + suffixes_.at(i);
}

QString DesignFolder::colourFilePath(int i) const
{
    const auto it = colour_.constFind(names_.at(i).toLower());
    if (it == colour_.constEnd()) {
        return {};
    }
    const std::string chosen
        = pickColorFile(*it, QFile::encodeName(names_.at(i) + suffixes_.at(i)).toStdString());
    return chosen.empty() ? QString()
                          : path_ + QFile::decodeName(QByteArray::fromStdString(chosen));
}

QString findDesignSibling(const QString& folder, const QString& name, const QString& extension)
{
    const QString base = withTrailingSlash(folder) + name;
    for (const QString& ext : {extension, extension.toUpper()}) {
        if (QFileInfo(base + ext).isFile()) {
            return base + ext;
        }
    }
    const QString wanted = name + extension;
    QDirIterator it(withTrailingSlash(folder), QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().compare(wanted, Qt::CaseInsensitive) == 0) {
            return it.filePath();
        }
    }
    return {};
}

} // namespace hoop
