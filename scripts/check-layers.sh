#!/usr/bin/env bash
# Each folder of the game includes only folders below it; SDL only in platform/.
# Prints every include that reaches up, as file:line, and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# Lowest first. stages/attacks/ belongs to stages/, builds/main/ and builds/classic/ to builds/.
layers="platform library game enemies player collision stages app builds"

# The list of files, in the user's temporary folder, removed on every way out.
list=$(mktemp "${TMPDIR:-/tmp}/check-layers.XXXXXX")
trap 'rm -f "$list"' EXIT
# shellcheck disable=SC2086
find $layers \( -name '*.h' -o -name '*.cpp' \) | sort >"$list"

# shellcheck disable=SC2086
awk -v layers="$layers" -v list="$list" '
BEGIN {
    n = split(layers, order, " ")
    for (i = 1; i <= n; i++) rank[order[i]] = i
    while ((getline f < list) > 0) exists[f] = 1
}
# Where an include names a file: beside the includer, from the root, or in the two folders
# whose headers are included by bare name (library/ and platform/).
function resolve(file, name,    dir) {
    dir = file; sub(/\/[^\/]*$/, "", dir)
    if ((dir "/" name) in exists) return dir "/" name
    if (name in exists) return name
    if (("library/" name) in exists) return "library/" name
    if (("platform/" name) in exists) return "platform/" name
    return ""
}
FNR == 1 { from = FILENAME; sub(/\/.*/, "", from) }
/^[ \t]*#[ \t]*include[ \t]*"/ {
    name = $0; sub(/^[^"]*"/, "", name); sub(/".*/, "", name)
    target = resolve(FILENAME, name)
    if (target == "") next
    to = target; sub(/\/.*/, "", to)
    if ((to in rank) && rank[to] > rank[from]) {
        printf "%s:%d: includes %s (%s/ is above %s/)\n", FILENAME, FNR, target, to, from
        bad = 1
    }
    next
}
/^[ \t]*#[ \t]*include[ \t]*<SDL/ {
    if (from != "platform") { printf "%s:%d: includes SDL (only platform/ may)\n", FILENAME, FNR; bad = 1 }
}
END {
    if (bad) { print "layers: the includes above point upward (order: " layers ")" > "/dev/stderr"; exit 1 }
    print "layers: every include points down (" layers ")"
}
' $(cat "$list")
