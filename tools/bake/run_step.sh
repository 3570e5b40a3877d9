#!/usr/bin/env bash
# Runs one bake step, unless its output for this program and these inputs is cached, and puts the output among the
# baked assets. The stamp BUILD_DIR/bake/NAME.digest names what the step wrote; it changes only when that does, so the
# steps that come after run again only when they have something new to read.
# Usage: run_step.sh NAME BUILD_DIR INPUT_FILE...
# Set RINGCRAFT_BAKE_CACHE to share one cache between checkouts.
set -euo pipefail
name=$1 build=$2
shift 2
project=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$build" && pwd)
program=$build/bin/bake-$name
baked=$build/share/ringcraft/baked
stamps=$build/bake
cache=${RINGCRAFT_BAKE_CACHE:-$stamps/cache}
mkdir -p "$stamps" "$cache"

# The program's code and data without its symbols, debug information and build id: those name the folders that it
# was built in, and would keep checkouts from sharing what the same code bakes.
program_digest() {
    local bare
    bare=$(mktemp "$stamps/$name.program.XXXXXX")
    objcopy --strip-all --remove-section=.note.gnu.build-id "$program" "$bare"
    sha1sum <"$bare" | cut -c1-40
    rm -f "$bare"
}

# The files of a folder, by path and content.
folder_digest() {
    (cd "$1" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0r sha1sum) | sha1sum | cut -c1-16
}

# Inputs are named from the build or the project folder, which checkouts share.
key=$({
    echo "program $(program_digest)"
    ((!$#)) || sha1sum "$@" | sed "s|  $build/|  build:|; s|  $project/|  |"
} | sha1sum | cut -c1-16)
output=$cache/$name-$key
exec 9>"$output.lock"
flock 9
if [[ ! -d $output ]]; then
    rm -rf "$output.partial"
    mkdir "$output.partial"
    start=$SECONDS
    "$program" "$project" "$output.partial" "$baked"
    mv "$output.partial" "$output"
    echo "Baked $name afresh in $((SECONDS - start)) s"
fi
[[ -f $output.digest ]] || folder_digest "$output" >"$output.digest"
if [[ -z ${RINGCRAFT_BAKE_CACHE:-} ]]; then
    find "$cache" -maxdepth 1 -name "$name-????????????????*" ! -name "$name-$key*" -exec rm -rf {} +
fi

if [[ -f $stamps/$name.files ]]; then
    (cd "$baked" && xargs -0r rm -f <"$stamps/$name.files")
fi
(cd "$output" && find . -type f -print0) >"$stamps/$name.files"
cp -Rlf "$output/." "$baked" 2>/dev/null || cp -Rf "$output/." "$baked"
echo "$key" >"$stamps/$name.key"
cmp -s "$output.digest" "$stamps/$name.digest" || cp "$output.digest" "$stamps/$name.digest"
