#include "app/pricing/FolderDesigns.h"

#include "formats/DesignLoad.h"
#include "formats/StitchFormat.h"
#include "model/Tembs.h"
#include "text/Messages.h"
#include "text/SystemError.h"

#include <filesystem>
#include <system_error>

namespace hoop {

Status readFolderDesigns(const std::string& folder, std::vector<ReportDesign>& designs,
    const UnreadableDesign& unreadable)
{
    namespace fs = std::filesystem;
    designs.clear();
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    std::vector<std::string> names;
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (isDesignFileName(name) && !it->is_directory(typeError)) {
            names.push_back(name);
        }
    }
    if (ec) {
        const Status::Code code = ec == std::errc::no_such_file_or_directory
            ? Status::Code::NotFound
            : Status::Code::Unreadable;
        return Status::error(
            code, msg("cannot list %1: %2", {folder, systemErrorText(ec.value())}));
    }

    designs.reserve(names.size());
    for (const std::string& name : names) {
        ReportDesign design;
        design.name = name.substr(0, name.find_last_of('.'));
        const std::string path = (fs::path(folder) / name).string();
        Tembs model;
        if (const Status s = loadDesignFile(path, model); s) {
            design.readable = true;
            design.stitches = model.stitchs();
            design.width = model.width();
            design.height = model.height();
        } else if (unreadable) {
            unreadable(path, s);
        }
        designs.push_back(std::move(design));
    }
    return Status::ok();
}

} // namespace hoop
