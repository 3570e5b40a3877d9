#!/usr/bin/env bash
# Installs the packages that are missing, then builds the given targets of the default preset.
set -euo pipefail
cd "$(dirname "$0")/.."

install_debian_packages() {
    local missing sudo=()
    mapfile -t missing < <(comm -23 <(grep -v '^#' tools/packages.txt | sort) \
        <(dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' | sed -n 's/^ii //p' | sort -u))
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_body_data() {
    local installed=tools/bake/node_modules/.installed-lock.json
    cmp -s tools/bake/package-lock.json "$installed" && return
    (cd tools/bake && npm ci --ignore-scripts --no-audit --no-fund)
    cp tools/bake/package-lock.json "$installed"
}

install_debian_packages
install_body_data
[[ -f build/build.ninja ]] || cmake --preset default
cmake --build --preset default --target "$@"
