// Editing the text of a mimeapps.list file (freedesktop MIME applications associations): the
// user's default program per MIME type. Every line that is not about the given types is kept
// as it was, comments and other sections included.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hoop::desktop {

// Makes `entryId` the default for each of `types`: it comes first in the type's line in
// [Default Applications], before the programs the line listed, which stay as the fallbacks
// (the line and the section are added when missing), and `entryId` is taken out of those
// types' [Removed Associations] lines (a line left empty goes). Applying it to its own result
// changes nothing; dropDefaultApplication on the result gives the programs listed before.
std::string setDefaultApplication(
    std::string_view text, const std::vector<std::string>& types, std::string_view entryId);

// Takes `entryId` out of the [Default Applications] lines of `types` (a line left empty goes);
// the other programs listed stay, in their order.
std::string dropDefaultApplication(
    std::string_view text, const std::vector<std::string>& types, std::string_view entryId);

} // namespace hoop::desktop
