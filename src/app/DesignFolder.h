// The DST designs of one folder, named as the browser and previous/next know them: file names
// without the extension, in the order the directory returns them (not sorted). Names keep
// their own case; the extension is matched without regard to case (Star.DST, rose.big.dst).
// Get one with DesignFolder::list.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace hoop {

class DesignFolder
{
public:
    DesignFolder() = default;

    // Lists `folder`. A folder that cannot be read lists nothing. Folders whose names end in
    // ".dst" are not designs and are left out.
    static DesignFolder list(const QString& folder);

    // The folder, ending with '/'.
    const QString& path() const { return path_; }
    // dstnamelist: the names without extension, in directory order.
    const QStringList& names() const { return names_; }
    int count() const { return static_cast<int>(names_.size()); }

    // The design file of entry i, extension in its own case.
    QString filePath(int i) const;
    // The colour-sequence file beside entry i by the rule of model/ColorFilePath.h, or "" when
    // none.
    QString colourFilePath(int i) const;

private:
    QString path_;
    QStringList names_;
    QStringList suffixes_; // ".dst", ".DST", ...
    // Names of the folder's ".hsq" files (any case), by their lower-case name before ".hsq".
    QHash<QString, std::vector<std::string>> colour_;
};

// `folder` with exactly one '/' at its end.
QString withTrailingSlash(const QString& folder);

// The file named `name` + `extension` in `folder` when it exists, trying the extension as
// given, in upper case, then any case; "" when there is none.
QString findDesignSibling(const QString& folder, const QString& name, const QString& extension);

} // namespace hoop
