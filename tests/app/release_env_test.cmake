# The release date's SOURCE_DATE_EPOCH (cmake/source_date_epoch.cmake): days since 1970 across leap days, century years
# and the months before March, against the seconds that `date -u -d DATE +%s` gives.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/source_date_epoch.cmake")
set(cases
  "1970-01-01|0"
  "1970-03-01|5097600"
  "1999-12-31|946598400"
  "2000-02-29|951782400"
  "2000-03-01|951868800"
  "2024-02-29|1709164800"
  "2026-12-22|1797897600"
  "2100-02-28|4107456000"
  "2100-03-01|4107542400")
set(failed 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 date)
  list(GET parts 1 expected)
  zelvar_source_date_epoch(got "${date}")
  if(NOT got STREQUAL expected)
    message(SEND_ERROR "${date}: got ${got}, expected ${expected}")
    set(failed 1)
  endif()
endforeach()
if(NOT failed)
  message(STATUS "all epochs right")
endif()
