# The browser build: the game compiled to WebAssembly with emscripten (emcmake; scripts/build-web.sh
# configures it against the libraries it built into build/web/prefix). The same layers as the native
# build, without the desktop's backends (SDL, SDL_mixer, libcurl, child processes) and with the web host
# (src/app/web) as the program. Its output is the site: tavirelle.js, tavirelle.wasm, and tavirelle.data
# (the assets and the font files, packed by emscripten's file packager), beside index.html.

set(TAVIRELLE_WEB_PREFIX "" CACHE PATH "Prefix of the WebAssembly libraries (cairo, pixman, freetype, libpng, zlib, libjpeg-turbo)")
set(TAVIRELLE_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Folder of the DejaVu font files packed into the site")
if(NOT TAVIRELLE_WEB_PREFIX)
  message(FATAL_ERROR "the browser build needs -DTAVIRELLE_WEB_PREFIX=... (scripts/build-web.sh sets it)")
endif()

# The JavaScript the program links with: each file a library of functions the C++ side calls. A new
# service's file goes on this list.
set(TAVIRELLE_WEB_JS_LIBRARIES
  ${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/js/host.js
  ${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/js/sound.js
  ${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/js/fetch.js
  ${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/js/download.js
  ${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/js/links.js
  ${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/js/console.js
)

# Header-only libraries come from the machine's own include folder, which emscripten must not search as
# a whole (its C library would clash): a folder of links to just those.
set(web_headers ${CMAKE_CURRENT_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${web_headers})
file(CREATE_LINK /usr/include/nlohmann ${web_headers}/nlohmann SYMBOLIC)

# size_t is 32 bits here: hashes that mix 64-bit constants into one are meant to drop the high half.
target_compile_options(tavirelle_warnings INTERFACE -Wno-shorten-64-to-32)

# Sources of the folders, less the files matching `exclude` (a regular expression).
function(tavirelle_web_sources out exclude)
  set(srcs)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE dir_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND srcs ${dir_srcs})
  endforeach()
  list(FILTER srcs EXCLUDE REGEX "${exclude}")
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# The desktop's backends stay out; their stand-ins and the web backends take their place.
tavirelle_web_sources(platform_srcs
  "/(CurlWebClient|MixerLibrary|MixerSoundSystem|SaveDialogBackends|Subprocess)\\.cpp$" src/platform)
tavirelle_web_sources(framework_srcs "^$" src/framework)
tavirelle_web_sources(game_srcs "^$" src/shell src/makeover src/dressup src/photo src/ads src/promo)
tavirelle_web_sources(example_srcs "^$" examples/tour)
# The hosts' shared parts, the pacing and pointer mapping of the desktop host, and the web host.
tavirelle_web_sources(app_srcs "/(main|CommandLine|HeadlessHost|HeadlessServices)\\.cpp$" src/app)
list(FILTER app_srcs EXCLUDE REGEX "/app/desktop/")
list(APPEND app_srcs
  ${CMAKE_CURRENT_SOURCE_DIR}/src/app/desktop/FramePacer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/app/desktop/PointerMapping.cpp)
list(FILTER app_srcs EXCLUDE REGEX "/app/web/main\\.cpp$")

# The game throws and catches (bad files, a script's failed check): WebAssembly's own exceptions, which
# cost nothing until one is thrown.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# What the older standard library lacks, in every file.
add_compile_options(-include ${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/compat/StandardLibraryGaps.h)

add_executable(tavirelle ${platform_srcs} ${framework_srcs} ${game_srcs} ${example_srcs} ${app_srcs}
  src/app/web/main.cpp)
set_target_properties(tavirelle PROPERTIES SUFFIX ".js")
target_include_directories(tavirelle PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR}/examples
  ${CMAKE_CURRENT_BINARY_DIR}/generated ${TAVIRELLE_WEB_PREFIX}/include ${TAVIRELLE_WEB_PREFIX}/include/cairo
  ${TAVIRELLE_WEB_PREFIX}/include/freetype2)
target_include_directories(tavirelle SYSTEM PRIVATE ${web_headers})
target_link_libraries(tavirelle PRIVATE tavirelle_warnings)
add_dependencies(tavirelle tavirelle_commit)
target_link_directories(tavirelle PRIVATE ${TAVIRELLE_WEB_PREFIX}/lib)
target_link_libraries(tavirelle PRIVATE cairo pixman-1 freetype png16 z turbojpeg)

set(web_link_options
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXPORTED_RUNTIME_METHODS=[callMain,FS]
  -sEXPORTED_FUNCTIONS=[_main,_malloc,_free]
  # The page calls main itself once the glue has the canvas and the query.
  -sINVOKE_RUN=0
  # The assets and the two font faces the game's texts use, in tavirelle.data.
  "SHELL:--preload-file ${TAVIRELLE_ASSET_DIR}/clips@/assets/clips"
  "SHELL:--preload-file ${TAVIRELLE_ASSET_DIR}/sounds@/assets/sounds"
  "SHELL:--preload-file ${TAVIRELLE_FONT_DIR}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${TAVIRELLE_FONT_DIR}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
foreach(js IN LISTS TAVIRELLE_WEB_JS_LIBRARIES)
  list(APPEND web_link_options "SHELL:--js-library ${js}")
endforeach()
target_link_options(tavirelle PRIVATE ${web_link_options})
set_property(TARGET tavirelle APPEND PROPERTY LINK_DEPENDS ${TAVIRELLE_WEB_JS_LIBRARIES})

# The site: the page beside the program.
add_custom_command(TARGET tavirelle POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/page/index.html
    $<TARGET_FILE_DIR:tavirelle>/index.html)

# The browser benchmarks, built only when asked for (scripts/bench-web.sh).
include(${CMAKE_CURRENT_SOURCE_DIR}/bench/web/WebBench.cmake)
