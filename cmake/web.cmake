# The browser build (emcmake): the app alone, linked against the libraries
# scripts/web built from their Debian sources into CB_WEB_SYSROOT. Tests,
# benchmarks and the asset tools are the native build's.
set(CB_WEB_SYSROOT "" CACHE PATH "Sysroot of the libraries built for the web")
if(NOT EXISTS "${CB_WEB_SYSROOT}/lib/libSDL2.a")
  message(FATAL_ERROR "CB_WEB_SYSROOT (${CB_WEB_SYSROOT}) holds no libraries; build with scripts/web")
endif()

function(cb_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM ARGN PREPEND "${CB_WEB_SYSROOT}/lib/")
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}"
    INTERFACE_INCLUDE_DIRECTORIES "${CB_WEB_SYSROOT}/include;${CB_WEB_SYSROOT}/include/SDL2")
endfunction()
# Archives by path: emcc would take -lSDL2_mixer for its own port, which it
# cannot download.
cb_web_library(PkgConfig::SDL2 libSDL2_image.a libSDL2_mixer.a libSDL2_ttf.a libfreetype.a libSDL2.a)
cb_web_library(SQLite::SQLite3 libsqlite3.a)
cb_web_library(box2d::box2d libbox2d.a)

set(CB_ASSET_DIR /assets)
set(CB_INSTALLED_ASSETS_FROM_BIN ../assets)
add_subdirectory(src)

file(WRITE ${CMAKE_BINARY_DIR}/library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_sources(cb_platform PRIVATE ${CMAKE_SOURCE_DIR}/src/platform/web/web_platform.cpp)
target_link_options(chalkboard PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1
  # The page starts the app on the first tap, once it may play sound.
  -sINVOKE_RUN=0 "-sEXPORTED_RUNTIME_METHODS=['FS','callMain']"
  # SDL2's audio built outside emscripten's port needs these two (in a file:
  # their names begin with a dollar sign, which make and the shell would eat).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json"
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2)
