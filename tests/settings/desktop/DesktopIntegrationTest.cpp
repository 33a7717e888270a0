// The settings dialog's desktop buttons as file writes under temporary XDG folders: what each
// writes and removes, that twice is once, that a failure leaves nothing half done, and that
// the desktop (GLib's own key-file, quoting and launching code) reads back the programs'
// paths, however odd the folder they are in.
#include "settings/desktop/DesktopIntegration.h"
#include "settings/desktop/DesktopFiles.h"

#include "support/FullDisk.h"
#include "system/WaitedProcess.h"

#include <gio/gdesktopappinfo.h>
#include <glib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace hoop::desktop {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void writeScript(const fs::path& path, const std::string& body)
{
    writeText(path, "#!/bin/sh\n" + body);
    fs::permissions(path, fs::perms::owner_all);
}

// Every file under `root` with its bytes, for comparing whole trees.
std::map<std::string, std::string> snapshot(const fs::path& root)
{
    std::map<std::string, std::string> files;
    if (!fs::exists(root)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), root).string()] = readText(entry.path());
        }
    }
    return files;
}

// A program folder and XDG folders of a user of our own; PATH limited to the system's tools
// (plus `tools`, where a test puts tools of its own first).
class DesktopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "hoop-desktop-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        places_
            = {(root_ / "bin").string(), (root_ / "data").string(), (root_ / "config").string()};
        fs::create_directories(root_ / "tools");
        oldPath_ = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
        ::setenv("PATH", ((root_ / "tools").string() + ":/usr/bin:/bin").c_str(), 1);
        // The sanitizer runtime and the full-disk shim are preloaded into this test only: the
        // desktop's tools it starts run as they would for a user.
        if (const char* preload = std::getenv("LD_PRELOAD")) {
            oldPreload_ = preload;
            ::unsetenv("LD_PRELOAD");
        }
    }
    void TearDown() override
    {
        ::setenv("PATH", oldPath_.c_str(), 1);
        if (!oldPreload_.empty()) {
            ::setenv("LD_PRELOAD", oldPreload_.c_str(), 1);
        }
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Puts the programs the entries name into the program folder.
    void addPrograms(const std::string& programDir)
    {
        for (std::string_view name : {kViewerProgram, kToolProgram, kPropertiesProgram}) {
            writeScript(
                fs::path(programDir) / name, "printf '%s\\n' \"$@\" > \"$HOOP_TEST_ARGS\"\n");
        }
    }

    fs::path data(const std::string& relative) const
    {
        return fs::path(places_.dataHome) / relative;
    }
    fs::path mimeApps() const { return fs::path(places_.configHome) / "mimeapps.list"; }

    fs::path root_;
    DesktopPlaces places_;
    std::string oldPath_;
    std::string oldPreload_;
};

TEST_F(DesktopTest, AssociationWritesTheTypesTheEntryTheIconsAndTheDefault)
{
    addPrograms(places_.programDir);
    writeText(mimeApps(),
        "[Default Applications]\ntext/plain=gedit.desktop;\n"
        "application/x-tajima-dst=other.desktop;older.desktop;\n");
    const DesktopResult result = associateDesignFiles(places_);
    ASSERT_TRUE(result.ok()) << result.error;
    for (const char* file : {"mime/packages/hoopscope.xml", "applications/hoopscope.desktop",
             "icons/hicolor/scalable/apps/hoopscope.svg",
             "icons/hicolor/scalable/mimetypes/application-x-tajima-dst.svg",
             "icons/hicolor/scalable/mimetypes/application-x-wilcom-emb.svg"}) {
        EXPECT_TRUE(fs::is_regular_file(data(file))) << file;
    }
    EXPECT_EQ(readText(mimeApps()),
        "[Default Applications]\ntext/plain=gedit.desktop;\n"
        "application/x-tajima-dst=hoopscope.desktop;other.desktop;older.desktop;\n");
    // shared-mime-info took the package: both types with their globs, DST with its magic.
    if (fs::exists("/usr/bin/update-mime-database")) {
        const std::string globs = readText(data("mime/globs2"));
        EXPECT_NE(globs.find("application/x-tajima-dst:*.dst"), std::string::npos) << globs;
        EXPECT_NE(globs.find("application/x-wilcom-emb:*.emb"), std::string::npos) << globs;
        EXPECT_NE(readText(data("mime/subclasses"))
                      .find("application/x-wilcom-emb application/x-ole-storage"),
            std::string::npos);
        EXPECT_NE(readText(data("mime/magic")).find("application/x-tajima-dst"), std::string::npos);
        // Every stitch format read has its type; PES by its globs and its magic.
        const std::string types = readText(data("mime/types"));
        for (const std::string& type : stitchMimeTypes()) {
            EXPECT_NE(types.find(type + "\n"), std::string::npos) << type;
        }
        EXPECT_NE(globs.find("application/x-brother-pes:*.pes"), std::string::npos) << globs;
        EXPECT_NE(globs.find("application/x-janome-jef:*.sow"), std::string::npos) << globs;
        const std::string magic = readText(data("mime/magic"));
        for (const char* type : {"application/x-brother-pes", "application/x-brother-pec",
                 "application/x-husqvarna-vp3", "application/x-pfaff-vip"}) {
            EXPECT_NE(magic.find(type), std::string::npos) << type;
        }
        // Both types have an icon.
        const std::string icons = readText(data("mime/icons"));
        EXPECT_NE(
            icons.find("application/x-wilcom-emb:application-x-wilcom-emb"), std::string::npos)
            << icons;
        // The type's name in a Chinese desktop.
        EXPECT_NE(readText(data("mime/application/x-tajima-dst.xml")).find("田岛 DST 刺绣版带"),
            std::string::npos);
    }
    // The entry as a desktop reads it, in the user's language (English where there is none).
    {
        GKeyFile* entry = g_key_file_new();
        ASSERT_TRUE(g_key_file_load_from_file(entry, data("applications/hoopscope.desktop").c_str(),
            G_KEY_FILE_KEEP_TRANSLATIONS, nullptr));
        auto localized = [&](const char* key, const char* locale) {
            gchar* text
                = g_key_file_get_locale_string(entry, "Desktop Entry", key, locale, nullptr);
            std::string value = text != nullptr ? text : "";
            g_free(text);
            return value;
        };
        EXPECT_EQ(localized("Comment", "zh_CN.UTF-8"),
            "以针迹或绣出的线查看刺绣版带（DST、PES、JEF、EXP 等）");
        EXPECT_EQ(localized("GenericName", "zh_CN"), "刺绣版带查看器");
        EXPECT_EQ(localized("Comment", "de_DE.UTF-8"),
            "View embroidery designs (DST, PES, JEF, EXP and more) as stitches or as sewn thread");
        // The viewer is offered for every format; DST alone was made its default above.
        gsize count = 0;
        gchar** types
            = g_key_file_get_string_list(entry, "Desktop Entry", "MimeType", &count, nullptr);
        std::vector<std::string> listed(types, types + count);
        g_strfreev(types);
        EXPECT_EQ(listed, stitchMimeTypes());
        EXPECT_EQ(localized("Name", "zh_CN"), "Hoopscope");
        g_key_file_free(entry);
    }
    // Twice is once: the same files with the same bytes.
    const auto once = snapshot(root_ / "data");
    const std::string listOnce = readText(mimeApps());
    ASSERT_TRUE(associateDesignFiles(places_).ok());
    EXPECT_EQ(snapshot(root_ / "data"), once);
    EXPECT_EQ(readText(mimeApps()), listOnce);

    // Taking it back removes what it wrote and only our default: the user's programs are back.
    ASSERT_TRUE(unassociateDesignFiles(places_).ok());
    EXPECT_FALSE(fs::exists(data("applications/hoopscope.desktop")));
    EXPECT_FALSE(fs::exists(data("mime/packages/hoopscope.xml")));
    EXPECT_FALSE(fs::exists(data("icons/hicolor/scalable/apps/hoopscope.svg")));
    EXPECT_EQ(readText(mimeApps()),
        "[Default Applications]\ntext/plain=gedit.desktop;\n"
        "application/x-tajima-dst=other.desktop;older.desktop;\n");
}

// A mimeapps.list that is a link to a file not made yet (kept with the user's dotfiles): the
// file is made where the link points, and the link stays.
TEST_F(DesktopTest, ADanglingMimeAppsLinkGetsItsTarget)
{
    addPrograms(places_.programDir);
    fs::create_directories(root_ / "dotfiles");
    fs::create_directories(mimeApps().parent_path());
    fs::create_symlink(root_ / "dotfiles" / "mimeapps.list", mimeApps());
    // A failure after the write takes back the file made, not the link.
    writeScript(root_ / "tools" / "update-mime-database", "exit 1\n");
    EXPECT_FALSE(associateDesignFiles(places_).ok());
    EXPECT_TRUE(fs::is_symlink(mimeApps()));
    EXPECT_FALSE(fs::exists(root_ / "dotfiles" / "mimeapps.list"));
    fs::remove(root_ / "tools" / "update-mime-database");

    const DesktopResult result = associateDesignFiles(places_);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(fs::is_symlink(mimeApps()));
    EXPECT_EQ(readText(root_ / "dotfiles" / "mimeapps.list"),
        "[Default Applications]\napplication/x-tajima-dst=hoopscope.desktop;\n");

    fs::remove(root_ / "dotfiles" / "mimeapps.list");
    ASSERT_TRUE(unassociateDesignFiles(places_).ok());
    EXPECT_TRUE(fs::is_symlink(mimeApps()));
}

TEST_F(DesktopTest, TheDesktopStartsTheViewerFromAnOddFolderWithTheFile)
{
    // Spaces, quotes, a dollar sign, a percent sign, a backtick and a backslash in the path.
    const std::string odd = (root_ / "my \"odd\" $HOME 100% `x` back\\slash" / "bin").string();
    fs::create_directories(odd);
    addPrograms(odd);
    places_.programDir = odd;
    ASSERT_TRUE(associateDesignFiles(places_).ok());

    const std::string argsFile = (root_ / "args.txt").string();
    ::setenv("HOOP_TEST_ARGS", argsFile.c_str(), 1);
    GDesktopAppInfo* info
        = g_desktop_app_info_new_from_filename(data("applications/hoopscope.desktop").c_str());
    ASSERT_NE(info, nullptr) << "GLib does not accept the desktop entry";
    // The entry is shown: TryExec found the viewer.
    EXPECT_TRUE(g_app_info_should_show(G_APP_INFO(info)));
    const std::string design = (root_ / "a design.dst").string();
    writeText(design, "LA:");
    gchar* uri = g_filename_to_uri(design.c_str(), nullptr, nullptr);
    GList* uris = g_list_append(nullptr, uri);
    GError* error = nullptr;
    const gboolean launched = g_app_info_launch_uris(G_APP_INFO(info), uris, nullptr, &error);
    EXPECT_TRUE(launched) << (error != nullptr ? error->message : "");
    if (error != nullptr) {
        g_error_free(error);
    }
    g_list_free_full(uris, g_free);
    g_object_unref(info);
    for (int i = 0; i < 1000 && readText(argsFile).find('\n') == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(readText(argsFile), design + "\n");
    ::unsetenv("HOOP_TEST_ARGS");

    // The thumbnailer's command line, read as the thumbnailers read it, names `hoop` there.
    ASSERT_TRUE(registerThumbnailer(places_, DesignKind::Dst).ok());
    GKeyFile* key = g_key_file_new();
    ASSERT_TRUE(g_key_file_load_from_file(
        key, data("thumbnailers/hoopscope-dst.thumbnailer").c_str(), G_KEY_FILE_NONE, nullptr));
    gchar* exec = g_key_file_get_string(key, "Thumbnailer Entry", "Exec", nullptr);
    gchar* tryExec = g_key_file_get_string(key, "Thumbnailer Entry", "TryExec", nullptr);
    ASSERT_NE(exec, nullptr);
    gchar** argv = nullptr;
    ASSERT_TRUE(g_shell_parse_argv(exec, nullptr, &argv, nullptr));
    std::string program = argv[0];
    for (std::size_t at; (at = program.find("%%")) != std::string::npos;) {
        program.replace(at, 2, "%");
    }
    EXPECT_EQ(program, odd + "/hoop");
    EXPECT_EQ(std::string(tryExec), odd + "/hoop");
    std::vector<std::string> rest(argv + 1, argv + g_strv_length(argv));
    EXPECT_EQ(rest, (std::vector<std::string>{"thumbnail", "-s", "%s", "%i", "%o"}));
    g_strfreev(argv);
    g_free(exec);
    g_free(tryExec);
    g_key_file_free(key);
}

TEST_F(DesktopTest, ThumbnailersAndThePropertiesEntryComeAndGo)
{
    addPrograms(places_.programDir);
    for (const DesignKind kind : {DesignKind::Dst, DesignKind::Emb}) {
        const std::string name = kind == DesignKind::Dst ? "dst" : "emb";
        const fs::path file = data("thumbnailers/hoopscope-" + name + ".thumbnailer");
        ASSERT_TRUE(registerThumbnailer(places_, kind).ok());
        const std::string text = readText(file);
        EXPECT_NE(text.find("MimeType=application/x-"
                      + std::string(kind == DesignKind::Dst ? "tajima-dst;" : "wilcom-emb;")),
            std::string::npos)
            << text;
        // The stitch thumbnailer draws every stitch format.
        EXPECT_EQ(
            text.find("application/x-brother-pes;") != std::string::npos, kind == DesignKind::Dst)
            << text;
        // The types the thumbnailer is for exist without the association.
        EXPECT_TRUE(fs::exists(data("mime/packages/hoopscope.xml")));
        ASSERT_TRUE(unregisterThumbnailer(places_, kind).ok());
        EXPECT_FALSE(fs::exists(file));
        EXPECT_TRUE(unregisterThumbnailer(places_, kind).ok()) << "removing twice is no error";
    }

    ASSERT_TRUE(registerPropertiesEntry(places_).ok());
    const fs::path dolphin = data("kio/servicemenus/hoopscope-properties.desktop");
    const fs::path nemo = data("nemo/actions/hoopscope-properties.nemo_action");
    EXPECT_NE(readText(dolphin).find("Name=Design properties"), std::string::npos);
    EXPECT_NE(readText(nemo).find("Name=Design properties"), std::string::npos);
    // KDE only offers service menus that are executable.
    EXPECT_NE(fs::status(dolphin).permissions() & fs::perms::owner_exec, fs::perms::none);
    // Valid desktop entries, as the freedesktop tools check them.
    if (fs::exists("/usr/bin/desktop-file-validate")) {
        ASSERT_TRUE(associateDesignFiles(places_).ok());
        for (const fs::path& entry : {dolphin, data("applications/hoopscope.desktop")}) {
            const Status valid
                = runAndWait("/usr/bin/desktop-file-validate", {entry.string()}, 60000);
            EXPECT_TRUE(valid) << entry << ": " << valid.message;
        }
    }
    ASSERT_TRUE(registerPropertiesEntry(places_).ok());
    ASSERT_TRUE(unregisterPropertiesEntry(places_).ok());
    EXPECT_FALSE(fs::exists(dolphin));
    EXPECT_FALSE(fs::exists(nemo));
}

TEST_F(DesktopTest, AMissingProgramWritesNothing)
{
    fs::create_directories(places_.programDir);
    const DesktopResult thumb = registerThumbnailer(places_, DesignKind::Emb);
    EXPECT_EQ(thumb.code, DesktopResult::Code::ProgramMissing);
    EXPECT_NE(thumb.error.find("hoop was not found in " + places_.programDir), std::string::npos);
    EXPECT_EQ(registerPropertiesEntry(places_).code, DesktopResult::Code::ProgramMissing);
    EXPECT_EQ(associateDesignFiles(places_).code, DesktopResult::Code::ProgramMissing);
    EXPECT_TRUE(snapshot(root_ / "data").empty());
    EXPECT_FALSE(fs::exists(mimeApps()));
}

TEST_F(DesktopTest, AFailureTakesBackWhatWasWritten)
{
    ASSERT_TRUE(test::FullDisk::shimLoaded()) << "run through ctest: the shim is preloaded";
    addPrograms(places_.programDir);
    const std::string list = "[Default Applications]\napplication/x-tajima-dst=other.desktop;\n";
    writeText(mimeApps(), list);

    // The disk fills up at the desktop entry, after the MIME package was written.
    fs::create_directories(data("applications"));
    DesktopResult result;
    {
        test::FullDisk full(data("applications").string());
        result = associateDesignFiles(places_);
    }
    EXPECT_EQ(result.code, DesktopResult::Code::Failed);
    EXPECT_NE(result.error.find("No space left on device"), std::string::npos) << result.error;
    EXPECT_EQ(snapshot(root_ / "data"), (std::map<std::string, std::string>{}));
    EXPECT_EQ(readText(mimeApps()), list);

    // The cache tool fails: the files go back as they were too, and its reason is said.
    writeScript(root_ / "tools" / "update-mime-database", "echo 'it went wrong' >&2\nexit 3\n");
    result = associateDesignFiles(places_);
    EXPECT_EQ(result.code, DesktopResult::Code::Failed);
    EXPECT_NE(result.error.find("update-mime-database failed: exit status 3 (it went wrong)"),
        std::string::npos)
        << result.error;
    EXPECT_EQ(snapshot(root_ / "data"), (std::map<std::string, std::string>{}));
    EXPECT_EQ(readText(mimeApps()), list);
    // An earlier registration stays as it was when a later one fails.
    fs::remove(root_ / "tools" / "update-mime-database");
    ASSERT_TRUE(registerPropertiesEntry(places_).ok());
    const auto before = snapshot(root_ / "data");
    writeScript(root_ / "tools" / "update-mime-database", "exit 1\n");
    EXPECT_FALSE(registerThumbnailer(places_, DesignKind::Dst).ok());
    EXPECT_EQ(snapshot(root_ / "data"), before);
}

TEST(WaitedProcess, SaysHowAToolEndedAndStopsOneThatHangs)
{
    struct Case
    {
        std::vector<std::string> args;
        std::string said; // "" for success
        int timeoutMs = 60000;
    };
    const Case cases[] = {
        {{"-c", "exit 0"}, ""},
        {{"-c", "echo first >&2; echo 'last line' >&2; exit 4"},
            "sh failed: exit status 4 (last line)"},
        {{"-c", "kill -KILL $$"}, "sh failed: it was ended by signal 9"},
        {{"-c", "exec sleep 600"}, "sh failed: it did not finish in time and was stopped", 500},
        // Closing its error output does not make a hanging tool look finished.
        {{"-c", "exec 2>&-; exec sleep 600"}, "sh failed: it did not finish in time", 500},
    };
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const Status s = runAndWait("sh", c.args, c.timeoutMs);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(120));
        if (c.said.empty()) {
            EXPECT_TRUE(s.isOk()) << s.message;
        } else {
            EXPECT_NE(s.message.find(c.said), std::string::npos) << s.message;
        }
    }
    EXPECT_EQ(runAndWait("no-such-tool-here", {}, 500).code, Status::Code::NotFound);
}

TEST_F(DesktopTest, AFolderNameThatIsNotUtf8IsRefused)
{
    places_.programDir = (root_ / "\xB4\xCC\xD0\xE5").string(); // "刺绣" in GBK
    addPrograms(places_.programDir);
    const DesktopResult result = associateDesignFiles(places_);
    EXPECT_EQ(result.code, DesktopResult::Code::Failed);
    EXPECT_NE(result.error.find("not UTF-8"), std::string::npos);
    EXPECT_TRUE(snapshot(root_ / "data").empty());
}

} // namespace
} // namespace hoop::desktop
