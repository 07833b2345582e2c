# The browser's benchmarks (included by cmake/Web.cmake): the game's layers on the headless services,
# with the same assets and fonts as the site, without the web host. Not built by default;
# scripts/bench-web.sh builds and runs it.
set(web_bench_app_srcs ${app_srcs})
list(FILTER web_bench_app_srcs EXCLUDE REGEX "/app/web/")
add_executable(tavirelle_web_bench EXCLUDE_FROM_ALL
  ${platform_srcs} ${framework_srcs} ${game_srcs} ${example_srcs} ${web_bench_app_srcs}
  ${CMAKE_CURRENT_SOURCE_DIR}/src/app/HeadlessServices.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/bench/QuietLog.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/bench/web/WebBench.cpp)
set_target_properties(tavirelle_web_bench PROPERTIES SUFFIX ".js")
target_include_directories(tavirelle_web_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/bench)
tavirelle_web_program(tavirelle_web_bench)
# The benchmarks read the clip library from the build's asset folder, as the native ones do.
target_link_options(tavirelle_web_bench PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  --preload-file ${TAVIRELLE_ASSET_DIR}/clips@${TAVIRELLE_ASSET_DIR}/clips
  --preload-file ${TAVIRELLE_ASSET_DIR}/sounds@${TAVIRELLE_ASSET_DIR}/sounds
  --preload-file ${TAVIRELLE_FONT_DIR}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf
  --preload-file ${TAVIRELLE_FONT_DIR}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf)
