#!/usr/bin/env bash
# The layering check itself: today's tree passes; a small tree that keeps the rules passes; each
# include planted against a rule fails the check, which names the file.
# Usage: check_layering_test.sh <check_layering.sh> <the src/ of the checkout>
set -uo pipefail
check=$1
real_src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

put() { # put <tree> <file> <include line>
    mkdir -p "$(dirname "$1/$2")"
    printf '// planted\n%s\n' "$3" >>"$1/$2"
}

# A tree that keeps every rule, with includes that look close to breaking one.
clean_tree() {
    local t=$1
    put "$t" core/ChipSel.cpp '#include "platform/Format.h"'
    put "$t" core/ChipSel.cpp '#include <queue>'
    put "$t" core/ChipSel.cpp '#include "core/appendix/Rows.h"'
    put "$t" core/forms/ChipSelForm.cpp '#include <QDialog>'
    put "$t" channels/Seq.cpp '#include "core/DefDIVo4In1.h"'
    put "$t" channels/link/Slip.h '#include <cstdint>'
    put "$t" app/Op.cpp '#include "channels/Seq.h"'
    put "$t" app/Op.cpp '#include "configdlg/ConfigModel.h"'
    put "$t" app/forms/Main.cpp '#include <QtWidgets/QMainWindow>'
    put "$t" app/main/Main.cpp '#include <QApplication>'
    put "$t" platform/qt/Text.h '#include <QString>'
    put "$t" platform/Format.h '#include <string_view>'
    put "$t" fwupgrade/forms/Win.cpp '#include <qglobal.h>'
    put "$t" fwupgrade/main/Up.cpp '#include <QApplication>'
    put "$t" unitsim/Sim.h '#include "platform/WireDevice.h"'
}

run_check() { # run_check <src>; output in $work/out, exit code returned
    "$check" "$1" >"$work/out" 2>&1
}

if ! run_check "$real_src"; then
    fail "today's tree breaks the layering:"
    cat "$work/out" >&2
fi

clean_tree "$work/clean"
run_check "$work/clean" || {
    fail "a tree that keeps the rules fails:"
    cat "$work/out" >&2
}

# file | include line planted in it
cases=(
    'core/ChipSel.cpp|#include "channels/KalmenComm.h"'
    'core/P16.h|#include "app/AppView.h"'
    'core/forms/ChipSelForm.cpp|#include "configdlg/ConfigModel.h"'
    'core/ChipSel.cpp|  #  include "../app/HdlImageRT.h"'
    'channels/Seq.cpp|#include "app/MainAppView.h"'
    'channels/link/Slip.h|#include <configdlg/Tables16.h>'
    'app/Op.cpp|#include <QString>'
    'core/DefDIVo4In1.h|#include <QtCore/QObject>'
    'unitsim/Sim.h|#include <qglobal.h>'
    'fwupgrade/Comm.cpp|#include <QTimer>'
    'platform/Format.h|#include "QtCore"'
    'configdlg/ConfigModel.cpp|#include <QList>'
)
n=0
for c in "${cases[@]}"; do
    file=${c%%|*}
    line=${c#*|}
    n=$((n + 1))
    tree="$work/planted$n"
    clean_tree "$tree"
    put "$tree" "$file" "$line"
    if run_check "$tree"; then
        fail "$line in $file passes"
    elif ! grep -q "^src/$file:" "$work/out"; then
        fail "$line in $file fails without naming it:"
        cat "$work/out" >&2
    elif [ "$(grep -c . "$work/out")" -ne 1 ]; then
        fail "$line in $file reports more than itself:"
        cat "$work/out" >&2
    fi
done

[ "$failures" -eq 0 ] && echo "layering check: ${#cases[@]} planted violations caught"
exit $((failures > 0))
