# shellcheck shell=bash
# What all scripts share: the checkout's places and the environment of its compiler cache and Wine prefix.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Cross-built dependencies are the same for every checkout, so they live in the user's cache.
export QV_DEPENDENCIES=${QV_DEPENDENCIES:-${XDG_CACHE_HOME:-$HOME/.cache}/qvdes/dependencies}

export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

export WINEPREFIX=${QV_WINEPREFIX:-$root/build/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# Without the debugger a crash ends the process with a failure; with it (QV_DEBUGGER=1) it prints a backtrace.
export WINEDLLOVERRIDES="mscoree,mshtml="
[[ ${QV_DEBUGGER:-} ]] || WINEDLLOVERRIDES+=";winedbg.exe=d"
wine_locale=${QV_LOCALE:-zh_CN.UTF-8}

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# Wine shows the whole file system as drive Z.
windows_path() {
    echo "Z:$(realpath -m -- "$1" | tr / '\134')"
}
