// A config.ini in a temporary folder of its own, for the settings tests.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace hooptest {

struct ConfigFile
{
    QTemporaryDir dir;
    std::string path = dir.filePath(QStringLiteral("config.ini")).toStdString();

    void write(const QByteArray& text) const
    {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray read() const
    {
        QFile f(QString::fromStdString(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace hooptest
