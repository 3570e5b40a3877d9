#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources of src/, tests/ and tools/, or over the files given,
# and lists each finding once. It fails if there is any. It reads the compile commands of the preset tidy (Clang 16,
# without the precompiled header), which it configures but does not build. Clang 16 is the first that reads the
# standard library's ranges; the script installs it when it is missing.
# Usage: tools/tidy.sh [-j JOBS] [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)
if [[ ${1:-} == -j ]]; then
    jobs=$2
    shift 2
fi

if ! command -v run-clang-tidy-16 >/dev/null; then
    sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang-16 clang-tidy-16
fi
cmake --preset tidy >/dev/null
if (($#)); then
    files=()
    for file in "$@"; do files+=("^$(realpath "$file")\$"); done
else
    files=("^$root/(src|tests|tools)/")
fi

# The whole output, with the context of each finding.
log=build/tidy/tidy.log
start=$SECONDS
status=0
# GCC's warning options, which Clang does not know, are the compile commands' own business.
run-clang-tidy-16 -p build/tidy -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option "${files[@]}" >"$log" 2>&1 ||
    status=$?

# A header's finding comes once for each file that includes it.
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^/.*: (warning|error): ' | sed "s|^$root/||" | sort -u || true)
[[ -z $findings ]] || echo "$findings"
echo "$(grep -c . <<<"$findings") findings, told in full in $log; clang-tidy took $((SECONDS - start)) s on $jobs jobs"
if ((status)) || [[ -n $findings ]]; then exit 1; fi
