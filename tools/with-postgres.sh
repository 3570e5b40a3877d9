#!/usr/bin/env bash
# Runs a command beside a throwaway PostgreSQL server on loopback, which RINGCRAFT_TEST_POSTGRES names:
#   tools/with-postgres.sh build/bin/ringcraft-tests --gtest_filter='Stores/Online.*'
# The server's folder is removed when the command ends.
set -euo pipefail

bin=$(command -v pg_ctl >/dev/null && dirname "$(command -v pg_ctl)" || ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
folder=$(mktemp -d /tmp/ringcraft-postgres.XXXXXX)
# A port below the range that the kernel hands out to outgoing connections: a load run leaves thousands of those
# waiting to close, and one of them would keep the server from listening.
ephemeral=$(cut -f1 /proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || echo 32768)
((ephemeral > 11000)) || ephemeral=32768
pick_port() { echo $((10000 + RANDOM % (ephemeral - 10000))); }
port=${RINGCRAFT_POSTGRES_PORT:-$(pick_port)}
# PostgreSQL refuses to run as root; it runs as its own user then.
as=()
if ((EUID == 0)); then
    chown postgres "$folder"
    as=(runuser -u postgres --)
fi
stop() {
    "${as[@]}" "$bin/pg_ctl" -D "$folder/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$folder"
}
trap stop EXIT

"${as[@]}" "$bin/initdb" -D "$folder/data" -U ringcraft --auth=trust --no-sync >"$folder/initdb.log" 2>&1 ||
    { cat "$folder/initdb.log"; exit 1; }
start() {
    "${as[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w \
        -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$folder -c max_connections=300 -c fsync=on" \
        start >/dev/null 2>"$folder/pg_ctl.log"
}
# Another program may hold the port drawn: draw again, unless the port was asked for.
for try in 1 2 3 4 5; do
    start && break
    if [[ -n ${RINGCRAFT_POSTGRES_PORT:-} ]] || ((try == 5)) || ! grep -q "Address already in use" "$folder/server.log"; then
        cat "$folder/pg_ctl.log" "$folder/server.log"
        exit 1
    fi
    port=$(pick_port)
done

export RINGCRAFT_TEST_POSTGRES="postgresql://ringcraft@127.0.0.1:$port/postgres"
"$@"
