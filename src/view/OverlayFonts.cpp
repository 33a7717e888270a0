#include "view/OverlayFonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace hoop {

namespace {

// The largest pixel size whose cell height is at most `cell` pixels, in the first of
// `families` (the others supply glyphs it lacks), and at which `text` is at most `width`
// pixels wide.
QFont withCellHeight(const QStringList& families, int cell, const QString& text = {}, int width = 0)
{
    QFont font;
    font.setFamilies(families);
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    for (int size = cell; size > 4; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (metrics.height() <= cell
            && (text.isEmpty() || metrics.horizontalAdvance(text) <= width)) {
            break;
        }
    }
    return font;
}

} // namespace

QString closestInstalledFamily(const QString& family, const char* language)
{
    if (QFontDatabase::hasFamily(family)) {
        return family;
    }
    QString found = family;
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    if (language) {
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language));
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* matched = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch && matched) {
            found = QString::fromUtf8(reinterpret_cast<const char*>(matched));
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

QFont overlayFont()
{
    static const QString family = closestInstalledFamily(QStringLiteral("Tahoma"));
    // The values start 70 pixels right of the labels: a face wider than Tahoma is made small
    // enough for the longest label to end before them.
    return withCellHeight({family}, 16, QStringLiteral("Size(inch):"), 67);
}

QFont nameFont()
{
    // The face itself when installed. Otherwise the closest face to it draws the Chinese
    // glyphs, while Latin letters come from the labels' face: a Chinese face's own Latin
    // letters are much smaller at the same cell height.
    static const QStringList families = [] {
        const QString songti = QStringLiteral("宋体");
        if (QFontDatabase::hasFamily(songti)) {
            return QStringList{songti};
        }
        return QStringList{closestInstalledFamily(QStringLiteral("Tahoma")),
            closestInstalledFamily(songti, "zh-cn")};
    }();
    return withCellHeight(families, 16);
}

QFont measureFont()
{
    static const QString family = closestInstalledFamily(QStringLiteral("Tahoma"));
    QFont font(family);
    font.setPointSize(13);
    return font;
}

} // namespace hoop
