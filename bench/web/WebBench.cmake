# The browser's benchmarks (included by cmake/Web.cmake after the game): the game's layers on the page's
# own services, muted, with the same assets and fonts as the site, without the web host's frame loop.
# Built with the game's include folders, libraries and JavaScript, but not by default:
# scripts/bench-web.sh builds it.
set(web_bench_app_srcs ${app_srcs})
list(FILTER web_bench_app_srcs EXCLUDE REGEX "/app/web/WebHost\\.cpp$")
add_executable(tavirelle_web_bench EXCLUDE_FROM_ALL
  ${platform_srcs} ${framework_srcs} ${game_srcs} ${example_srcs} ${web_bench_app_srcs}
  ${CMAKE_CURRENT_SOURCE_DIR}/bench/QuietLog.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/bench/web/WebBenchServices.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/bench/web/WebBench.cpp)
set_target_properties(tavirelle_web_bench PROPERTIES SUFFIX ".js")
foreach(property INCLUDE_DIRECTORIES LINK_DIRECTORIES LINK_LIBRARIES)
  get_target_property(value tavirelle ${property})
  if(value)
    set_property(TARGET tavirelle_web_bench PROPERTY ${property} ${value})
  endif()
endforeach()
target_include_directories(tavirelle_web_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/bench)
target_include_directories(tavirelle_web_bench SYSTEM PRIVATE ${web_headers})
add_dependencies(tavirelle_web_bench tavirelle_commit)
set(web_bench_link_options
  -sALLOW_MEMORY_GROWTH=1
  # The clip library where the native build reads it (the build setting's folder), the fonts where the
  # painter looks for them in the browser.
  "SHELL:--preload-file ${TAVIRELLE_ASSET_DIR}/clips@${TAVIRELLE_ASSET_DIR}/clips"
  "SHELL:--preload-file ${TAVIRELLE_ASSET_DIR}/sounds@${TAVIRELLE_ASSET_DIR}/sounds"
  "SHELL:--preload-file ${TAVIRELLE_FONT_DIR}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${TAVIRELLE_FONT_DIR}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
foreach(js IN LISTS TAVIRELLE_WEB_JS_LIBRARIES)
  list(APPEND web_bench_link_options "SHELL:--js-library ${js}")
endforeach()
target_link_options(tavirelle_web_bench PRIVATE ${web_bench_link_options})
