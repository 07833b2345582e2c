#!/usr/bin/env bash
# Builds the browser build with Debian's emscripten: first the third-party libraries for WebAssembly,
# from Debian's source packages, into build/web/prefix: zlib, libpng, pixman, freetype, libjpeg-turbo
# (with its TurboJPEG API) and cairo (image surfaces, PNG, FreeType fonts); then the game against them
# (cmake/Web.cmake, in build/web/game), and the site in build/web/site: index.html, tavirelle.js,
# tavirelle.wasm, tavirelle.data (the assets and fonts) and scripts/ (the example input scripts).
# Needs nothing from the network but Debian's archive (run scripts/install-deps.sh --web first).
#
# Each library builds once: its stamp records the source version and the recipe, so a second run
# skips what is built and rebuilds a library (and what depends on it) only when either changes.
# One line per step; each step's full output goes to build/web/logs/NAME.log.
#
#   scripts/build-web.sh [--jobs N] [--check] [--libraries-only]
#
# --check also builds the check program (tools/web-check/) with emcc and natively, runs both and
# compares their pictures. --libraries-only stops after the libraries.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
web=${TAVIRELLE_WEB_DIR:-$root/build/web}
jobs=$(nproc)
check=false
game=true
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs=${2:?--jobs needs a number}; shift 2 ;;
    --check) check=true; shift ;;
    --libraries-only) game=false; shift ;;
    -h | --help) sed -n '2,18s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) echo "build-web: unknown option '$1' (see --help)" >&2; exit 2 ;;
  esac
done

prefix=$web/prefix
srcdir=$web/src
builddir=$web/build
stamps=$web/stamps
logs=$web/logs
mkdir -p "$prefix" "$srcdir/downloads" "$builddir" "$stamps" "$logs"

say() { echo "build-web: $*"; }
fail() {
  echo "build-web: $*" >&2
  exit 1
}

for tool in emcc emconfigure emcmake emmake emar node apt-get dpkg-source cmake autoreconf gtkdocize patch; do
  command -v "$tool" >/dev/null || fail "'$tool' is missing: run scripts/install-deps.sh --web"
done

# Debian's emscripten reads its node modules (acorn) from here.
export NODE_PATH=/usr/share/nodejs
# Debian's emscripten keeps a read-only cache of prebuilt system libraries. Our own cache is a folder
# we can write, seeded with links to those prebuilt libraries, so that a variant Debian does not ship
# builds into it at first use, without root.
export EM_CACHE=$web/emcache
export EM_FROZEN_CACHE=
debian_cache=/usr/share/emscripten/cache
if [ ! -e "$EM_CACHE/.tavirelle-seeded" ]; then
  say "seeding the emscripten cache from $debian_cache"
  rm -rf "$EM_CACHE"
  mkdir -p "$EM_CACHE"
  if [ -d "$debian_cache/sysroot" ] && [ -f "$debian_cache/sysroot_install.stamp" ]; then
    cp -rs "$debian_cache/sysroot" "$EM_CACHE/"
    cp "$debian_cache/sysroot_install.stamp" "$EM_CACHE/"
  fi
  touch "$EM_CACHE/.tavirelle-seeded"
fi
# emconfigure and emcmake point pkg-config at the emscripten sysroot; this adds our prefix.
export EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig
# Debian's own optimisation level, so that both builds run the same code paths.
export CFLAGS="-O2"
export CXXFLAGS="-O2"
export CPPFLAGS="-I$prefix/include"
export LDFLAGS="-L$prefix/lib"

# shellcheck disable=SC1091
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")

# Runs "$@" with its output in the step's log; on failure prints the log's end and stops.
run_logged() {
  local log=$1
  shift
  if ! "$@" >>"$log" 2>&1; then
    echo "build-web: failed: $*" >&2
    echo "build-web: the last lines of $log:" >&2
    tail -n 25 "$log" >&2
    exit 1
  fi
}

# Unpacks Debian's source package PKG into $srcdir/PKG (once) and prints its version.
fetch_source() {
  local pkg=$1
  local log=$logs/source-$pkg.log dest=$srcdir/$pkg
  if [ -f "$dest/.tavirelle-version" ]; then
    cat "$dest/.tavirelle-version"
    return
  fi
  : >"$log"
  if ! apt-get source --print-uris "$pkg" >/dev/null 2>&1; then
    fail "no source package '$pkg': add Debian's deb-src lines with scripts/install-deps.sh --web"
  fi
  say "fetching the source of $pkg" >&2
  (
    cd "$srcdir/downloads"
    # The newest version first, then the release's own when a mirror lacks the update's files.
    apt-get source --download-only "$pkg" >>"$log" 2>&1 ||
      apt-get source --download-only "$pkg/$codename" >>"$log" 2>&1 || true
  )
  local dsc version
  # shellcheck disable=SC2012 # Debian's file names have no blanks
  dsc=$(ls -t "$srcdir/downloads/${pkg}_"*.dsc 2>/dev/null | head -n 1)
  [ -n "$dsc" ] || fail "could not download the source of $pkg (see $log)"
  version=$(sed -n 's/^Version: //p' "$dsc")
  rm -rf "$dest"
  if ! dpkg-source -x "$dsc" "$dest" >>"$log" 2>&1; then
    # A mirror that lacks the Debian changes still gives the upstream tarball: build that, and say so.
    local upstream=${version#*:}
    upstream=${upstream%-*}
    local orig="" candidate
    for candidate in "$srcdir/downloads/${pkg}_${upstream}.orig.tar."*; do
      case "$candidate" in *.asc) ;; *) [ -f "$candidate" ] && orig=$candidate ;; esac
    done
    [ -n "$orig" ] || fail "could not unpack the source of $pkg (see $log)"
    say "warning: $pkg's Debian changes could not be fetched; building the upstream $upstream" >&2
    version="$upstream (upstream)"
    mkdir -p "$dest"
    tar -xf "$orig" -C "$dest" --strip-components=1
  fi
  # dpkg-source leaves links to the upstream tarballs beside the tree; they stay in downloads/.
  rm -f "$srcdir/${pkg}_"*
  echo "$version" >"$dest/.tavirelle-version"
  echo "$version"
}

# The stamp key of a library: its source version, its recipe and the keys of what it links against.
key_of() {
  local name=$1 version=$2
  shift 2
  {
    echo "$version"
    declare -f "recipe_$name"
    cat "$root/scripts/web-patches/$name-"*.patch 2>/dev/null || true
    echo "$CFLAGS"
    for dep in "$@"; do cat "$stamps/$dep"; done
  } | sha256sum | cut -c1-16
}

# Builds library NAME from source package PKG with recipe_NAME, after DEPS.
build() {
  local name=$1 pkg=$2
  shift 2
  local version key log=$logs/$name.log
  version=$(fetch_source "$pkg")
  key=$(key_of "$name" "$version" "$@")
  if [ -f "$stamps/$name" ] && [ "$(cat "$stamps/$name")" = "$key" ]; then
    say "$name $version: up to date"
    return
  fi
  rm -f "$stamps/$name"
  : >"$log"
  local start=$SECONDS
  rm -rf "${builddir:?}/$name"
  mkdir -p "$builddir/$name"
  (
    cd "$builddir/$name"
    "recipe_$name" "$srcdir/$pkg" "$log"
  )
  echo "$key" >"$stamps/$name"
  say "$name $version: built in $((SECONDS - start)) s"
}

recipe_zlib() {
  local src=$1 log=$2
  cp -a "$src/." .
  run_logged "$log" emconfigure ./configure --prefix="$prefix" --static
  run_logged "$log" emmake make -j"$jobs" libz.a
  run_logged "$log" emmake make install
}

cmake_library() {
  local src=$1 log=$2
  shift 2
  run_logged "$log" emcmake cmake "$src" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="$CFLAGS" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@"
  run_logged "$log" cmake --build . -j "$jobs"
  run_logged "$log" cmake --install .
}

recipe_libpng() {
  cmake_library "$1" "$2" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix"
}

recipe_freetype() {
  # TrueType outlines need neither HarfBuzz, bzip2 nor Brotli; zlib and libpng as Debian builds it.
  cmake_library "$1" "$2" -DBUILD_SHARED_LIBS=OFF -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DZLIB_ROOT="$prefix"
}

recipe_jpeg() {
  # WebAssembly has none of the library's SIMD code; the C code gives the same bytes. CMake's type
  # size checks run a test program, which emcmake cannot run here, so give wasm32's sizes.
  cmake_library "$1" "$2" -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4 \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=ON \
    -DWITH_JAVA=OFF -DCMAKE_INSTALL_LIBDIR="$prefix/lib" -DCMAKE_INSTALL_INCLUDEDIR="$prefix/include"
}

recipe_pixman() {
  local src=$1 log=$2
  run_logged "$log" emconfigure "$src/configure" --host=wasm32-unknown-emscripten --prefix="$prefix" \
    --disable-shared --enable-static --disable-openmp --disable-mmx --disable-sse2 --disable-ssse3 --disable-vmx --disable-arm-simd \
    --disable-arm-neon --disable-arm-a64-neon --disable-arm-iwmmxt --disable-mips-dspr2 \
    --disable-loongson-mmi --disable-gtk --disable-libpng --disable-timers
  run_logged "$log" emmake make -j"$jobs" -C pixman
  run_logged "$log" emmake make -C pixman install
  run_logged "$log" emmake make install-pkgconfigDATA
}

recipe_cairo() {
  local src=$1 log=$2
  # A copy of the source, so that our patches and the regenerated build files stay out of it.
  cp -a "$src/." .
  # cairo casts some callbacks to pointers of another signature, which WebAssembly traps on.
  for change in "$root"/scripts/web-patches/cairo-*.patch; do
    run_logged "$log" patch -p1 --forward -i "$change"
  done
  # Debian's patches change configure.ac and Makefile.am, so regenerate as Debian does.
  run_logged "$log" autoreconf -fi
  # configure cannot run test programs to find the float word order: WebAssembly is little-endian.
  run_logged "$log" emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" \
    --disable-shared --enable-static --enable-png --enable-ft --disable-fc --disable-xlib \
    --disable-xlib-xrender --disable-xcb --disable-quartz --disable-win32 --disable-egl --disable-glx \
    --disable-wgl --disable-script --disable-ps --disable-pdf --disable-svg --disable-interpreter \
    --disable-trace --disable-gobject --disable-symbol-lookup --disable-valgrind --disable-full-testing \
    --disable-gtk-doc --without-x ax_cv_c_float_words_bigendian=no
  run_logged "$log" emmake make -j"$jobs" -C src
  run_logged "$log" emmake make -C src install
}

build zlib zlib
build libpng libpng1.6 zlib
build freetype freetype zlib libpng
build jpeg libjpeg-turbo
build pixman pixman
build cairo cairo zlib libpng freetype pixman
say "libraries in $prefix ($((SECONDS)) s in all, $jobs jobs)"

if $check; then
  "$root/tools/web-check/run.sh" "$web"
fi

$game || exit 0

# The game, built against the libraries; the site is laid out afresh from its output.
gamedir=$web/game
site=$web/site
log=$logs/game.log
: >"$log"
start=$SECONDS
run_logged "$log" emcmake cmake -S "$root" -B "$gamedir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTAVIRELLE_WERROR=ON -DTAVIRELLE_WEB_PREFIX="$prefix"
run_logged "$log" cmake --build "$gamedir" -j "$jobs"
rm -rf "$site"
mkdir -p "$site"
for file in index.html tavirelle.js tavirelle.wasm tavirelle.data; do
  cp "$gamedir/$file" "$site/$file"
done
# The example input scripts, for ?script=scripts/NAME.txt.
cp -r "$root/assets/scripts" "$site/scripts"
say "the game: built in $((SECONDS - start)) s; the site is in $site ($(du -sh "$site" | cut -f1))"
