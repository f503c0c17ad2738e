// Device listing, link set-up and the framed transport of the upgrade utility.
#include "fwupgrade/FTDI2xxFwUpPic.h"

#include <algorithm>
#include <cstring>

#include "channels/link/SlipLink.h"

namespace kalmen::fwup {

namespace {
constexpr size_t kFiller = 4;
constexpr uint32_t kPurgeAll = PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR;
}  // namespace

void ListFtdiDevices(DeviceList& combo) {
    uint32_t count = 0;
    if (FT_ListDevices(&count, nullptr, FT_LIST_NUMBER_ONLY) != FT_OK) count = 0;
    for (uint32_t i = 0; i < count; ++i) {
        FT_HANDLE h = nullptr;
        if (FT_Open(static_cast<int>(i), &h) != FT_OK) continue;
        char serial[16] = {};
        char description[64] = {};
        uint32_t type = 0;
        uint32_t id = 0;
        if (FT_GetDeviceInfo(h, &type, &id, serial, description, nullptr) == FT_OK)
            combo.items.emplace_back(serial, strnlen(serial, sizeof serial));
        FT_Close(h);
    }
    std::sort(combo.items.begin(), combo.items.end());
    combo.text = combo.items.empty() ? kNoDeviceText : combo.items.front();
}

uint8_t ListAndOpenDevice(FwUgState& s, DeviceList& combo) {
    CloseLink(s);
    combo.items.clear();
    ListFtdiDevices(combo);
    s.SelectedDevice = combo.items.empty() ? std::string() : combo.items.front();
    return OpenLink(s, s.SelectedDevice);
}

uint8_t OpenLink(FwUgState& s, const std::string& serial) {
    if (s.FtHandle) CloseLink(s);
    FT_HANDLE h =
        FT_W32_CreateFile(serial.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL | FT_OPEN_BY_SERIAL_NUMBER, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        s.FtHandle = nullptr;
        return kResOpen;
    }
    uint8_t code = kResOk;
    FTTIMEOUTS t;
    t.ReadIntervalTimeout = 10;
    t.ReadTotalTimeoutMultiplier = 10;
    t.ReadTotalTimeoutConstant = 50;
    t.WriteTotalTimeoutMultiplier = 0;
    t.WriteTotalTimeoutConstant = kWriteTimeoutMs;
    FTDCB dcb;
    if (!FT_W32_SetupComm(h, 600, 600) || !FT_W32_SetCommTimeouts(h, &t)) {
        code = kResSetup;
    } else if (!FT_W32_GetCommState(h, &dcb)) {
        code = kResState;
    } else {
        dcb.BaudRate = 1000000;
        dcb.ByteSize = 8;
        dcb.Parity = NOPARITY;
        dcb.StopBits = TWOSTOPBITS;
        if (!FT_W32_SetCommState(h, &dcb))
            code = kResSetup;
        else if (!FT_W32_PurgeComm(h, kPurgeAll))
            code = kResPurge;
    }
    if (code != kResOk) {
        FT_W32_CloseHandle(h);
        s.FtHandle = nullptr;
        return code;
    }
    s.FtHandle = h;
    s.RxRawLen = 0;
    return kResOk;
}

void CloseLink(FwUgState& s) {
    if (!s.FtHandle) return;
    FT_W32_PurgeComm(s.FtHandle, kPurgeAll);
    FT_W32_EscapeCommFunction(s.FtHandle, CLRRTS);
    FT_W32_EscapeCommFunction(s.FtHandle, CLRDTR);
    FT_W32_CloseHandle(s.FtHandle);
    s.FtHandle = nullptr;
    s.RxRawLen = 0;
}

bool SendSlipFrame(FwUgState& s, const uint8_t* packet, size_t n) {
    const size_t len = EncodeSlipFrame({packet, n}, s.TxSlipBuf, kFiller);
    if (len == 0 || !s.FtHandle) return false;
    uint32_t errors = 0;
    FTCOMSTAT stat;
    FT_W32_ClearCommError(s.FtHandle, &errors, &stat);
    // Whatever is still waiting belongs to an earlier exchange.
    FT_W32_PurgeComm(s.FtHandle, kPurgeAll);
    s.RxRawLen = 0;
    uint32_t done = 0;
    const bool ok = FT_W32_WriteFile(s.FtHandle, s.TxSlipBuf.data(), static_cast<uint32_t>(len),
                                     &done, nullptr);
    return ok && done == len;
}

size_t ReadAvailable(FwUgState& s, size_t minimum) {
    if (!s.FtHandle) return 0;
    uint32_t errors = 0;
    FTCOMSTAT stat;
    FT_W32_ClearCommError(s.FtHandle, &errors, &stat);
    if (s.RxRawLen + stat.cbInQue < minimum) return 0;
    const size_t room = s.RxRaw.size() - s.RxRawLen;
    const size_t want = std::min<size_t>(stat.cbInQue, room);
    if (want > 0) {
        uint32_t done = 0;
        FT_W32_ReadFile(s.FtHandle, s.RxRaw.data() + s.RxRawLen, static_cast<uint32_t>(want), &done,
                        nullptr);
        s.RxRawLen += done;
    }
    // The received bytes are kept until a whole frame is there: a reply caught half-way
    // completes with the next read instead of being thrown away.
    const uint8_t* raw = s.RxRaw.data();
    const size_t len = s.RxRawLen;
    size_t i = 0;
    while (i < len && raw[i] != kSlipEnd)
        ++i;
    if (i == len) {
        s.RxRawLen = 0;  // nothing but noise
        return 0;
    }
    while (i < len && raw[i] == kSlipEnd)
        ++i;
    while (i < len && raw[i] != kSlipEnd)
        ++i;
    if (i == len) {
        if (len == s.RxRaw.size()) s.RxRawLen = 0;  // longer than any reply: cannot be one
        return 0;
    }
    const size_t count = i + 1;
    std::memcpy(s.RxFrame.data(), raw, count);
    std::memmove(s.RxRaw.data(), raw + count, len - count);
    s.RxRawLen = len - count;
    return count;
}

uint8_t DecodeSlipReply(FwUgState& s, const uint8_t* raw, size_t len) {
    size_t i = 0;
    while (i < len && raw[i] != kSlipEnd)
        ++i;
    if (i == len) {
        s.PacketLen = 0;
        return kResShort;
    }
    // A run of frame starts counts as one.
    while (i < len && raw[i] == kSlipEnd)
        ++i;
    uint8_t result = kResOk;
    bool escape = false;
    size_t count = 0;
    for (; i < len && raw[i] != kSlipEnd; ++i) {
        uint8_t b = raw[i];
        if (escape) {
            escape = false;
            if (b == kSlipEscEnd)
                b = kSlipEnd;
            else if (b == kSlipEscEsc)
                b = kSlipEsc;
            else
                result = kResFormat;
        } else if (b == kSlipEsc) {
            escape = true;
            continue;
        }
        if (count < s.PacketBuf.size()) s.PacketBuf[count++] = b;
    }
    s.PacketLen = count;
    return result;
}

}  // namespace kalmen::fwup
