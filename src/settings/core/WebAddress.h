// The rule for web addresses the programs open from settings (the home page of the viewer's
// and the finder's credit links): only http and https pages, so a setting can never make the
// desktop open a local file, run a "file:" or custom-scheme handler, or pass an option.
#pragma once

#include <string_view>

namespace hoop {

// True for "http://host..." and "https://host..." (scheme in any case) with a non-empty host
// and no blank or control character anywhere; false for everything else.
bool isWebAddress(std::string_view address);

} // namespace hoop
