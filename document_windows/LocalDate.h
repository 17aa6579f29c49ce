#pragma once

namespace framework {

// A calendar date of the local clock.
struct LocalDate {
    int day = 1;   // 1 .. 31
    int month = 1; // 1 .. 12
    int year = 1970;
};

// Today in the local time zone.
LocalDate Today();

} // namespace framework
