# shellcheck shell=bash
# For the scripts that run a command beside servers of their own. The folder $work goes with the servers.
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

(($# > 0)) || fail "which command?"

work=$(mktemp -d)
servers=()
trap 'kill -KILL "${servers[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

# serve NAME COMMAND...: starts a server that cannot outlive this script, however that ends.
serve() {
    setpriv --pdeathsig KILL "${@:2}" >"$work/$1.log" 2>&1 &
    servers+=($!)
    disown
}

# await NAME COMMAND...: waits until the command succeeds, for as long as the last server started lives.
await() {
    until "${@:2}" >/dev/null 2>&1; do
        kill -0 "${servers[-1]}" 2>/dev/null || fail "the $1 server did not start: $(<"$work/$1.log")"
        sleep 0.1
    done
}

# start_http: the HTTP data server of the tests, on a free loopback port (QV_HTTP_PORT).
start_http() {
    serve http python3 "$root/tests/data/servers/http_server.py" "$work/http.port"
    await http test -e "$work/http.port"
    QV_HTTP_PORT=$(<"$work/http.port")
}
