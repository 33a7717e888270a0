// The fabric config.ini says to show at start: "开启布底" (isfabric) on, the fabric named by
// fabricname (when it is still listed and decodes) tinted with fabriccolor. The main window
// applies it once, when it is first shown, and hands the same choice to the fabric chooser.
#pragma once

#include "settings/core/AppPaths.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace hoop {

struct SavedFabric
{
    bool shown = false; // isfabric, and a fabric to show
    QString name;
    std::uint32_t colour = 0xFFFFFF;
    QImage tile;
    // Values that did not read and fabrics that did not decode, each a sentence.
    QStringList problems;
};

SavedFabric readSavedFabric(const AppPaths& paths);

} // namespace hoop
