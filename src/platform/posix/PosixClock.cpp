/*
 * Reads the system clock as local time and turns it into a day number and a minute of the day.
 */
#include "platform/posix/PosixClock.h"

#include "storage/CalendarDate.h"

#include <ctime>

namespace qinghe {

LocalDateTime localNow()
{
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    const DayNumber day = dayFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday));
    // 13:05 gives minute 785.
    return {day, static_cast<std::int16_t>(local.tm_hour * 60 + local.tm_min)};
}

} // namespace qinghe
