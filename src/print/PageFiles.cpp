/*
 * Completes the name of a saved page and writes the page through writeImageFile.
 */
#include "print/PageFiles.h"

#include "render/ImageFile.h"

#include <QFile>
#include <QImage>

namespace hoop {

QString withBmpSuffix(const QString& name)
{
    return name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) ? name
                                                                     : name + QLatin1String(".bmp");
}

Status savePageBitmap(const QImage& page, const QString& path)
{
    // RGB32 drops any alpha; encodeName gives the path in the file system's encoding.
    return writeImageFile(
        page.convertToFormat(QImage::Format_RGB32), QFile::encodeName(path).toStdString(), "BMP");
}

} // namespace hoop
