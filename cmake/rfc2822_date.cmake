# zelvar_rfc2822_date(out date): the date "YYYY-MM-DD" as Debian's changelog writes it,
# with its day of the week: "2026-12-22" gives "Tue, 22 Dec 2026 00:00:00 +0000".
include_guard()

include("${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake")

function(zelvar_rfc2822_date out date)
  zelvar_read_date("${date}" year month day)
  zelvar_source_date_epoch(seconds "${date}")
  # 1970-01-01 was a Thursday; days before it count below zero.
  math(EXPR weekday "((${seconds} / 86400) % 7 + 11) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  if(day LESS 10)
    set(day "0${day}")
  endif()
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()
