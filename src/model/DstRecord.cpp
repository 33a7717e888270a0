#include "model/DstRecord.h"

#include <string>

namespace hoop {

Status checkDstSize(std::size_t size)
{
    if (size < kDstMinimumSize) {
        return Status::error(Status::Code::TooShort,
            "file is too short to hold a design (" + std::to_string(size)
                + " bytes; at least 523 are needed)");
    }
    if (size > kMaxDstFileSize) {
        return Status::error(Status::Code::TooLarge, "file is too large for a design");
    }
    return Status::ok();
}

} // namespace hoop
