#include "app/instance/InstanceChannel.h"

#include "settings/core/AppPaths.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace hoop {

QString instanceFolder()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!dir.isEmpty()) {
        return dir;
    }
    // Qt has none when XDG_RUNTIME_DIR is unusable and its own fallback in the temporary
    // folder cannot be made or belongs to someone else.
    std::string problem;
    const std::string own = AppPaths::privateRuntimeDir(problem);
    if (own.empty()) {
        std::fprintf(
            stderr, "hoopscope: no folder for the single-instance lock: %s\n", problem.c_str());
        return {};
    }
    return QFile::decodeName(QByteArray::fromStdString(own));
}

namespace {

// "hoopscope-" and the first 8 characters of the instance GUID.
constexpr qsizetype kNameShownChars = 18;

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// "host:number.screen" without ".screen": the screen of one X server is not another display.
std::string withoutScreen(const std::string& display)
{
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) {
        return display;
    }
    const std::size_t dot = display.find('.', colon);
    return dot == std::string::npos ? display : display.substr(0, dot);
}

QByteArray scopeHash(const QString& instanceName, const InstanceScope& scope)
{
    // Each part is length-prefixed, so no two scopes run together into one text.
    QByteArray text;
    for (const std::string& part : {instanceName.toStdString(), std::to_string(scope.userId),
             scope.display, scope.settingsFolder}) {
        text += QByteArray::number(static_cast<qulonglong>(part.size())) + ':';
        text += QByteArray(part.data(), static_cast<qsizetype>(part.size()));
    }
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex().left(16);
}

} // namespace

std::string displayKey(const std::string& waylandDisplay, const std::string& x11Display)
{
    std::string key;
    if (!waylandDisplay.empty()) {
        key = "wayland=" + waylandDisplay;
    }
    if (!x11Display.empty()) {
        key += (key.empty() ? "" : ";") + std::string("x11=") + withoutScreen(x11Display);
    }
    return key;
}

InstanceScope currentInstanceScope(const std::string& settingsFolder)
{
    InstanceScope scope;
    scope.userId = static_cast<unsigned>(::getuid());
    scope.display = displayKey(environment("WAYLAND_DISPLAY"), environment("DISPLAY"));
    if (!settingsFolder.empty()) {
        std::error_code ec;
        const std::filesystem::path canonical
            = std::filesystem::weakly_canonical(settingsFolder, ec);
        scope.settingsFolder = ec ? settingsFolder : canonical.native();
    }
    return scope;
}

InstanceEndpoint instanceEndpoint(const QString& instanceName, const InstanceScope& scope)
{
    const QString dir = instanceFolder();
    if (dir.isEmpty()) {
        return {};
    }
    // The name's start keeps the files recognisable; the hash covers all of it. Kept short: a
    // socket's path must fit in 108 bytes, and the private fallback folder is deep.
    const QString base = dir + QLatin1Char('/') + instanceName.left(kNameShownChars)
        + QLatin1Char('-') + QString::fromLatin1(scopeHash(instanceName, scope));
    return {base + QStringLiteral(".lock"), base + QStringLiteral(".socket")};
}

QByteArray encodeHandOff(const std::string& path)
{
    const std::size_t size = std::min<std::size_t>(path.size(), kMaxHandOffBytes);
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(size), out.data());
    return out + QByteArray(path.data(), static_cast<qsizetype>(size));
}

std::optional<std::string> decodeHandOff(const QByteArray& buffer, bool& malformed)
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
    return std::string(buffer.constData() + 4, length);
}

} // namespace hoop
