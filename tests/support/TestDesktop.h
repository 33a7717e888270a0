// A desktop of the test's own: XDG data and config folders in a temporary folder, with `.emb`
// files typed as EMB designs and, when asked, a program for EMB files or for web pages; nothing
// else (no file manager, no browser unless asked). Set in the environment for its lifetime, so
// the `gio` that DefaultApplication runs answers from it.
#pragma once

#include "system/WaitedProcess.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <string>

namespace hooptest {

// The programs a TestDesktop has.
struct DesktopPrograms
{
    bool emb = false; // a program for application/x-wilcom-emb
    bool browser = false; // a program for http and https addresses
};

class TestDesktop
{
public:
    explicit TestDesktop(DesktopPrograms programs = {})
    {
        const QString data = root_.filePath(QStringLiteral("data"));
        QDir().mkpath(data + QStringLiteral("/mime/packages"));
        QDir().mkpath(data + QStringLiteral("/applications"));
        QDir().mkpath(root_.filePath(QStringLiteral("config")));
        write(data + QStringLiteral("/mime/packages/emb.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"application/x-wilcom-emb\">\n"
            "    <comment>EMB design</comment>\n"
            "    <glob pattern=\"*.emb\" case-sensitive=\"false\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n");
        run("update-mime-database", data + "/mime");
        if (programs.emb) {
            write(data + QStringLiteral("/applications/embviewer.desktop"),
                "[Desktop Entry]\nType=Application\nName=EMB viewer\nExec=/bin/true %f\n"
                "MimeType=application/x-wilcom-emb;\n");
        }
        if (programs.browser) {
            write(data + QStringLiteral("/applications/browser.desktop"),
                "[Desktop Entry]\nType=Application\nName=Browser\nExec=/bin/true %u\n"
                "MimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
        }
        run("update-desktop-database", data + "/applications");
        const QByteArray config = QFile::encodeName(root_.filePath(QStringLiteral("config")));
        set("XDG_DATA_HOME", QFile::encodeName(data));
        set("XDG_DATA_DIRS", QFile::encodeName(data));
        set("XDG_CONFIG_HOME", config);
        set("XDG_CONFIG_DIRS", config);
    }

    ~TestDesktop()
    {
        for (const auto& [name, value] : saved_) {
            value.isNull() ? qunsetenv(name.c_str()) : qputenv(name.c_str(), value);
        }
    }

    TestDesktop(const TestDesktop&) = delete;
    TestDesktop& operator=(const TestDesktop&) = delete;

    // Whether the desktop's databases were built (update-mime-database and
    // update-desktop-database ran); problem() says why not.
    bool ok() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }

private:
    static void write(const QString& path, const char* text)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(text);
        }
    }

    void run(const char* tool, const QString& folder)
    {
        // Without the sanitizer runtime some tests preload: these tools are not ours, and its
        // leak report would fail them.
        const hoop::Status s
            = hoop::runAndWait(tool, {folder.toStdString()}, 60000, nullptr, {"LD_PRELOAD="});
        if (!s && problem_.empty()) {
            problem_ = s.message;
        }
    }

    void set(const char* name, const QByteArray& value)
    {
        saved_.emplace(name, qgetenv(name));
        qputenv(name, value);
    }

    QTemporaryDir root_;
    std::map<std::string, QByteArray> saved_;
    std::string problem_;
};

} // namespace hooptest
