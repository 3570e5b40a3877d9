#!/usr/bin/env bash
# Runs a command beside a throwaway PostgreSQL server on loopback, which RINGCRAFT_TEST_POSTGRES names:
#   tools/with-postgres.sh build/bin/ringcraft-tests --gtest_filter='Stores/Online.*'
# The server's folder is removed when the command ends.
set -euo pipefail

bin=$(command -v pg_ctl >/dev/null && dirname "$(command -v pg_ctl)" || ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
folder=$(mktemp -d /tmp/ringcraft-postgres.XXXXXX)
port=${RINGCRAFT_POSTGRES_PORT:-$((20000 + RANDOM % 20000))}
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
"${as[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w \
    -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$folder -c max_connections=300 -c fsync=on" \
    start >/dev/null || { cat "$folder/server.log"; exit 1; }

export RINGCRAFT_TEST_POSTGRES="postgresql://ringcraft@127.0.0.1:$port/postgres"
"$@"
