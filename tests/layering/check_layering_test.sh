#!/usr/bin/env bash
# The layering check itself, on a copy of the source tree: the copy passes, and still passes
# with includes that look close to breaking a rule; an include planted against each rule fails
# the check, which names that file and nothing else.
# Usage: check_layering_test.sh <check_layering.sh> <the src/ of the checkout>
set -uo pipefail
check=$1
real_src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/src
cp -R "$real_src" "$tree"
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

put() { # put <file> <include line>
    mkdir -p "$(dirname "$tree/$1")"
    printf '// planted\n%s\n' "$2" >>"$tree/$1"
}

run_check() { # output in $work/out, exit code returned
    bash "$check" "$tree" >"$work/out" 2>&1
}

if ! run_check; then
    fail "today's tree breaks the layering:"
    cat "$work/out" >&2
fi

# file | include line: each keeps the rules.
allowed=(
    'core/ChipSelPIC.cpp|#include "platform/Format.h"'
    'core/ChipSelPIC.cpp|#include <queue>'
    'core/ChipSelPIC.cpp|#include "core/appendix/Rows.h"'
    'core/forms/ChipSelForm.cpp|#include <QDialog>'
    'core/forms/ChipSelForm.cpp|#include "platform/qt/QtText.h"'
    'channels/KalmenCmdChk.cpp|#include "core/DefDIVo4In1.h"'
    'channels/KalmenCmdChk.cpp|#include "link/SlipLink.h"'
    'channels/link/SlipLink.h|#include <cstdint>'
    'channels/link/SlipLink.cpp|#include "MaskKeys.h"'
    'channels/link/MaskKeys.cpp|#include "platform/Format.h"'
    'app/HdlOpCmdRT.cpp|#include "channels/KalmenCmdChk.h"'
    'app/forms/MainDIVoV2.cpp|#include "configdlg/ConfigModel.h"'
    'app/forms/MainDIVoV2.cpp|#include "../HdlImageRT.h"'
    'app/forms/MainDIVoV2.cpp|#include <QtWidgets/QMainWindow>'
    'app/main/main_en.cpp|#include <QApplication>'
    'configdlg/ConfigModel.cpp|#include "app/HdlImageRT.h"'
    'platform/qt/QtText.h|#include <QString>'
    'platform/Format.h|#include <string_view>'
    'unitsim/SimUnit.h|#include "platform/WireDevice.h"'
    'unitsim/boot/BootUnit.cpp|#include "channels/link/SlipLink.h"'
    'fwupgrade/CommFwUpPic.cpp|#include "platform/Dialogs.h"'
    'fwupgrade/forms/MainFwUpPic.cpp|#include <qglobal.h>'
    'fwupgrade/main/Kalmen200PIC_FwUp.cpp|#include <QApplication>'
    'fwupgrade/release/MakeFwRelease.cpp|#include "unitsim/boot/BootUnit.h"'
)
for c in "${allowed[@]}"; do
    put "${c%%|*}" "${c#*|}"
done
run_check || {
    fail "includes that keep the rules fail:"
    cat "$work/out" >&2
}

# file | include line: each breaks one rule.
broken=(
    'platform/Format.h|#include "app/AppView.h"'
    'platform/qt/Gauge.cpp|#include "core/ChipSelPIC.h"'
    'core/ChipSelPIC.cpp|#include "channels/KalmenComm.h"'
    'core/P16xIniCfgRT.h|#include "app/AppView.h"'
    'core/forms/ChipSelForm.cpp|#include "configdlg/ConfigModel.h"'
    'core/ChipSelPIC.cpp|  #  include "../app/HdlImageRT.h"'
    'core/DefDIVo4In1.h|#include "unitsim/ChipModel.h"'
    'channels/KalmenCmdChk.cpp|#include "app/MainAppView.h"'
    'channels/SettingsBlock.h|#include <configdlg/Tables16.h>'
    'channels/link/SlipLink.h|#include "core/DefDIVo4In1.h"'
    'channels/link/SlipLink.cpp|#include "../KalmenComm.h"'
    'channels/link/MaskKeys.cpp|#include "platform/TComm.h"'
    'app/HdlOpCmdRT.cpp|#include "configdlg/ShowConfigDialog.h"'
    'app/main/main_en.cpp|#include "configdlg/ConfigModel.h"'
    'app/ChipPanel.h|#include "unitsim/SimUnit.h"'
    'configdlg/ConfigModel.cpp|#include "fwupgrade/D2xx.h"'
    'unitsim/SimUnit.cpp|#include "core/ChipFamilies.h"'
    'unitsim/ChipModel.h|#include "channels/KalmenComm.h"'
    'unitsim/boot/BootUnit.cpp|#include "platform/TComm.h"'
    'fwupgrade/CommFwUpPic.cpp|#include "core/DefDIVo4In1.h"'
    'fwupgrade/MainFwUpPic.cpp|#include "unitsim/boot/BootUnit.h"'
    'app/HdlOpCmdRT.cpp|#include <QString>'
    'core/DefDIVo4In1.h|#include <QtCore/QObject>'
    'unitsim/SimUnit.h|#include <qglobal.h>'
    'fwupgrade/D2xx.cpp|#include <QTimer>'
    'platform/Format.h|#include "QtCore"'
    'configdlg/ConfigModel.cpp|#include <QList>'
    'app/HdlImageRT.cpp|#include "app/forms/MainDIVoV2.h"'
    'platform/Dialogs.h|#include "platform/qt/QtText.h"'
)
for c in "${broken[@]}"; do
    file=${c%%|*}
    line=${c#*|}
    saved=$work/saved
    had=0
    [ -f "$tree/$file" ] && cp "$tree/$file" "$saved" && had=1
    put "$file" "$line"
    if run_check; then
        fail "$line in $file passes"
    elif ! grep -q "^src/$file:" "$work/out"; then
        fail "$line in $file fails without naming it:"
        cat "$work/out" >&2
    elif [ "$(grep -c . "$work/out")" -ne 1 ]; then
        fail "$line in $file reports more than itself:"
        cat "$work/out" >&2
    fi
    if [ "$had" -eq 1 ]; then cp "$saved" "$tree/$file"; else rm -f "$tree/$file"; fi
done

[ "$failures" -eq 0 ] && echo "layering check: ${#broken[@]} planted violations caught"
exit $((failures > 0))
