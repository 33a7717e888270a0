#include "settings/desktop/DesktopIntegration.h"

#include "model/FileBytes.h"
#include "model/Utf8.h"
#include "settings/core/FolderTrust.h"
#include "settings/desktop/DesktopFiles.h"
#include "settings/desktop/FileBatch.h"
#include "settings/desktop/MimeAppsList.h"
#include "system/ProgramSearch.h"
#include "system/WaitedProcess.h"
#include "text/Messages.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>

namespace hoop::desktop {

namespace {

// The cache tools run on a handful of small files; a minute means they hang.
constexpr int kToolTimeoutMs = 60000;
constexpr std::uint64_t kMaxMimeAppsList = 1024 * 1024;

std::string xdgDir(const char* variable, const char* fallbackUnderHome)
{
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') {
        return value;
    }
    const std::string home = userHomeDir();
    return home.empty() ? std::string() : home + "/" + fallbackUnderHome;
}

std::string join(const std::string& dir, std::string_view relative)
{
    return dir + "/" + std::string(relative);
}

DesktopResult failed(const std::string& why)
{
    return {DesktopResult::Code::Failed, why};
}

// Whether the places can be written to at all; "" when they can.
std::string placesProblem(const DesktopPlaces& places)
{
    if (places.dataHome.empty() || places.dataHome.front() != '/' || places.configHome.empty()
        || places.configHome.front() != '/') {
        return msg("There is no home folder to register the programs in.");
    }
    if (!isValidUtf8(places.programDir)) {
        // Desktop entries are UTF-8 text: they cannot name a folder whose name is not.
        return msg("The programs' folder name is not UTF-8 text, so desktop entries cannot name "
                   "it: move the programs to a folder with such a name.");
    }
    return {};
}

// ProgramMissing when `name` is not an executable file in the program folder.
std::optional<DesktopResult> missingProgram(const DesktopPlaces& places, std::string_view name)
{
    if (isExecutableFile(join(places.programDir, name))) {
        return std::nullopt;
    }
    return DesktopResult{DesktopResult::Code::ProgramMissing,
        msg("%1 was not found in %2.", {name, places.programDir})};
}

bool exists(const std::string& path)
{
    struct stat st = {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Rebuilds the caches the desktop reads instead of the files themselves, with the tools that
// are installed (a desktop without them reads the files).
Status refreshCaches(const DesktopPlaces& places, bool mime, bool applications)
{
    if (mime && !findProgram("update-mime-database").empty()) {
        if (Status s
            = runAndWait("update-mime-database", {join(places.dataHome, "mime")}, kToolTimeoutMs);
            !s) {
            return s;
        }
    }
    if (applications && !findProgram("update-desktop-database").empty()) {
        if (Status s = runAndWait(
                "update-desktop-database", {join(places.dataHome, "applications")}, kToolTimeoutMs);
            !s) {
            return s;
        }
    }
    return Status::ok();
}

// Applies the batch, then the caches; when a cache tool fails the files go back as they were
// and the caches are rebuilt from them.
DesktopResult applyAll(FileBatch& batch, const DesktopPlaces& places, bool mime, bool applications)
{
    if (Status s = batch.apply(); !s) {
        return failed(s.message);
    }
    if (Status s = refreshCaches(places, mime, applications); !s) {
        batch.undo();
        refreshCaches(places, mime, applications);
        return failed(s.message);
    }
    return {};
}

// The text of mimeapps.list now ("" when there is none, also when it is a link to a file not
// made yet: writing it makes that file). `found` says whether there was a file.
Status readMimeApps(const std::string& path, std::string& text, bool& found)
{
    text.clear();
    struct stat st = {};
    found = ::stat(path.c_str(), &st) == 0 || errno != ENOENT;
    if (!found) {
        return Status::ok();
    }
    FileBytes file;
    if (Status s = FileBytes::open(path, file, kMaxMimeAppsList); !s) {
        return Status::error(s.code, msg("cannot read %1: %2", {path, s.message}));
    }
    const auto bytes = file.bytes();
    text.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return Status::ok();
}

// Whether a thumbnailer or the properties entry is still registered: they need the MIME types.
bool typesStillNeeded(const DesktopPlaces& places)
{
    std::vector<DesktopFile> users = propertiesFiles(places.programDir);
    users.push_back(thumbnailerFile(places.programDir, DesignKind::Dst));
    users.push_back(thumbnailerFile(places.programDir, DesignKind::Emb));
    for (const DesktopFile& file : users) {
        if (exists(join(places.dataHome, file.relativePath))) {
            return true;
        }
    }
    return false;
}

// Writes `files` for an entry that runs `program` from the program folder, with the MIME
// package its types come from.
DesktopResult registerWithTypes(
    const DesktopPlaces& places, std::string_view program, std::vector<DesktopFile> files)
{
    if (const std::string problem = placesProblem(places); !problem.empty()) {
        return failed(problem);
    }
    if (auto missing = missingProgram(places, program)) {
        return *missing;
    }
    files.insert(files.begin(), mimePackageFile());
    FileBatch batch;
    for (DesktopFile& file : files) {
        batch.write(
            join(places.dataHome, file.relativePath), std::move(file.contents), file.executable);
    }
    return applyAll(batch, places, true, false);
}

} // namespace

DesktopPlaces placesFromEnvironment(const std::string& programDir)
{
    return {
        programDir, xdgDir("XDG_DATA_HOME", ".local/share"), xdgDir("XDG_CONFIG_HOME", ".config")};
}

DesktopResult associateDesignFiles(const DesktopPlaces& places)
{
    if (const std::string problem = placesProblem(places); !problem.empty()) {
        return failed(problem);
    }
    if (auto missing = missingProgram(places, kViewerProgram)) {
        return *missing;
    }
    const std::string listPath = join(places.configHome, "mimeapps.list");
    std::string list;
    bool found = false;
    if (Status s = readMimeApps(listPath, list, found); !s) {
        return failed(s.message);
    }
    FileBatch batch;
    for (DesktopFile& file : associationFiles(places.programDir)) {
        batch.write(
            join(places.dataHome, file.relativePath), std::move(file.contents), file.executable);
    }
    batch.write(listPath, setDefaultApplication(list, {std::string(kDstMimeType)}, kViewerEntryId));
    return applyAll(batch, places, true, true);
}

DesktopResult unassociateDesignFiles(const DesktopPlaces& places)
{
    if (const std::string problem = placesProblem(places); !problem.empty()) {
        return failed(problem);
    }
    const std::string listPath = join(places.configHome, "mimeapps.list");
    std::string list;
    bool found = false;
    if (Status s = readMimeApps(listPath, list, found); !s) {
        return failed(s.message);
    }
    FileBatch batch;
    const bool keepTypes = typesStillNeeded(places);
    for (const DesktopFile& file : associationFiles(places.programDir)) {
        if (!(keepTypes && file.relativePath == mimePackageFile().relativePath)) {
            batch.remove(join(places.dataHome, file.relativePath));
        }
    }
    if (found) {
        batch.write(
            listPath, dropDefaultApplication(list, {std::string(kDstMimeType)}, kViewerEntryId));
    }
    return applyAll(batch, places, true, true);
}

DesktopResult registerThumbnailer(const DesktopPlaces& places, DesignKind kind)
{
    return registerWithTypes(places, kToolProgram, {thumbnailerFile(places.programDir, kind)});
}

DesktopResult unregisterThumbnailer(const DesktopPlaces& places, DesignKind kind)
{
    if (const std::string problem = placesProblem(places); !problem.empty()) {
        return failed(problem);
    }
    FileBatch batch;
    batch.remove(join(places.dataHome, thumbnailerFile(places.programDir, kind).relativePath));
    return applyAll(batch, places, false, false);
}

DesktopResult registerPropertiesEntry(const DesktopPlaces& places)
{
    return registerWithTypes(places, kPropertiesProgram, propertiesFiles(places.programDir));
}

DesktopResult unregisterPropertiesEntry(const DesktopPlaces& places)
{
    if (const std::string problem = placesProblem(places); !problem.empty()) {
        return failed(problem);
    }
    FileBatch batch;
    for (const DesktopFile& file : propertiesFiles(places.programDir)) {
        batch.remove(join(places.dataHome, file.relativePath));
    }
    return applyAll(batch, places, false, false);
}

} // namespace hoop::desktop
