#include "app/InstanceChannel.h"

#include <QStandardPaths>
#include <QtEndian>

namespace hoop {

InstanceEndpoint instanceEndpoint(const QString& instanceName)
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString base = dir + QLatin1Char('/') + instanceName;
    return {base + QStringLiteral(".lock"), base + QStringLiteral(".socket")};
}

QByteArray encodeHandOff(const QString& path)
{
    const QByteArray utf8 = path.toUtf8().left(static_cast<qsizetype>(kMaxHandOffBytes));
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(utf8.size()), out.data());
    return out + utf8;
}

std::optional<QString> decodeHandOff(const QByteArray& buffer, bool& malformed)
{
    malformed = false;
    if (buffer.size() < 4) {
        return std::nullopt;
    }
    const quint32 length = qFromBigEndian<quint32>(buffer.constData());
    if (length > kMaxHandOffBytes) {
        malformed = true;
        return std::nullopt;
    }
    if (static_cast<quint64>(buffer.size()) < 4 + static_cast<quint64>(length)) {
        return std::nullopt;
    }
    return QString::fromUtf8(buffer.constData() + 4, static_cast<qsizetype>(length));
}

} // namespace hoop
