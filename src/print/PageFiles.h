// Saving the preview page as a picture file ("保存").
#pragma once

#include "model/Status.h"

#include <QString>

class QImage;

namespace hoop {

// `name` with ".bmp" appended, unless it already ends in ".bmp" in any letter case.
QString withBmpSuffix(const QString& name);

// Writes `page` as a 24-bit Windows bitmap at `path`; a failure (a full disk too) leaves the
// file that was there as it was.
Status savePageBitmap(const QImage& page, const QString& path);

} // namespace hoop
