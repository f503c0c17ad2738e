// Our own layer in place of the FTDI D2XX driver library: device listing, open by serial number
// and the FT_W32 serial calls the upgrade utility makes. Backends: libftdi1 for real units, a tty
// per serial number when KALMEN_FTDI_SIM names one ("SERIAL=PATH,SERIAL=PATH"), and in-process
// devices for tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kalmen {

using FT_HANDLE = void*;
using FT_STATUS = uint32_t;

constexpr FT_STATUS FT_OK = 0;
constexpr FT_STATUS FT_INVALID_HANDLE = 1;
constexpr FT_STATUS FT_DEVICE_NOT_FOUND = 2;
constexpr FT_STATUS FT_DEVICE_NOT_OPENED = 3;
constexpr FT_STATUS FT_IO_ERROR = 4;
constexpr FT_STATUS FT_INVALID_PARAMETER = 6;
constexpr FT_STATUS FT_OTHER_ERROR = 18;

constexpr uint32_t FT_LIST_NUMBER_ONLY = 0x80000000;
constexpr uint32_t FT_OPEN_BY_SERIAL_NUMBER = 0x01;
constexpr uint32_t GENERIC_READ = 0x80000000;
constexpr uint32_t GENERIC_WRITE = 0x40000000;
constexpr uint32_t OPEN_EXISTING = 3;
constexpr uint32_t FILE_ATTRIBUTE_NORMAL = 0x80;
// The driver's "no handle" value is all ones.
inline const FT_HANDLE INVALID_HANDLE_VALUE =
    reinterpret_cast<FT_HANDLE>(~uintptr_t{0});  // NOLINT(performance-no-int-to-ptr)

constexpr uint32_t PURGE_TXABORT = 0x01;
constexpr uint32_t PURGE_RXABORT = 0x02;
constexpr uint32_t PURGE_TXCLEAR = 0x04;
constexpr uint32_t PURGE_RXCLEAR = 0x08;

constexpr uint32_t SETRTS = 3;
constexpr uint32_t CLRRTS = 4;
constexpr uint32_t SETDTR = 5;
constexpr uint32_t CLRDTR = 6;

constexpr uint8_t NOPARITY = 0;
constexpr uint8_t ONESTOPBIT = 0;
constexpr uint8_t TWOSTOPBITS = 2;

// Line settings of an open link.
struct FTDCB {
    uint32_t DCBlength = sizeof(FTDCB);
    uint32_t BaudRate = 9600;
    uint8_t ByteSize = 8;
    uint8_t Parity = NOPARITY;
    uint8_t StopBits = ONESTOPBIT;
};

// Time-outs in milliseconds; a write may take multiplier x bytes + constant (both 0: no limit).
struct FTTIMEOUTS {
    uint32_t ReadIntervalTimeout = 0;
    uint32_t ReadTotalTimeoutMultiplier = 0;
    uint32_t ReadTotalTimeoutConstant = 0;
    uint32_t WriteTotalTimeoutMultiplier = 0;
    uint32_t WriteTotalTimeoutConstant = 0;
};

struct FTCOMSTAT {
    uint32_t cbInQue = 0;  // received bytes waiting
    uint32_t cbOutQue = 0;
};

// Only FT_LIST_NUMBER_ONLY is supported: `numDevs` receives the number of attached devices.
FT_STATUS FT_ListDevices(uint32_t* numDevs, void* unused, uint32_t flags);
// Takes hold of device `index` for reading its information. It does not claim the device, so a
// device in use by its serial-port driver keeps working.
FT_STATUS FT_Open(int index, FT_HANDLE* handle);
// `serial` takes at least 16 bytes, `description` at least 64; both end with a zero.
FT_STATUS FT_GetDeviceInfo(FT_HANDLE handle, uint32_t* type, uint32_t* id, char* serial,
                           char* description, void* unused);
FT_STATUS FT_Close(FT_HANDLE handle);

// Opens a device for I/O by its serial number (FT_OPEN_BY_SERIAL_NUMBER in `flags`).
FT_HANDLE FT_W32_CreateFile(const char* name, uint32_t access, uint32_t share, void* security,
                            uint32_t create, uint32_t flags, void* templ);
bool FT_W32_SetupComm(FT_HANDLE handle, uint32_t readBuffer, uint32_t writeBuffer);
bool FT_W32_SetCommTimeouts(FT_HANDLE handle, const FTTIMEOUTS* timeouts);
bool FT_W32_GetCommState(FT_HANDLE handle, FTDCB* dcb);
bool FT_W32_SetCommState(FT_HANDLE handle, const FTDCB* dcb);
bool FT_W32_PurgeComm(FT_HANDLE handle, uint32_t flags);
bool FT_W32_EscapeCommFunction(FT_HANDLE handle, uint32_t function);
// Fetches what has arrived into the layer's own receive queue and reports its size.
bool FT_W32_ClearCommError(FT_HANDLE handle, uint32_t* errors, FTCOMSTAT* stat);
bool FT_W32_ReadFile(FT_HANDLE handle, void* buffer, uint32_t length, uint32_t* done,
                     void* overlapped);
bool FT_W32_WriteFile(FT_HANDLE handle, const void* buffer, uint32_t length, uint32_t* done,
                      void* overlapped);
bool FT_W32_CloseHandle(FT_HANDLE handle);

namespace d2xx {

struct DeviceInfo {
    uint32_t type = 0;
    uint32_t id = 0;
    std::string serial;
    std::string description;
};

// An open link as a backend provides it; the layer keeps the receive queue and the time-outs.
class Link {
  public:
    virtual ~Link() = default;
    virtual bool SetLine(uint32_t baud, uint8_t bits, uint8_t parity, uint8_t stopBits) = 0;
    // Appends what has arrived, without waiting. False when the link is gone.
    virtual bool Fetch(std::vector<uint8_t>& into) = 0;
    // Writes within `timeoutMs` (0: no limit); returns the number of bytes written.
    virtual size_t Write(const uint8_t* data, size_t len, uint32_t timeoutMs) = 0;
    virtual void Purge(bool rx, bool tx) = 0;
    // SETRTS, CLRRTS, SETDTR or CLRDTR.
    virtual bool ModemLine(uint32_t function) = 0;
};

class Backend {
  public:
    virtual ~Backend() = default;
    virtual FT_STATUS List(std::vector<DeviceInfo>& devices) = 0;
    // Null when no device has that serial number or it cannot be opened.
    virtual std::unique_ptr<Link> Open(const std::string& serial) = 0;
};

// Replaces the backend; with null the next call chooses again from KALMEN_FTDI_SIM. Open handles
// must be closed first.
void SetBackend(std::unique_ptr<Backend> backend);

std::unique_ptr<Backend> MakeLibFtdiBackend();
// Serial numbers mapped to tty paths: "SERIAL=PATH" entries separated by commas.
std::unique_ptr<Backend> MakeTtyBackend(const std::string& map);

}  // namespace d2xx
}  // namespace kalmen
