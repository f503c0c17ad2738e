// D2XX backend over libftdi1 for units on USB. Listing reads string descriptors only; the kernel
// serial driver is detached from a device only while it is open for I/O, and given back at close.
#include <ftdi.h>
#include <libusb.h>

#include <algorithm>

#include "fwupgrade/D2xx.h"

namespace kalmen::d2xx {

namespace {

constexpr uint32_t kDeviceType232R = 5;

struct Context {
    ftdi_context* ctx = ftdi_new();
    ~Context() {
        if (ctx) ftdi_free(ctx);
    }
};

struct DeviceList {
    ftdi_device_list* head = nullptr;
    ~DeviceList() { ftdi_list_free(&head); }
};

bool ReadInfo(ftdi_context* ctx, libusb_device* dev, DeviceInfo& info) {
    char desc[64] = {};
    char serial[64] = {};
    if (ftdi_usb_get_strings(ctx, dev, nullptr, 0, desc, sizeof desc, serial, sizeof serial) < 0)
        return false;
    libusb_device_descriptor dd{};
    if (libusb_get_device_descriptor(dev, &dd) == 0)
        info.id = (uint32_t{dd.idVendor} << 16) | dd.idProduct;
    info.type = kDeviceType232R;
    info.serial = serial;
    info.description = desc;
    return true;
}

class FtdiLink final : public Link {
  public:
    explicit FtdiLink(ftdi_context* ctx) : ctx_(ctx) {}
    ~FtdiLink() override {
        ftdi_usb_close(ctx_);
        ftdi_free(ctx_);
    }

    bool SetLine(uint32_t baud, uint8_t bits, uint8_t parity, uint8_t stopBits) override {
        if (bits != 7 && bits != 8) return false;
        const auto b = bits == 7 ? BITS_7 : BITS_8;
        const auto s = stopBits == TWOSTOPBITS ? STOP_BIT_2
                       : stopBits == 1         ? STOP_BIT_15
                                               : STOP_BIT_1;
        const auto p = static_cast<ftdi_parity_type>(parity <= 4 ? parity : 0);
        return ftdi_set_baudrate(ctx_, static_cast<int>(baud)) == 0 &&
               ftdi_set_line_property(ctx_, b, s, p) == 0;
    }

    bool Fetch(std::vector<uint8_t>& into) override {
        // A short read time-out: the chip answers every latency period even with nothing to
        // say, so this returns at once with what has arrived.
        ctx_->usb_read_timeout = 5;
        unsigned char buf[4096];
        for (;;) {
            const int n = ftdi_read_data(ctx_, buf, sizeof buf);
            if (n < 0) return false;
            if (n == 0) return true;
            into.insert(into.end(), buf, buf + n);
            if (n < static_cast<int>(sizeof buf)) return true;
        }
    }

    size_t Write(const uint8_t* data, size_t len, uint32_t timeoutMs) override {
        ctx_->usb_write_timeout = static_cast<int>(std::min<uint32_t>(timeoutMs, 0x7FFFFFFF));
        const int n = ftdi_write_data(ctx_, data, static_cast<int>(len));
        return n < 0 ? 0 : static_cast<size_t>(n);
    }

    void Purge(bool rx, bool tx) override {
        if (rx && tx)
            ftdi_tcioflush(ctx_);
        else if (rx)
            ftdi_tciflush(ctx_);
        else if (tx)
            ftdi_tcoflush(ctx_);
    }

    bool ModemLine(uint32_t function) override {
        switch (function) {
            case SETRTS:
                return ftdi_setrts(ctx_, 1) == 0;
            case CLRRTS:
                return ftdi_setrts(ctx_, 0) == 0;
            case SETDTR:
                return ftdi_setdtr(ctx_, 1) == 0;
            case CLRDTR:
                return ftdi_setdtr(ctx_, 0) == 0;
            default:
                return false;
        }
    }

  private:
    ftdi_context* ctx_;
};

class LibFtdiBackend final : public Backend {
  public:
    FT_STATUS List(std::vector<DeviceInfo>& devices) override {
        Context c;
        if (!c.ctx) return FT_OTHER_ERROR;
        DeviceList list;
        if (ftdi_usb_find_all(c.ctx, &list.head, 0, 0) < 0) return FT_OTHER_ERROR;
        for (auto* d = list.head; d; d = d->next) {
            DeviceInfo info;
            if (ReadInfo(c.ctx, d->dev, info)) devices.push_back(std::move(info));
        }
        return FT_OK;
    }

    std::unique_ptr<Link> Open(const std::string& serial) override {
        Context c;
        if (!c.ctx) return nullptr;
        DeviceList list;
        if (ftdi_usb_find_all(c.ctx, &list.head, 0, 0) < 0) return nullptr;
        for (auto* d = list.head; d; d = d->next) {
            DeviceInfo info;
            if (!ReadInfo(c.ctx, d->dev, info) || info.serial != serial) continue;
            c.ctx->module_detach_mode = AUTO_DETACH_REATACH_SIO_MODULE;
            if (ftdi_usb_open_dev(c.ctx, d->dev) < 0) return nullptr;
            ftdi_setflowctrl(c.ctx, SIO_DISABLE_FLOW_CTRL);
            ftdi_set_latency_timer(c.ctx, 2);
            ftdi_context* owned = c.ctx;
            c.ctx = nullptr;
            return std::make_unique<FtdiLink>(owned);
        }
        return nullptr;
    }
};

}  // namespace

std::unique_ptr<Backend> MakeLibFtdiBackend() {
    return std::make_unique<LibFtdiBackend>();
}

}  // namespace kalmen::d2xx
