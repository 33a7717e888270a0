// One viewer per user, display and settings folder, with real processes: the built hoopscope
// started as a second start against a viewer in this test, a start on another X server or with
// other settings, a crashed viewer taken over, and a viewer that never answers.
#include "app/WindowFixture.h"

#include "app/instance/InstanceChannel.h"
#include "app/instance/InstanceClient.h"
#include "app/instance/InstanceLock.h"
#include "app/instance/InstanceServer.h"
#include "app/listing/DesignListing.h"
#include "support/RunProgram.h"
#include "view/Thoopscope.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <filesystem>

#include <pwd.h>
#include <unistd.h>

using namespace hoop;
using namespace hooptest;

namespace {

class SingleInstanceTest : public WindowTest
{
protected:
    QTemporaryDir runtime; // the user's runtime folder: lock and socket
    InstanceEndpoint endpoint;

    void SetUp() override
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("HOOPSCOPE_HOME", QFile::encodeName(home.path()));
        endpoint = instanceEndpoint(defaultSettings().instanceName(), scope(home.path()));
        ASSERT_TRUE(endpoint.socketPath.startsWith(runtime.path()));
    }

    void TearDown() override
    {
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("HOOPSCOPE_HOME");
    }

    // The scope of a start of hoopscope from this test with `settings` as HOOPSCOPE_HOME, on
    // the display `x11` ("": this test's own).
    static InstanceScope scope(const QString& settings, const QByteArray& x11 = {})
    {
        InstanceScope s = currentInstanceScope(fsPath(settings));
        if (!x11.isEmpty()) {
            s.display = displayKey(qgetenv("WAYLAND_DISPLAY").toStdString(), x11.toStdString());
        }
        return s;
    }

    void serveFromWindow(InstanceLock& lock, std::unique_ptr<InstanceServer>& server)
    {
        ASSERT_EQ(lock.tryLock(), InstanceLock::Result::Locked);
        makeWindow();
        server = std::make_unique<InstanceServer>(
            endpoint.socketPath, [this](const std::string& path) { return window->handOff(path); });
        ASSERT_TRUE(server->listen());
    }

    static QString program()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/hoopscope");
    }

    // Runs hoopscope to its end while this process keeps answering; returns its exit code.
    static int runToEnd(QProcess& p, const QStringList& arguments, int ms = 30000)
    {
        p.start(program(), arguments);
        if (!waitUntil([&] { return p.state() == QProcess::NotRunning; }, ms)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    }

    bool answers(int ms = 30000) const { return answersAt(endpoint, ms); }

    static bool answersAt(const InstanceEndpoint& at, int ms = 30000)
    {
        return waitUntil(
            [&] { return handOff(at.socketPath, {}, 2000).outcome == HandOffOutcome::Answered; },
            ms);
    }
};

} // namespace

TEST_F(SingleInstanceTest, SecondStartHandsOverAnotherFileOnly)
{
    const QString first = design(QStringLiteral("first.dst"));
    QTemporaryDir other;
    const QString second = copyDesign(shamrockDst(), other.path(), QStringLiteral("second.dst"));
    copyDesign(starDst(), other.path(), QStringLiteral("third.dst"));

    InstanceLock lock(endpoint.lockPath);
    ASSERT_EQ(lock.tryLock(), InstanceLock::Result::Locked);
    makeWindow();
    InstanceServer server(
        endpoint.socketPath, [this](const std::string& path) { return window->handOff(path); });
    ASSERT_TRUE(server.listen());
    window->openArgument(fsPath(first));
    window->showMinimized();

    QProcess p;
    EXPECT_EQ(runToEnd(p, {second}), 0) << p.readAllStandardError().constData();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Hoopscope v4.0 - ") + second);
    EXPECT_EQ(window->listing()->folder().path(), fsPath(other.path()) + '/');
    EXPECT_EQ(window->listing()->folder().count(), 2);
    EXPECT_FALSE(window->isMinimized());

    // The file already shown, and no file: only brought to the front, the design untouched.
    window->view()->Setscale(1.2f);
    const double zoomed = window->designRect().width();
    window->showMinimized();
    EXPECT_EQ(runToEnd(p, {second}), 0);
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(runToEnd(p, {}), 0);
    EXPECT_EQ(runToEnd(p, {other.filePath(QStringLiteral("missing.dst"))}), 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Hoopscope v4.0 - ") + second);
    EXPECT_DOUBLE_EQ(window->designRect().width(), zoomed);

    // A relative path is the second start's own: it names the file in its working folder.
    p.setWorkingDirectory(other.path());
    EXPECT_EQ(runToEnd(p, {QStringLiteral("third.dst")}), 0);
    EXPECT_EQ(window->windowTitle(),
        QStringLiteral("Hoopscope v4.0 - ") + other.filePath(QStringLiteral("third.dst")));
}

TEST(InstanceScope, DisplaysAreTheServersNotTheirScreens)
{
    EXPECT_EQ(displayKey({}, ":0"), displayKey({}, ":0.1"));
    EXPECT_EQ(displayKey({}, "host:10.0"), "x11=host:10");
    EXPECT_NE(displayKey({}, ":0"), displayKey({}, ":1"));
    EXPECT_NE(displayKey({}, "host:0"), displayKey({}, ":0"));
    EXPECT_NE(displayKey("wayland-0", ":0"), displayKey("wayland-1", ":0"));
    EXPECT_NE(displayKey("wayland-0", {}), displayKey({}, {}));
}

TEST_F(SingleInstanceTest, AStartOnAnotherDisplayOrWithOtherSettingsOpensItsOwnViewer)
{
    const QString first = design(QStringLiteral("first.dst"));
    const QString second = design(QStringLiteral("second.dst"), shamrockDst());
    InstanceLock lock(endpoint.lockPath);
    std::unique_ptr<InstanceServer> server;
    serveFromWindow(lock, server);
    window->openArgument(fsPath(first));

    // A second X server, on the first free display number.
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
            QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("800x600x24")});
    ASSERT_TRUE(waitUntil([&] { return xvfb.canReadLine(); }, 30000))
        << xvfb.readAllStandardError().constData();
    const QByteArray otherDisplay = ':' + xvfb.readLine().trimmed();
    const struct StopServer
    {
        QProcess& p;
        ~StopServer()
        {
            p.terminate();
            p.waitForFinished();
        }
    } stop{xvfb};

    QTemporaryDir otherHome;
    const QByteArray ownDisplay = qgetenv("DISPLAY");
    ASSERT_FALSE(ownDisplay.isEmpty());
    struct Case
    {
        const char* what;
        QByteArray display;
        QString settings;
    };
    for (const Case& c : {Case{"another display", otherDisplay, home.path()},
             Case{"another settings folder", ownDisplay, otherHome.path()}}) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(c.display));
        env.insert(QStringLiteral("HOOPSCOPE_HOME"), c.settings);
        QProcess other;
        other.setProcessEnvironment(env);
        other.start(program(), {second});
        const InstanceEndpoint its
            = instanceEndpoint(defaultSettings().instanceName(), scope(c.settings, c.display));
        EXPECT_NE(its.socketPath, endpoint.socketPath);
        EXPECT_TRUE(answersAt(its)) << other.readAllStandardError().constData();
        EXPECT_EQ(other.state(), QProcess::Running);
        // Its window is on its own display, showing the file it was given. Searched again until
        // found: a search gives up when a window of another test on the display closes under it.
        QProcessEnvironment searchEnv = QProcessEnvironment::systemEnvironment();
        searchEnv.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(c.display));
        QByteArray found;
        EXPECT_TRUE(waitUntil(
            [&] {
                QProcess search;
                search.setProcessEnvironment(searchEnv);
                search.start(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--pid"),
                        QString::number(other.processId()), QStringLiteral("--name"),
                        QStringLiteral("second\\.dst")});
                search.waitForFinished(10000);
                found = search.readAllStandardOutput().trimmed();
                return !found.isEmpty();
            },
            60000));
        // This test's viewer kept its design.
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Hoopscope v4.0 - ") + first);
        other.kill();
        other.waitForFinished();
    }

    // The same display named with its screen, the same settings folder: handed over.
    QProcess same;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(ownDisplay + ".0"));
    same.setProcessEnvironment(env);
    EXPECT_EQ(runToEnd(same, {second}), 0) << same.readAllStandardError().constData();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Hoopscope v4.0 - ") + second);
}

TEST_F(SingleInstanceTest, ASecondStartHandsOverANameInGbkAsItsBytes)
{
    // "刺绣.dst" in GBK, given on the command line as a shell passes it, relative to the
    // second start's working folder.
    const std::string folder = fsPath(designs.path());
    const std::string gbk = "\xB4\xCC\xD0\xE5.dst";
    std::filesystem::copy_file(fsPath(starDst()), folder + "/" + gbk);
    const RemovedAtEnd removed{folder + "/" + gbk};
    InstanceLock lock(endpoint.lockPath);
    ASSERT_EQ(lock.tryLock(), InstanceLock::Result::Locked);
    makeWindow();
    InstanceServer server(
        endpoint.socketPath, [this](const std::string& path) { return window->handOff(path); });
    ASSERT_TRUE(server.listen());

    const test::ProgramResult run = test::runProgram(
        fsPath(program()), {gbk}, folder, [] { QTest::qWait(5); }, 30000);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(window->current().file(), folder + "/" + gbk);
    EXPECT_TRUE(window->view()->isloaded());
    EXPECT_EQ(window->windowTitle(),
        QStringLiteral("Hoopscope v4.0 - ") + designs.path() + QStringLiteral("/刺绣.dst"));

    // A name longer than a request may carry is refused, not cut to another file's name.
    const test::ProgramResult tooLong = test::runProgram(
        fsPath(program()), {"/" + std::string(kMaxHandOffBytes, 'a') + ".dst"}, {},
        [] { QTest::qWait(5); }, 30000);
    EXPECT_EQ(tooLong.exitCode, 1);
    EXPECT_NE(tooLong.err.find("too long"), std::string::npos) << tooLong.err;
    EXPECT_EQ(window->current().file(), folder + "/" + gbk);
}

TEST_F(SingleInstanceTest, ACrashedViewerIsTakenOver)
{
    QProcess crashed;
    crashed.start(program(), {});
    ASSERT_TRUE(answers()) << crashed.readAllStandardError().constData();
    crashed.kill();
    crashed.waitForFinished();
    ASSERT_TRUE(QFileInfo::exists(endpoint.socketPath)); // left behind

    QProcess next;
    next.start(program(), {design(QStringLiteral("n.dst"))});
    EXPECT_TRUE(answers()) << next.readAllStandardError().constData();
    EXPECT_EQ(next.state(), QProcess::Running);
    InstanceLock probe(endpoint.lockPath);
    EXPECT_EQ(probe.tryLock(), InstanceLock::Result::HeldElsewhere);
    next.kill();
    next.waitForFinished();
}

TEST_F(SingleInstanceTest, AViewerThatDoesNotAnswerMakesTheSecondStartGiveUp)
{
    InstanceLock lock(endpoint.lockPath); // a viewer that holds the lock but never listens
    ASSERT_EQ(lock.tryLock(), InstanceLock::Result::Locked);
    QProcess p;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(runToEnd(p, {design(QStringLiteral("g.dst"))}), 1);
    EXPECT_GE(clock.elapsed(), 4500); // it kept trying for a while first
    EXPECT_TRUE(p.readAllStandardError().contains("try again"));
}

TEST_F(SingleInstanceTest, WithoutARuntimeFolderTheLockAndSocketArePrivateToTheUser)
{
    // No XDG_RUNTIME_DIR, and Qt's own fallback in the temporary folder was taken by someone
    // else (here a plain file of that name): Qt then has no runtime folder at all.
    QTemporaryDir cache;
    QTemporaryDir tmp;
    const struct passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    QFile squatter(
        tmp.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(user->pw_name)));
    ASSERT_TRUE(squatter.open(QIODevice::WriteOnly));
    squatter.close();
    struct Environment
    {
        QByteArray tmp = qgetenv("TMPDIR");
        ~Environment()
        {
            qunsetenv("XDG_CACHE_HOME");
            tmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmp);
        }
    } restore;
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    ASSERT_TRUE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty());

    const InstanceEndpoint own
        = instanceEndpoint(defaultSettings().instanceName(), scope(home.path()));
    const QString folder = cache.filePath(QStringLiteral("hoopscope/run"));
    EXPECT_EQ(QFileInfo(own.lockPath).absolutePath(), folder);
    EXPECT_EQ(QFileInfo(own.socketPath).absolutePath(), folder);
    EXPECT_EQ(QFile::permissions(folder) & 0x0077, 0); // nobody but the user

    QProcess first;
    first.start(program(), {});
    EXPECT_TRUE(waitUntil(
        [&] { return handOff(own.socketPath, {}, 2000).outcome == HandOffOutcome::Answered; },
        30000))
        << first.readAllStandardError().constData();
    QProcess second;
    EXPECT_EQ(runToEnd(second, {design(QStringLiteral("s.dst"))}), 0)
        << second.readAllStandardError().constData();
    first.kill();
    first.waitForFinished();
}
