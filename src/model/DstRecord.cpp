#include "model/DstRecord.h"

#include "text/Messages.h"

#include <string>

namespace hoop {

Status checkDstSize(std::size_t size)
{
    if (size < kDstMinimumSize) {
        return Status::error(Status::Code::TooShort,
            msg("file is too short to hold a design (%1 bytes; at least 523 are needed)",
                {std::to_string(size)}));
    }
    if (size > kMaxDstFileSize) {
        return Status::error(Status::Code::TooLarge, msg("file is too large for a design"));
    }
    return Status::ok();
}

} // namespace hoop
