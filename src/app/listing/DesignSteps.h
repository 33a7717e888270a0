// Stepping to the previous or next design of the folder list from the design shown. Plain
// functions over the names (bytes, as DesignFolder lists them; the window steps by file names
// with their extensions, so rose.dst and rose.pes are two designs), so the rules are easy to
// check.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hoop {

// Whether two design names are the same without regard to case: UTF-8 names compare as
// Unicode text, names in another code page by their ASCII letters.
bool sameDesignName(const std::string& a, const std::string& b);

// Index of the first name that is the same as `name` (sameDesignName); -1 when absent.
int findDesign(const std::vector<std::string>& names, const std::string& name);

// The entry before `name`; none on the first entry or when `name` is not listed.
std::optional<int> previousDesign(const std::vector<std::string>& names, const std::string& name);

// The entry after `name`; none on the last entry or for an empty list. A name that is not
// listed steps to the first entry.
std::optional<int> nextDesign(const std::vector<std::string>& names, const std::string& name);

} // namespace hoop
