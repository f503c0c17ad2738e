#!/usr/bin/env bash
# The layering of src/ as docs/ARCHITECTURE.md draws it. Each folder may include only these:
#   platform            platform
#   core                platform, core
#   channels            platform, core, channels
#   channels/link       itself, platform/WireDevice.h and platform/Format.h (the simulated unit
#                       and the upgrade utility share it)
#   app                 platform, core, channels, app; app/forms also configdlg
#   configdlg           platform, core, channels, app, configdlg
#   unitsim             unitsim, channels/link, platform/WireDevice.h and platform/Format.h
#   fwupgrade           fwupgrade, channels/link, platform; fwupgrade/release (the build step that
#                       writes the carried firmware) also unitsim/boot
# and only forms/, main/ and platform/qt/ include a Qt header or one of their own headers.
# An include is taken as the compiler takes it: a quoted one relative to the including file
# when that file is there (or when it starts with ./ or ../), else from the source root.
# Prints every include that breaks a rule and exits 1 when there is one.
# Usage: check_layering.sh [SRC_DIR]   (default: the src/ of this checkout)
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/../../src" && pwd)}
src=${src%/}
[ -d "$src/core" ] || {
    echo "no source tree at $src" >&2
    exit 2
}
cd "$src"

all=$(find . -type f | sed 's|^\./||' | LC_ALL=C sort)
sources=$(grep -E '\.(h|hpp|cpp|cc|inc)$' <<<"$all" || true)
[ -n "$sources" ] || exit 0
includes=$(xargs -d '\n' grep -HnE '^[[:space:]]*#[[:space:]]*include' <<<"$sources" || true)

awk '
# Every file of the tree first, then the include lines as "path:line:text".
NR == FNR { present[$0] = 1; next }

function normal(p,    n, parts, kept, i, k, s) {
    n = split(p, parts, "/")
    k = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == "..") {
            if (k == 0) return ""
            k--
            continue
        }
        kept[++k] = parts[i]
    }
    s = ""
    for (i = 1; i <= k; i++) s = s (i > 1 ? "/" : "") kept[i]
    return s
}

# The folder whose rule holds for a file.
function area(p) {
    if (p ~ /^channels\/link\//) return "channels/link"
    if (p ~ /^fwupgrade\/release\//) return "fwupgrade/release"
    if (p ~ /^app\/forms\//) return "app/forms"
    return substr(p, 1, index(p, "/") - 1)
}

function qt_side(p) { return p ~ /(^|\/)(forms|main)\// || p ~ /^platform\/qt\// }

# The includes a folder may make (a regular expression over the resolved path) and its rule.
function layer(a, re, text) {
    allowed[a] = re
    rule[a] = a " includes only " text
}

BEGIN {
    project = "^(platform|core|channels|app|configdlg|unitsim|fwupgrade)/"
    wire = "platform/(WireDevice|Format)\\.h$"
    layer("platform", "^platform/", "platform")
    layer("core", "^(platform|core)/", "platform and core")
    layer("channels", "^(platform|core|channels)/", "platform, core and channels")
    layer("channels/link", "^(channels/link/|" wire ")",
          "itself, platform/WireDevice.h and platform/Format.h")
    layer("app", "^(platform|core|channels|app)/", "platform, core, channels and app; configdlg from forms/")
    layer("app/forms", "^(platform|core|channels|app|configdlg)/",
          "platform, core, channels, app and configdlg")
    layer("configdlg", "^(platform|core|channels|app|configdlg)/",
          "platform, core, channels, app and configdlg")
    layer("unitsim", "^(unitsim/|channels/link/|" wire ")",
          "unitsim, channels/link, platform/WireDevice.h and platform/Format.h")
    layer("fwupgrade", "^(fwupgrade|channels/link|platform)/", "fwupgrade, channels/link and platform")
    layer("fwupgrade/release", "^(fwupgrade|channels/link|platform|unitsim/boot)/",
          "fwupgrade, channels/link, platform and unitsim/boot")
    found = 0
}

{
    c1 = index($0, ":")
    path = substr($0, 1, c1 - 1)
    rest = substr($0, c1 + 1)
    text = substr(rest, index(rest, ":") + 1)
    if (!match(text, /include[[:space:]]*["<][^">]*[">]/)) next
    directive = substr(text, RSTART, RLENGTH)
    sub(/^include[[:space:]]*/, "", directive)
    quoted = substr(directive, 1, 1) == "\""
    target = substr(directive, 2, length(directive) - 2)

    why = ""
    if (target ~ /^(Qt[A-Za-z]*\/)?Q[A-Za-z0-9_]*$/ || target ~ /^q[a-z0-9_]*\.h$/) {
        if (!qt_side(path)) why = "a Qt header outside forms/, platform/qt/ and main/"
    } else {
        dir = path
        sub(/[^\/]*$/, "", dir)
        resolved = normal(target)
        if (quoted) {
            beside = normal(dir target)
            if (target ~ /^\.\.?\// || beside in present) resolved = beside
        }
        if (resolved !~ project) next
        a = area(path)
        if (a in allowed && resolved !~ allowed[a])
            why = rule[a]
        else if (qt_side(resolved) && !qt_side(path))
            why = "a header of forms/, platform/qt/ or main/ outside them"
    }
    if (why != "") {
        print "src/" $0 ": " why > "/dev/stderr"
        found = 1
    }
}

END { exit found }
' <(printf '%s\n' "$all") <(printf '%s\n' "$includes")
