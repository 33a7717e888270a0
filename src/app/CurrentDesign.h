// The design the main window shows, named as every window names it: the folder (dstpath,
// ending with '/') and the file name without its extension (dstname). The design file is the
// file of that name with the extension ".dst" in any case.
#pragma once

#include "app/DesignFolder.h"

#include <QFileInfo>
#include <QString>

namespace hoop {

struct CurrentDesign
{
    QString dstpath;
    QString dstname;

    bool open() const { return !dstname.isEmpty(); }

    // The design file when it exists, "" otherwise.
    QString file() const
    {
        return open() ? findDesignSibling(dstpath, dstname, QStringLiteral(".dst")) : QString();
    }

    // The folder and name of a design file's path.
    static CurrentDesign of(const QString& path)
    {
        const QFileInfo info(path);
        return {withTrailingSlash(info.absolutePath()), info.completeBaseName()};
    }
};

} // namespace hoop
