# shellcheck shell=bash
# What all scripts share: the checkout's places and the environment of its compiler cache and Wine prefix.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Cross-built dependencies are the same for every checkout, so they live in the user's cache.
export QV_DEPENDENCIES=${QV_DEPENDENCIES:-${XDG_CACHE_HOME:-$HOME/.cache}/qvdes/dependencies}

export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

# QV_DPI=120 or 144 gives a screen of that many pixels per inch, in a prefix of its own; the usual one has 96.
screen_dpi=${QV_DPI:-96}
[[ $screen_dpi =~ ^[1-9][0-9]*$ ]] || { echo "QV_DPI is a number of pixels per inch, not '$screen_dpi'" >&2; exit 1; }
if ((screen_dpi == 96)); then
    export WINEPREFIX=${QV_WINEPREFIX:-$root/build/wine}
else
    export WINEPREFIX=${QV_WINEPREFIX:-$root/build/wine-$screen_dpi}
fi
# The test programs refuse to run on a screen of another density than the one asked for.
export QV_DPI=$screen_dpi
# QV_SCREEN=WIDTHxHEIGHT gives the virtual display another size.
screen_size=${QV_SCREEN:-1600x1200}
[[ $screen_size =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "QV_SCREEN is WIDTHxHEIGHT, not '$screen_size'" >&2; exit 1; }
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

# Starts a virtual display for the prefix and stops both when the script ends. Wine's desktop process stays bound to
# its display, so a prefix serves one virtual display at a time.
start_display() {
    exec 9>"$WINEPREFIX/display.lock"
    flock 9
    exec 8< <(exec Xvfb -displayfd 1 -screen 0 "${screen_size}x24" -nolisten tcp 2>/dev/null 9>&-)
    display_server=$!
    export QV_SCREEN=$screen_size
    trap 'wineserver -k || true; kill "$display_server"' EXIT
    read -r display <&8 || fail "the virtual display did not start"
    export DISPLAY=:$display
}

# Whether the prefix was set up from the present settings and for this screen density. The density is written into
# the prefix each time it changes, so that a prefix made before cannot keep another one.
prefix_ready() {
    [[ $WINEPREFIX/ready -nt $root/scripts/prefix.reg && $(<"$WINEPREFIX/ready") == "$screen_dpi" ]]
}

# Runs a Windows program in the prefix, in the locale of the designer's users.
run_windows() {
    LC_ALL=$wine_locale wine "$@" 8<&- 9>&-
}
