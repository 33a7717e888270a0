#include "app/colour/ChartFiles.h"

#include <algorithm>
#include <set>

namespace hoop {

namespace {

bool isChartName(const std::string& file)
{
    if (file.size() <= 4) {
        return false;
    }
    std::string ext = file.substr(file.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return ext == ".tch";
}

} // namespace

std::vector<ChartFile> listThreadCharts(std::span<const std::filesystem::path> folders)
{
    namespace fs = std::filesystem;
    std::vector<ChartFile> charts;
    std::set<std::string> seen;
    for (const fs::path& folder : folders) {
        std::vector<ChartFile> here;
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string file = it->path().filename().string();
            std::error_code statError;
            if (!isChartName(file) || !it->is_regular_file(statError)) {
                continue;
            }
            here.push_back({file.substr(0, file.size() - 4), it->path()});
        }
        std::sort(here.begin(), here.end(),
            [](const ChartFile& a, const ChartFile& b) { return a.name < b.name; });
        for (ChartFile& chart : here) {
            if (seen.insert(chart.name).second) {
                charts.push_back(std::move(chart));
            }
        }
    }
    return charts;
}

} // namespace hoop
