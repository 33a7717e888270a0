#include "finder/search/FileDates.h"

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>

namespace hoop {

UtcDay utcDay(std::int64_t secondsSinceEpoch)
{
    constexpr std::int64_t kDay = 86400;
    std::int64_t day = secondsSinceEpoch / kDay;
    if (secondsSinceEpoch % kDay < 0) {
        --day;
    }
    return day;
}

UtcDay utcDayOf(int year, int month, int day)
{
    using namespace std::chrono;
    const sys_days d
        = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
            std::chrono::day{static_cast<unsigned>(day)}};
    return d.time_since_epoch().count();
}

bool readFileDates(const std::string& path, FileDates& out)
{
    struct statx sx = {};
    if (::statx(AT_FDCWD, path.c_str(), AT_STATX_SYNC_AS_STAT,
            STATX_BTIME | STATX_MTIME | STATX_CTIME, &sx)
        != 0) {
        return false;
    }
    out.createdIsBirthTime = (sx.stx_mask & STATX_BTIME) != 0;
    out.created = utcDay(out.createdIsBirthTime ? sx.stx_btime.tv_sec : sx.stx_ctime.tv_sec);
    out.modified = utcDay(sx.stx_mtime.tv_sec);
    return true;
}

} // namespace hoop
