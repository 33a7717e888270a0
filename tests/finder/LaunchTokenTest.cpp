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
    // Starts hoopfind with `args`; true when it ended (silently, status 0) within the time.
    bool endsAtOnce(const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOOPSCOPE_HOME", QString::fromStdString(home_.path().string()));
        env.insert("LSAN_OPTIONS", QStringLiteral("suppressions=" HOOP_LSAN_SUPPRESSIONS));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(HOOPFIND_PATH), args);
        EXPECT_TRUE(p.waitForStarted(10000));
        if (!p.waitForFinished(3000)) {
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
    EXPECT_TRUE(endsAtOnce({}));
    EXPECT_TRUE(endsAtOnce({"hello"}));
    EXPECT_TRUE(endsAtOnce(
        {QString(config::kLaunchToken.fallback).toLower()})); // compared case-sensitively
    EXPECT_FALSE(endsAtOnce({config::kLaunchToken.fallback}));
}

TEST_F(LaunchToken, ComesFromTheSettings)
{
    std::ofstream(home_.file("config.ini"))
        << "[hoopfind]\nlaunchtoken={11111111-2222-3333-4444-555555555555}\n";
    EXPECT_TRUE(endsAtOnce({config::kLaunchToken.fallback}));
    EXPECT_FALSE(endsAtOnce({"{11111111-2222-3333-4444-555555555555}"}));
}

} // namespace
} // namespace hoop
