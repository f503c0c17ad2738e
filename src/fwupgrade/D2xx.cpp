// Handles, the own receive queue and the time-outs of the D2XX layer, over the chosen backend.
#include "fwupgrade/D2xx.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <set>
#include <thread>

namespace kalmen {

namespace {

using Clock = std::chrono::steady_clock;

struct HandleObj {
    virtual ~HandleObj() = default;
};

// What FT_Open hands out: a device's information, nothing claimed.
struct InfoHandle final : HandleObj {
    d2xx::DeviceInfo info;
};

// What FT_W32_CreateFile hands out: an open link with its receive queue.
struct PortHandle final : HandleObj {
    std::unique_ptr<d2xx::Link> link;
    std::deque<uint8_t> rx;
    FTTIMEOUTS timeouts;
    FTDCB dcb;
    bool broken = false;

    void Fetch() {
        std::vector<uint8_t> got;
        if (!link->Fetch(got)) broken = true;
        rx.insert(rx.end(), got.begin(), got.end());
    }
};

std::unique_ptr<d2xx::Backend>& BackendSlot() {
    static std::unique_ptr<d2xx::Backend> backend;
    return backend;
}

d2xx::Backend& CurrentBackend() {
    auto& b = BackendSlot();
    if (!b) {
        const char* sim = std::getenv("KALMEN_FTDI_SIM");
        b = (sim && *sim) ? d2xx::MakeTtyBackend(sim) : d2xx::MakeLibFtdiBackend();
    }
    return *b;
}

std::set<HandleObj*>& Handles() {
    static std::set<HandleObj*> handles;
    return handles;
}

template <typename T>
T* Find(FT_HANDLE h) {
    auto* obj = static_cast<HandleObj*>(h);
    if (!Handles().count(obj)) return nullptr;
    return dynamic_cast<T*>(obj);
}

FT_HANDLE Register(std::unique_ptr<HandleObj> obj) {
    HandleObj* raw = obj.release();
    Handles().insert(raw);
    return raw;
}

bool Release(FT_HANDLE h) {
    auto* obj = static_cast<HandleObj*>(h);
    if (!Handles().erase(obj)) return false;
    delete obj;
    return true;
}

void CopyText(const std::string& text, char* out, size_t room) {
    if (!out || room == 0) return;
    const size_t n = std::min(text.size(), room - 1);
    std::memcpy(out, text.data(), n);
    out[n] = 0;
}

}  // namespace

namespace d2xx {
void SetBackend(std::unique_ptr<Backend> backend) {
    BackendSlot() = std::move(backend);
}
}  // namespace d2xx

FT_STATUS FT_ListDevices(uint32_t* numDevs, void*, uint32_t flags) {
    if (!numDevs || flags != FT_LIST_NUMBER_ONLY) return FT_INVALID_PARAMETER;
    std::vector<d2xx::DeviceInfo> devices;
    const FT_STATUS st = CurrentBackend().List(devices);
    *numDevs = st == FT_OK ? static_cast<uint32_t>(devices.size()) : 0;
    return st;
}

FT_STATUS FT_Open(int index, FT_HANDLE* handle) {
    if (!handle) return FT_INVALID_PARAMETER;
    *handle = nullptr;
    std::vector<d2xx::DeviceInfo> devices;
    const FT_STATUS st = CurrentBackend().List(devices);
    if (st != FT_OK) return st;
    if (index < 0 || static_cast<size_t>(index) >= devices.size()) return FT_DEVICE_NOT_FOUND;
    auto h = std::make_unique<InfoHandle>();
    h->info = devices[static_cast<size_t>(index)];
    *handle = Register(std::move(h));
    return FT_OK;
}

FT_STATUS FT_GetDeviceInfo(FT_HANDLE handle, uint32_t* type, uint32_t* id, char* serial,
                           char* description, void*) {
    auto* h = Find<InfoHandle>(handle);
    if (!h) return FT_INVALID_HANDLE;
    if (type) *type = h->info.type;
    if (id) *id = h->info.id;
    CopyText(h->info.serial, serial, 16);
    CopyText(h->info.description, description, 64);
    return FT_OK;
}

FT_STATUS FT_Close(FT_HANDLE handle) {
    if (!Find<InfoHandle>(handle)) return FT_INVALID_HANDLE;
    Release(handle);
    return FT_OK;
}

FT_HANDLE FT_W32_CreateFile(const char* name, uint32_t, uint32_t, void*, uint32_t, uint32_t flags,
                            void*) {
    if (!name || !(flags & FT_OPEN_BY_SERIAL_NUMBER) || !*name) return INVALID_HANDLE_VALUE;
    auto link = CurrentBackend().Open(name);
    if (!link) return INVALID_HANDLE_VALUE;
    auto h = std::make_unique<PortHandle>();
    h->link = std::move(link);
    return Register(std::move(h));
}

bool FT_W32_SetupComm(FT_HANDLE handle, uint32_t readBuffer, uint32_t writeBuffer) {
    // The receive queue grows as needed, so the sizes only need to be sensible.
    return Find<PortHandle>(handle) && readBuffer > 0 && writeBuffer > 0;
}

bool FT_W32_SetCommTimeouts(FT_HANDLE handle, const FTTIMEOUTS* timeouts) {
    auto* h = Find<PortHandle>(handle);
    if (!h || !timeouts) return false;
    h->timeouts = *timeouts;
    return true;
}

bool FT_W32_GetCommState(FT_HANDLE handle, FTDCB* dcb) {
    auto* h = Find<PortHandle>(handle);
    if (!h || !dcb) return false;
    *dcb = h->dcb;
    return true;
}

bool FT_W32_SetCommState(FT_HANDLE handle, const FTDCB* dcb) {
    auto* h = Find<PortHandle>(handle);
    if (!h || !dcb) return false;
    if (!h->link->SetLine(dcb->BaudRate, dcb->ByteSize, dcb->Parity, dcb->StopBits)) return false;
    h->dcb = *dcb;
    return true;
}

bool FT_W32_PurgeComm(FT_HANDLE handle, uint32_t flags) {
    auto* h = Find<PortHandle>(handle);
    if (!h) return false;
    const bool rx = flags & PURGE_RXCLEAR;
    const bool tx = flags & PURGE_TXCLEAR;
    if (rx) {
        h->Fetch();
        h->rx.clear();
    }
    if (rx || tx) h->link->Purge(rx, tx);
    return true;
}

bool FT_W32_EscapeCommFunction(FT_HANDLE handle, uint32_t function) {
    auto* h = Find<PortHandle>(handle);
    return h && h->link->ModemLine(function);
}

bool FT_W32_ClearCommError(FT_HANDLE handle, uint32_t* errors, FTCOMSTAT* stat) {
    auto* h = Find<PortHandle>(handle);
    if (!h) return false;
    h->Fetch();
    if (errors) *errors = 0;
    if (stat) {
        stat->cbInQue = static_cast<uint32_t>(h->rx.size());
        stat->cbOutQue = 0;
    }
    return !h->broken;
}

bool FT_W32_ReadFile(FT_HANDLE handle, void* buffer, uint32_t length, uint32_t* done, void*) {
    if (done) *done = 0;
    auto* h = Find<PortHandle>(handle);
    if (!h || (!buffer && length > 0)) return false;
    h->Fetch();
    // Wait for the rest only as long as the read time-outs allow; the utility reads only bytes
    // that are already waiting, so it never waits here.
    const FTTIMEOUTS& t = h->timeouts;
    const uint64_t total =
        uint64_t{t.ReadTotalTimeoutMultiplier} * length + t.ReadTotalTimeoutConstant;
    const auto deadline = Clock::now() + std::chrono::milliseconds(total);
    auto lastByte = Clock::now();
    size_t have = h->rx.size();
    while (have < length && !h->broken && Clock::now() < deadline) {
        if (t.ReadIntervalTimeout && have > 0 &&
            Clock::now() - lastByte > std::chrono::milliseconds(t.ReadIntervalTimeout))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        h->Fetch();
        if (h->rx.size() != have) lastByte = Clock::now();
        have = h->rx.size();
    }
    const size_t n = std::min<size_t>(length, h->rx.size());
    auto* out = static_cast<uint8_t*>(buffer);
    std::copy_n(h->rx.begin(), n, out);
    h->rx.erase(h->rx.begin(), h->rx.begin() + static_cast<std::ptrdiff_t>(n));
    if (done) *done = static_cast<uint32_t>(n);
    return !h->broken || n > 0;
}

bool FT_W32_WriteFile(FT_HANDLE handle, const void* buffer, uint32_t length, uint32_t* done,
                      void*) {
    if (done) *done = 0;
    auto* h = Find<PortHandle>(handle);
    if (!h || (!buffer && length > 0)) return false;
    const FTTIMEOUTS& t = h->timeouts;
    const uint64_t limit =
        uint64_t{t.WriteTotalTimeoutMultiplier} * length + t.WriteTotalTimeoutConstant;
    const size_t n = h->link->Write(static_cast<const uint8_t*>(buffer), length,
                                    static_cast<uint32_t>(std::min<uint64_t>(limit, 0xFFFFFFFF)));
    if (done) *done = static_cast<uint32_t>(n);
    return n == length;
}

bool FT_W32_CloseHandle(FT_HANDLE handle) {
    if (!Find<PortHandle>(handle)) return false;
    return Release(handle);
}

}  // namespace kalmen
