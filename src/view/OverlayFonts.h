// The faces of the view's overlay: "Tahoma" for labels and the measuring figure, "宋体" for
// the design name, or, where a face is not installed, the installed face fontconfig finds
// closest (for the name with a Chinese language hint, so names in Chinese draw).
#pragma once

#include <QFont>
#include <QString>

namespace hoop {

// `family` when it is installed, otherwise fontconfig's best match for it (with `language`,
// such as "zh-cn", when given), otherwise `family` itself for Qt to substitute.
QString closestInstalledFamily(const QString& family, const char* language = nullptr);

// Labels and values: cell height (ascent + descent) 16 pixels, normal weight.
QFont overlayFont();
// The design name: the same height in "宋体", or Latin letters in the labels' face and other
// scripts in the installed face closest to "宋体".
QFont nameFont();
// The measuring figure's text: 13 points.
QFont measureFont();

} // namespace hoop
