#!/usr/bin/env bash
# Times the first frame of the game's first scene, from the start of the process, alternating builds.
#
#   tools/launch_time.sh [-n ROUNDS] PROGRAM [PROGRAM...]
#
# Each round runs every PROGRAM once with --launch-time, niced, after printing the load average; a line a run gives
# round, program, load, launch_ms and startup_ms. The medians of each program follow. A copy of a build's
# bin/ringcraft kept beside it (bin/ringcraft-before) finds the same baked files and video module.
set -euo pipefail

rounds=20
if [[ ${1:-} == -n ]]; then
    rounds=$2
    shift 2
fi
if (($# == 0)); then
    sed -n '2,8s/^# \{0,1\}//p' "$0"
    exit 2
fi

results=$(mktemp)
trap 'rm -f "$results"' EXIT
printf '%-6s %-40s %-6s %-10s %s\n' round program load launch_ms startup_ms
for ((round = 1; round <= rounds; ++round)); do
    for program in "$@"; do
        load=$(cut -d' ' -f1 /proc/loadavg)
        figures=$(nice "$program" --launch-time)
        launch=$(sed -n 's/.*"launch_ms":\([0-9]*\).*/\1/p' <<<"$figures")
        startup=$(sed -n 's/.*"startup_ms":\([0-9]*\).*/\1/p' <<<"$figures")
        printf '%-6s %-40s %-6s %-10s %s\n' "$round" "$program" "$load" "$launch" "$startup"
        printf '%s %s %s %s\n' "$program" "$load" "$launch" "$startup" >>"$results"
    done
done

# The median of the numbers on standard input, one a line.
median() {
    sort -n | awk '{ value[NR] = $1 } END { print NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}

echo
printf '%-40s %-5s %-12s %-10s %-10s %s\n' program runs load launch_ms median startup_median
for program in "$@"; do
    mine=$(awk -v program="$program" '$1 == program' "$results")
    loads=$(cut -d' ' -f2 <<<"$mine" | sort -n)
    launches=$(cut -d' ' -f3 <<<"$mine" | sort -n)
    printf '%-40s %-5s %-12s %-10s %-10s %s\n' "$program" "$(wc -l <<<"$mine")" \
        "$(head -1 <<<"$loads")-$(tail -1 <<<"$loads")" "$(head -1 <<<"$launches")-$(tail -1 <<<"$launches")" \
        "$(median <<<"$launches")" "$(cut -d' ' -f4 <<<"$mine" | median)"
done
