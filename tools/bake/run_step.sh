#!/usr/bin/env bash
# Runs one bake step, unless its output for these inputs is cached, and puts the output among the baked assets.
# Usage: run_step.sh NAME BUILD_DIR INPUT_FILE...
# Set RINGCRAFT_BAKE_CACHE to share one cache between checkouts.
set -euo pipefail
name=$1 build=$2
shift 2
project=$(cd "$(dirname "$0")/../.." && pwd)
baked=$build/share/ringcraft/baked
stamps=$build/bake
cache=${RINGCRAFT_BAKE_CACHE:-$stamps/cache}
mkdir -p "$stamps" "$cache"

key=$(sha1sum "$@" | cut -c1-40 | sha1sum | cut -c1-16)
output=$cache/$name-$key
exec 9>"$output.lock"
flock 9
if [[ ! -d $output ]]; then
    rm -rf "$output.partial"
    mkdir "$output.partial"
    "$build/bin/bake-$name" "$project" "$output.partial" "$baked"
    mv "$output.partial" "$output"
fi
if [[ -z ${RINGCRAFT_BAKE_CACHE:-} ]]; then
    find "$cache" -maxdepth 1 -name "$name-????????????????*" ! -name "$name-$key*" -exec rm -rf {} +
fi

if [[ -f $stamps/$name.files ]]; then
    (cd "$baked" && xargs -0r rm -f <"$stamps/$name.files")
fi
(cd "$output" && find . -type f -print0) >"$stamps/$name.files"
cp -Rlf "$output/." "$baked" 2>/dev/null || cp -Rf "$output/." "$baked"
echo "$key" >"$stamps/$name.key"
