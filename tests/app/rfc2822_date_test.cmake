# The changelog's date: the day of the week across leap years, century years and the
# months before March, which the rule counts with the year before.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/rfc2822_date.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../support/cases.cmake")
set(cases
  "2026-12-22|Tue, 22 Dec 2026 00:00:00 +0000"
  "2026-01-01|Thu, 01 Jan 2026 00:00:00 +0000"
  "2026-02-28|Sat, 28 Feb 2026 00:00:00 +0000"
  "2026-03-01|Sun, 01 Mar 2026 00:00:00 +0000"
  "2024-02-29|Thu, 29 Feb 2024 00:00:00 +0000"
  "2000-02-29|Tue, 29 Feb 2000 00:00:00 +0000"
  "1900-03-01|Thu, 01 Mar 1900 00:00:00 +0000"
  "2100-02-28|Sun, 28 Feb 2100 00:00:00 +0000"
  "2099-12-31|Thu, 31 Dec 2099 00:00:00 +0000"
  "2008-08-09|Sat, 09 Aug 2008 00:00:00 +0000")
set(failed 0)
zelvar_check_cases(failed zelvar_rfc2822_date ${cases})
if(NOT failed)
  message(STATUS "all dates right")
endif()
