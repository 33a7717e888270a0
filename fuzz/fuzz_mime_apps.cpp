// mimeapps.list text on arbitrary bytes: making the viewer the default for the DST type must
// change nothing when done again, and neither must taking it back.
#include "settings/desktop/MimeAppsList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> types = {"application/x-tajima-dst"};
    const std::string once = hoop::desktop::setDefaultApplication(text, types, "hoopscope.desktop");
    if (hoop::desktop::setDefaultApplication(once, types, "hoopscope.desktop") != once) {
        std::abort();
    }
    const std::string dropped
        = hoop::desktop::dropDefaultApplication(once, types, "hoopscope.desktop");
    if (hoop::desktop::dropDefaultApplication(dropped, types, "hoopscope.desktop") != dropped) {
        std::abort();
    }
    return 0;
}
