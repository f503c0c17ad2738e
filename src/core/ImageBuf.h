// A fixed-size memory image on the heap whose every access is bounds-checked: addresses come
// from object files, project files and descriptor values, so a read outside the image gives the
// erased value 0xFF and a write outside is dropped.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace kalmen {

class ImageBuf {
  public:
    explicit ImageBuf(size_t size, uint8_t fill = 0) : size_(size), data_(new uint8_t[size]) {
        std::memset(data_.get(), fill, size_);
    }
    ImageBuf(const ImageBuf& o) : ImageBuf(o.size_) {
        std::memcpy(data_.get(), o.data_.get(), size_);
    }
    ImageBuf& operator=(const ImageBuf& o) {
        if (this != &o && o.size_ == size_) std::memcpy(data_.get(), o.data_.get(), size_);
        return *this;
    }

    size_t size() const { return size_; }
    bool contains(uint64_t addr) const { return addr < size_; }

    uint8_t get(uint64_t addr) const { return addr < size_ ? data_[addr] : 0xFF; }
    void set(uint64_t addr, uint8_t v) {
        if (addr < size_) data_[addr] = v;
    }
    // Little-endian 16- and 32-bit values built from single bytes, each bounds-checked.
    uint16_t get16(uint64_t addr) const {
        return static_cast<uint16_t>(get(addr) | (get(After(addr, 1)) << 8));
    }
    uint32_t get32(uint64_t addr) const {
        return static_cast<uint32_t>(get16(addr)) |
               (static_cast<uint32_t>(get16(After(addr, 2))) << 16);
    }
    void set16(uint64_t addr, uint16_t v) {
        set(addr, static_cast<uint8_t>(v));
        set(After(addr, 1), static_cast<uint8_t>(v >> 8));
    }
    void set32(uint64_t addr, uint32_t v) {
        set16(addr, static_cast<uint16_t>(v));
        set16(After(addr, 2), static_cast<uint16_t>(v >> 16));
    }

    // Fills [addr, addr + count) clipped to the image.
    void fill(uint64_t addr, uint64_t count, uint8_t v) {
        if (addr >= size_) return;
        const size_t n = static_cast<size_t>(std::min<uint64_t>(count, size_ - addr));
        std::memset(data_.get() + addr, v, n);
    }
    void fillAll(uint8_t v) { std::memset(data_.get(), v, size_); }

    // Copies count bytes from addr into dst; bytes outside the image read as 0xFF.
    void read(uint64_t addr, uint8_t* dst, size_t count) const {
        if (count == 0) return;  // an empty buffer's pointer may be null, which memcpy must not get
        size_t done = 0;
        if (addr < size_) {
            done = static_cast<size_t>(std::min<uint64_t>(count, size_ - addr));
            std::memcpy(dst, data_.get() + addr, done);
        }
        if (done < count) std::memset(dst + done, 0xFF, count - done);
    }
    // Copies count bytes from src to addr; the part outside the image is dropped.
    void write(uint64_t addr, const uint8_t* src, size_t count) {
        if (addr >= size_ || count == 0) return;
        const size_t n = static_cast<size_t>(std::min<uint64_t>(count, size_ - addr));
        std::memcpy(data_.get() + addr, src, n);
    }

    // Raw access for whole-image work (checksums, file writes); callers keep inside size().
    const uint8_t* data() const { return data_.get(); }
    uint8_t* data() { return data_.get(); }

  private:
    // addr + n, staying outside the image instead of wrapping around to its start.
    static uint64_t After(uint64_t addr, uint64_t n) { return addr + n < addr ? ~0ull : addr + n; }

    size_t size_;
    std::unique_ptr<uint8_t[]> data_;
};

}  // namespace kalmen
