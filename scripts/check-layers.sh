#!/usr/bin/env bash
# Each folder of the game includes only folders below it; SDL only in platform/.
# Prints every include that reaches up, as file:line, and fails if there is one.
#
#   bash scripts/check-layers.sh [root]      (root: the repository's, by default)
#
# Every form of include is read: quoted or angled, `#include`, `# include` and `#include`
# after spaces, with or without a space before the name, the `%:` spelling of `#`,
# `#include_next` and `#import`, and a directive continued over lines with a backslash.
# A name reaches one of our folders when it is a file of ours beside the includer (quoted
# only), from the root, or by bare name in library/ or platform/ (their include folders),
# "." and ".." walked; it reaches SDL when a part of its path starts with SDL (SDL.h,
# SDL_*.h, SDL2/...).
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# Lowest first. stages/attacks/ belongs to stages/, builds/main/ and builds/classic/ to builds/.
layers="platform library game enemies player collision stages app builds"

# The list of files, in the user's temporary folder, removed on every way out.
list=$(mktemp "${TMPDIR:-/tmp}/check-layers.XXXXXX")
trap 'rm -f "$list"' EXIT
# shellcheck disable=SC2086
find $layers \( -name '*.h' -o -name '*.cpp' \) | sort >"$list"
mapfile -t files <"$list"

# Standard input is none: awk reads it when there are no files.
awk -v layers="$layers" -v list="$list" '
BEGIN {
    n = split(layers, order, " ")
    for (i = 1; i <= n; i++) rank[order[i]] = i
    while ((getline f < list) > 0) exists[f] = 1
}
# A path with its "." and ".." parts walked ("stages/../app/Shell.h" is app/Shell.h); one
# that leaves the root is none of ours.
function walk(path,    parts, n, i, k, kept, out) {
    n = split(path, parts, "/")
    k = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] != "..") { kept[++k] = parts[i]; continue }
        if (k == 0) return ""
        k--
    }
    out = kept[1]
    for (i = 2; i <= k; i++) out = out "/" kept[i]
    return out
}
function ours(path) { path = walk(path); return (path in exists) ? path : "" }
# Where an include names a file of ours: beside the includer (a quoted name only), from the
# root, or in the two folders whose headers are included by bare name.
function resolve(file, name, quoted,    dir, found) {
    dir = file; sub(/\/[^\/]*$/, "", dir)
    if (quoted && (found = ours(dir "/" name)) != "") return found
    if ((found = ours(name)) != "") return found
    if ((found = ours("library/" name)) != "") return found
    return ours("platform/" name)
}
FNR == 1 { from = FILENAME; sub(/\/.*/, "", from); going = 0 }
# A line ending in a backslash goes on in the next one; the directive is named by its first.
{ if (going) $0 = before $0; else line = FNR }
/\\\r?$/ { before = $0; sub(/\\\r?$/, "", before); going = 1; next }
{ going = 0 }
/^[ \t]*(#|%:)[ \t]*(include|include_next|import)[ \t]*[<"]/ {
    rest = $0; sub(/^[ \t]*(#|%:)[ \t]*(include|include_next|import)[ \t]*/, "", rest)
    quoted = substr(rest, 1, 1) == "\""
    name = substr(rest, 2); sub(quoted ? "\".*" : ">.*", "", name)
    if (name ~ /(^|\/)SDL/) {
        if (from != "platform") {
            printf "%s:%d: includes SDL (%s; only platform/ may)\n", FILENAME, line, name
            bad = 1
        }
        next
    }
    target = resolve(FILENAME, name, quoted)
    if (target == "") next
    to = target; sub(/\/.*/, "", to)
    if ((to in rank) && rank[to] > rank[from]) {
        printf "%s:%d: includes %s (%s/ is above %s/)\n", FILENAME, line, target, to, from
        bad = 1
    }
}
END {
    if (bad) { print "layers: the includes above point upward (order: " layers ")" > "/dev/stderr"; exit 1 }
    print "layers: every include points down (" layers ")"
}
' "${files[@]}" </dev/null
