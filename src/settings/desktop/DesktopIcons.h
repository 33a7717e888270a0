// The icons the desktop integration puts in the user's hicolor theme, built into the program
// from data/icons so the registration never depends on finding the data folder.
#pragma once

#include <string_view>

namespace hoop::desktop {

std::string_view applicationIconSvg(); // data/icons/hoopscope.svg
std::string_view dstIconSvg(); // data/icons/application-x-tajima-dst.svg
std::string_view embIconSvg(); // data/icons/application-x-wilcom-emb.svg

} // namespace hoop::desktop
