// Design files for the main-window tests: copies of real DST fixtures under the names a test
// needs, colour-sequence files, and files that cannot be read.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// GoogleTest prints QStrings as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace hooptest {

// A path as the programs take it: the bytes the file system names the file by.
inline std::string fsPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Removes a file or folder tree when it goes out of scope: QTemporaryDir cannot remove names
// that are not UTF-8, as it handles them as text.
struct RemovedAtEnd
{
    std::string path;
    ~RemovedAtEnd()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Names that are UTF-8, as text.
inline QStringList texts(const std::vector<std::string>& names)
{
    QStringList out;
    for (const std::string& name : names) {
        out << QString::fromStdString(name);
    }
    return out;
}

inline QString starDst()
{
    return QStringLiteral(HOOP_TEST_DATA "/Star.DST");
}
inline QString shamrockDst()
{
    return QStringLiteral(HOOP_TEST_DATA "/shamrockin.dst");
}

// Designs of other formats (tests/data/formats): design1_0 names four threads, 0B3D91 first in
// the PES file and 386A91 first in the JEF file, and sews three of them.
inline QString formatDesign(const char* name)
{
    return QStringLiteral(HOOP_TEST_DATA "/formats/") + QString::fromLatin1(name);
}

// Star.DST: 2564 records, 2 colours, 59.1 x 62.3 mm.
inline constexpr int kStarStitches = 2564;
// shamrockin.dst: 1475 records, 1 colour.
inline constexpr int kShamrockStitches = 1475;

// Copies `from` to folder/name; returns the new path.
inline QString copyDesign(const QString& from, const QString& folder, const QString& name)
{
    const QString to = QDir(folder).filePath(name);
    QFile::remove(to);
    QFile::copy(from, to);
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    return to;
}

inline QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(bytes);
    }
    return path;
}

// A colour-sequence file giving colour index i the colour colours[i] (red in the low byte).
inline QByteArray hsqBytes(const std::vector<std::uint32_t>& colours)
{
    QByteArray out("HSQ\0\0", 5);
    char count[2];
    qToLittleEndian<quint16>(static_cast<quint16>(colours.size()), count);
    out.append(count, 2);
    for (std::uint32_t c : colours) {
        QByteArray record(80, '\0');
        record[0] = 7;
        record.replace(1, 7, "Default");
        qToLittleEndian<quint32>(c, record.data() + 44);
        out.append(record);
    }
    return out;
}

} // namespace hooptest
