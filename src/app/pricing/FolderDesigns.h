// The designs of one folder read for the report without the viewer: named and ordered as the
// browser lists them (directory order, every format read by its extension in any case, folders
// left out), each read for its stitch count and size. For `hoop price`; the browser has these from
// its listing.
#pragma once

#include "app/pricing/TotalReport.h"
#include "model/Status.h"

#include <functional>
#include <string>
#include <vector>

namespace hoop {

// Called for each design that cannot be read, with its path and why.
using UnreadableDesign = std::function<void(const std::string& path, const Status& status)>;

// Fills `designs` with the designs of `folder` in directory order. A folder that cannot be
// listed is an error that names it, and `designs` is left empty; a design that cannot be read
// is listed as unreadable and reported to `unreadable`.
Status readFolderDesigns(const std::string& folder, std::vector<ReportDesign>& designs,
    const UnreadableDesign& unreadable = {});

} // namespace hoop
