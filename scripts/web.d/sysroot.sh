#!/usr/bin/env bash
# Builds the libraries the app links (SDL2 and its image, mixer and font
# libraries, FreeType, Box2D, SQLite) for WebAssembly from their Debian
# source packages, into a sysroot of static archives and headers.
#   sysroot.sh CACHE_DIR   sources in CACHE_DIR/src, result in CACHE_DIR/sysroot
# The caller checks CACHE_DIR/sysroot/.complete to reuse a finished one.
set -euo pipefail
cache=$1
src=$cache/src
work=$cache/build
root=$cache/sysroot
jobs=${CB_WEB_JOBS:-8}
mkdir -p "$src" "$work" "$root"
rm -rf "$root" "$work" && mkdir -p "$root" "$work"

# emcmake's own emulator flag is one node 20 rejects, so every try_run would
# read its exit code; plain node with the old fetch off runs the tests.
emulator="$(command -v node);--no-experimental-fetch"
cmake_lib() {  # cmake_lib NAME SOURCE_DIR [ARGS...]
  local name=$1 dir=$2
  shift 2
  echo "web: building $name"
  emcmake cmake -S "$dir" -B "$work/$name" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$root" -DCMAKE_PREFIX_PATH="$root" -DCMAKE_FIND_ROOT_PATH="$root" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log"; return 1; }
  { cmake --build "$work/$name" -j"$jobs" && cmake --install "$work/$name"; } >>"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log"; return 1; }
}
dir_of() { find "$src/" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

cmake_lib box2d "$(dir_of box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# SQLite: its one-file form is made from the source tree by the native
# tools (tclsh), then compiled for the web.
echo "web: building sqlite3"
sq=$(dir_of sqlite3)
mkdir -p "$work/sqlite3"
(cd "$work/sqlite3" && "$sq/configure" --disable-tcl >/dev/null && make -j"$jobs" sqlite3.c >/dev/null) >"$work/sqlite3.log" 2>&1 ||
  { tail -30 "$work/sqlite3.log"; exit 1; }
mkdir -p "$root/include" "$root/lib"
emcc -O2 -c "$work/sqlite3/sqlite3.c" -o "$work/sqlite3/sqlite3.o" -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
  -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0
emar rcs "$root/lib/libsqlite3.a" "$work/sqlite3/sqlite3.o"
cp "$work/sqlite3/sqlite3.h" "$work/sqlite3/sqlite3ext.h" "$root/include/"

# FreeType with nothing it would need another library for (the app's fonts
# are plain TrueType files).
cmake_lib freetype "$(dir_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

cmake_lib sdl2 "$(dir_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF

# Pictures through stb_image (PNG and JPEG without libpng or libjpeg), PNG
# saving through its bundled miniz.
cmake_lib sdl2_image "$(dir_of libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_DEPS_SHARED=OFF

# MP3 through the bundled dr_mp3 decoder, nothing else.
cmake_lib sdl2_mixer "$(dir_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_DEPS_SHARED=OFF

cmake_lib sdl2_ttf "$(dir_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF

touch "$root/.complete"
echo "web: libraries ready in $root"
