// The finder started as a program: it runs only when its first argument is the launch token,
// which config.ini may set; started any other way it ends at once without a word.
#include "finder/FinderSettings.h"

#include "support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <fstream>

namespace hoop {
namespace {

class LaunchToken : public ::testing::Test
{
protected:
    // Starts hoopfind with `args`; true when it ended (silently, status 0) within `ms`, false
    // when it was still running then (it is stopped). A start that must end gets kEnds, which
    // no busy machine reaches; one that must keep running is watched for kRuns only: a slow
    // start then still counts as running, and a wrong end is caught on any ordinary machine.
    static constexpr int kEnds = 60000;
    static constexpr int kRuns = 3000;
    bool endsWithin(const QStringList& args, int ms)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOOPSCOPE_HOME", QString::fromStdString(home_.path().string()));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(HOOPFIND_PATH), args);
        EXPECT_TRUE(p.waitForStarted(10000));
        if (!p.waitForFinished(ms)) {
            p.kill();
            p.waitForFinished(10000);
            return false;
        }
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
        return true;
    }

    test::TempDir home_;
};

TEST_F(LaunchToken, OnlyTheTokenStartsTheWindow)
{
    EXPECT_TRUE(endsWithin({}, kEnds));
    EXPECT_TRUE(endsWithin({"hello"}, kEnds));
    // Compared case-sensitively.
    EXPECT_TRUE(endsWithin({QString(config::kLaunchToken.fallback).toLower()}, kEnds));
    EXPECT_FALSE(endsWithin({config::kLaunchToken.fallback}, kRuns));
}

TEST_F(LaunchToken, ComesFromTheSettings)
{
    std::ofstream(home_.file("config.ini"))
        << "[hoopfind]\nlaunchtoken={11111111-2222-3333-4444-555555555555}\n";
    EXPECT_TRUE(endsWithin({config::kLaunchToken.fallback}, kEnds));
    EXPECT_FALSE(endsWithin({"{11111111-2222-3333-4444-555555555555}"}, kRuns));
}

} // namespace
} // namespace hoop
