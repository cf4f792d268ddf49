# The settings of a build. All are empty by default, and no real value is ever committed.

function(korvane_setting name help pattern expected)
  set(${name} "" CACHE STRING "${help}")
  if(NOT "${${name}}" STREQUAL "" AND NOT "${${name}}" MATCHES "^${pattern}$")
    message(FATAL_ERROR "${name} must be ${expected}, or empty.")
  endif()
endfunction()

# Settings that are of no use without each other.
function(korvane_settings_together)
  set(missing "")
  foreach(name IN LISTS ARGN)
    if("${${name}}" STREQUAL "")
      list(APPEND missing ${name})
    endif()
  endforeach()
  if(missing AND NOT missing STREQUAL ARGN)
    list(JOIN ARGN ", " all)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "Set all of ${all}, or none. Missing: ${missing}.")
  endif()
endfunction()

# CMake's regular expressions cannot count.
string(REPEAT "[ -~]" 16 salt)
string(REPEAT "[0-9a-f]" 64 digest)
string(REPEAT "[A-Za-z0-9+/]" 43 key)

korvane_setting(KORVANE_DEV_SALT "Salt of the developer code's lock" "${salt}" "16 printable ASCII characters")
korvane_setting(KORVANE_DEV_DIGEST "Digest that opens the lock" "${digest}" "64 lower-case hexadecimal digits")
korvane_setting(KORVANE_SERVER "Address of the maker's web server" "https://[A-Za-z0-9.-]+(:[0-9]+)?(/[A-Za-z0-9._~/-]*)?"
                "an https address such as https://example.org")
korvane_setting(KORVANE_STATS_ENC_KEY "Key that encrypts telemetry" "${key}=" "32 bytes written in base64")
korvane_setting(KORVANE_STATS_MAC_KEY "Key that authenticates telemetry" "${key}=" "32 bytes written in base64")

korvane_settings_together(KORVANE_DEV_SALT KORVANE_DEV_DIGEST)
korvane_settings_together(KORVANE_SERVER KORVANE_STATS_ENC_KEY KORVANE_STATS_MAC_KEY)
