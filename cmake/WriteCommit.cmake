# Writes BuildCommit.h with the commit the sources are at, rewriting it only when that changed so that a
# build with no new commit recompiles nothing. Run at build time: cmake -DSOURCE_DIR=.. -DOUT=.. -DCOMMIT=..
if(NOT COMMIT)
  execute_process(COMMAND git -C "${SOURCE_DIR}" describe --always --dirty --abbrev=10
    OUTPUT_VARIABLE COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed OR NOT COMMIT)
    set(COMMIT "unknown")
  endif()
endif()
set(text "#pragma once\n// Generated at build time by cmake/WriteCommit.cmake.\nnamespace tav::settings {\ninline constexpr const char* COMMIT = \"${COMMIT}\";\n}\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
