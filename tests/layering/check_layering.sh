#!/usr/bin/env bash
# The layering of src/: core includes nothing of channels, app or configdlg; channels nothing of
# app or configdlg; and only the forms, the Qt platform backends and the programs' mains include
# a Qt header. Prints every include that breaks a rule and exits 1 when there is one.
# Usage: check_layering.sh [SRC_DIR]   (default: the src/ of this checkout)
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/../../src" && pwd)}
src=${src%/}
[ -d "$src/core" ] || {
    echo "no source tree at $src" >&2
    exit 2
}
found=0

# An include line of one of the folders in $2 (an ERE alternation), written from the source root
# or relative to the including file.
include_of() {
    printf '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<](\\.\\./)*(%s)/' "$1"
}
# A Qt header: <QWidget>, <QtCore/QString>, <QtWidgets>, <qglobal.h>.
qt_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]((Qt[A-Za-z]*/)?Q[A-Za-z0-9_]*|q[a-z0-9_]*\.h)[">]'

report() { # report <rule> <grep -n output lines, path relative to src>
    local rule=$1 line
    while IFS= read -r line; do
        [ -n "$line" ] || continue
        echo "src/$line: $rule" >&2
        found=1
    done <<<"$2"
}

sources() { # every C++ source under src/$1, relative to src/
    (cd "$src" && find "$1" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) |
        LC_ALL=C sort)
}

forbid() { # forbid <folder> <folders it must not include> <rule>
    [ -d "$src/$1" ] || return 0
    local files
    files=$(sources "$1")
    [ -n "$files" ] || return 0
    report "$3" "$(cd "$src" && xargs -d '\n' grep -HnE "$(include_of "$2")" <<<"$files" || true)"
}

forbid core 'channels|app|configdlg' "core includes nothing of channels, app or configdlg"
forbid channels 'app|configdlg' "channels includes nothing of app or configdlg"

# Qt: only in forms/, platform/qt/ and main/ folders.
gui_free=$(sources . | sed 's|^\./||' | grep -vE '(^|/)(forms|main)/|^platform/qt/' || true)
if [ -n "$gui_free" ]; then
    report "a Qt header outside forms/, platform/qt/ and main/" \
        "$(cd "$src" && xargs -d '\n' grep -HnE "$qt_include" <<<"$gui_free" || true)"
fi

exit "$found"
