// User-ID masks, display and read-back.
#include "app/HdlUIDxxRT.h"

#include <array>

#include "app/OperatorNumber.h"
#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"
#include "platform/Format.h"

namespace kalmen {

namespace {

constexpr const char* kUidEdits[4] = {"EditUID1", "EditUID2", "EditUID3", "EditUID4"};

void SetUidBit(State& s, bool on) {
    s.ChipOptions2 = static_cast<uint8_t>(on ? (s.ChipOptions2 | chipopt2::UserIds)
                                             : (s.ChipOptions2 & ~chipopt2::UserIds));
}

bool AnyIdByteWritten(const State& s, int count) {
    for (int i = 0; i < count; ++i)
        if (s.IdBytes[i] != 0xFF) return true;
    return false;
}

// The extended-map pairs of ID bytes as 14-bit words.
void ShowIdBytePairs14(const State& s, IFormControls& ui) {
    for (int n = 0; n < 4; ++n)
        ui.SetText(kUidEdits[n],
                   Format("0x%0.4x", ((s.IdBytes[2 * n + 1] << 8) & 0x3FFF) | s.IdBytes[2 * n]));
}

// The boxes back into the ID byte pairs they show, low byte first: what a box does not show
// (the top bits of a 14-bit word's high byte) stays as it was, so an unedited box writes back
// the bytes it was shown from.
void ReadIdBytePairs(State& s, const std::array<uint32_t, 4>& v, uint8_t shownHigh) {
    for (int n = 0; n < 4; ++n) {
        uint8_t& hi = s.IdBytes[2 * n + 1];
        s.IdBytes[2 * n] = static_cast<uint8_t>(v[n]);
        hi = static_cast<uint8_t>((hi & ~shownHigh) | ((v[n] >> 8) & shownHigh));
    }
}

void ShowUserIdBytes(const State& s, IFormControls& ui) {
    for (int n = 0; n < 4; ++n)
        ui.SetText(kUidEdits[n], Format("0x%0.2x", s.UserId[n]));
}

std::string HexBytes(const State& s, int from, int to) {
    std::string out;
    for (int i = from; i <= to; ++i)
        out += Format(" %0.2x", s.IdBytes[i]);
    return out;
}

}  // namespace

void SetUserIdMask(State& s) {
    const UserIdMask m = FamilyOf(s).idMask;
    s.IdMask = m.lo;
    s.IdMaskHi = m.hi;
}

void ShowUserIdArea(State& s, IFormControls& ui, IInfoMemo& memo) {
    const uint8_t fam = s.ChipFamily;
    ui.SetVisible("PanelUID", true);
    if (IsPic32(fam)) {
        ui.SetVisible("PanelUID", false);
    } else if (IsPic24(fam)) {
        ui.SetVisible("PanelUID", FamilyOf(s).uidPanel);
        ShowUserIdBytes(s, ui);
    } else if (IsPic18Area(fam)) {
        ui.SetVisible("PanelUID", false);
        memo.AddLine("------------------ Chip User ID Data is ---------------------");
        memo.AddLine("   UID0-15  :" + HexBytes(s, 0, 15));
        memo.AddLine("   UID16-31 :" + HexBytes(s, 16, 31));
        memo.AddLine("-------------------------------------------------------------");
    } else if (IsPic18Classic(fam)) {
        if (s.UidMode) {
            ShowIdBytePairs14(s, ui);
        } else {
            for (int n = 0; n < 4; ++n)
                ui.SetText(kUidEdits[n],
                           Format("0x%0.4x", s.IdBytes[2 * n] | (s.IdBytes[2 * n + 1] << 8)));
        }
    } else if (s.UidMode) {
        ShowIdBytePairs14(s, ui);
    } else if (s.IdMask > 0xFF) {
        // 14-bit IDs: the whole word, which the boxes read back as typed.
        for (int n = 0; n < 4; ++n)
            ui.SetText(kUidEdits[n],
                       Format("0x%0.4x", (s.UserId[n] | s.UserIdHi[n] << 8) & s.IdMask));
    } else {
        for (uint8_t& id : s.UserId)
            id &= static_cast<uint8_t>(s.IdMask);
        ShowUserIdBytes(s, ui);
    }
}

void ReadUserIdEdits(State& s, const IFormControls& ui) {
    const uint8_t fam = s.ChipFamily;
    if (IsPic32(fam)) return;
    if (IsPic18Area(fam)) {
        SetUidBit(s, AnyIdByteWritten(s, 32));
        return;
    }
    std::array<uint32_t, 4> v{};
    for (int n = 0; n < 4; ++n)
        v[n] = static_cast<uint32_t>(StrToInt(ui.Text(kUidEdits[n])));

    if (!Is8Bit(fam)) {
        bool allErased = true;
        for (int n = 0; n < 4; ++n) {
            s.UserId[n] = static_cast<uint8_t>(v[n]);
            allErased = allErased && s.UserId[n] == 0xFF;
        }
        SetUidBit(s, !allErased);
    } else if (IsPic18(fam)) {
        ReadIdBytePairs(s, v, s.UidMode ? 0x3F : 0xFF);
        SetUidBit(s, AnyIdByteWritten(s, 8));
    } else if (s.UidMode) {
        for (int n = 0; n < 4; ++n) {
            s.UserId[n] = static_cast<uint8_t>(v[n]);
            s.UserIdHi[n] = static_cast<uint8_t>(v[n] >> 8);
            s.IdBytes[2 * n] = s.UserId[n];
            s.IdBytes[2 * n + 1] = s.UserIdHi[n];
        }
        SetUidBit(s, AnyIdByteWritten(s, 8));
    } else {
        // Only the low byte of an ID is tested against the mask, so a 14-bit mask always marks
        // the IDs as written.
        bool written = false;
        for (int n = 0; n < 4; ++n) {
            const uint32_t w = (v[n] & s.IdMask) | s.IdMaskHi;
            s.UserId[n] = static_cast<uint8_t>(w);
            s.UserIdHi[n] = static_cast<uint8_t>(w >> 8);
            written = written || (s.UserId[n] & s.IdMask) != s.IdMask;
        }
        SetUidBit(s, written);
    }
}

}  // namespace kalmen
