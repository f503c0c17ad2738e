// What every object-file reader shares beside the record walk: the tally of what it found, where
// the selected chip's memory lies in the images (so that data reaching none is counted), and the
// two maps that know no family: addresses less a base, and a binary file from offset 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/AppFileIO.h"
#include "app/ObjRecordWalk.h"
#include "core/DefDIVo4In1.h"

namespace kalmen {

// What a reader found, before it goes into the state.
struct ReadTally {
    uint32_t sum = 0;      // data bytes counted (file checksum)
    uint32_t eepSum = 0;   // bytes that went to the EEP image
    uint32_t bootSum = 0;  // bytes that went to the boot image
    uint32_t start = 0xFFFFFFFF;
    uint32_t end = 0;
    uint32_t hexBaseRaw = 0;
    bool fboot = false;
    bool aborted = false;
    bool endRecord = false;  // an end record was read (HEX type 01; S5 to S9)
    uint32_t count = 0;      // data bytes of the data records
    // Data bytes (erased 0xFF filler aside) that reach no memory of the chip: dropped by the
    // map, or placed where the chip has nothing. Their file addresses run first..last.
    uint32_t outCount = 0;
    uint32_t outFirst = 0xFFFFFFFF;
    uint32_t outLast = 0;
    // Data bytes on memory of the chip that the programmer units are never sent (ID bytes
    // beyond what the packets carry), at file addresses unsentFirst..unsentLast.
    uint32_t unsentCount = 0;
    uint32_t unsentFirst = 0xFFFFFFFF;
    uint32_t unsentLast = 0;
    // PIC10/12/16 user-ID words whose bits the chip does not all keep, at file addresses
    // idCutFirst..idCutLast; the first of them as filed and as programmed.
    uint32_t idCutCount = 0;
    uint32_t idCutFirst = 0xFFFFFFFF;
    uint32_t idCutLast = 0;
    uint16_t idCutFiled = 0;
    uint16_t idCutSent = 0;
};

// A reader's address map: what it does with each record of the walk. The base keeps the tally
// and knows the chip's memory in the images.
class ObjImageMap : public IRecordSink {
  public:
    explicit ObjImageMap(State& s);

    // Walks the text into this map; the tally holds what was found.
    ReadTally Read(RecordFormat format, std::string_view text, IMessageBox& box);

    ReadTally tally;

    // Where a data byte lands: an image, or nowhere.
    enum class Img : uint8_t { Main, Eep, Boot, None };

    // Tallies the bytes of a record placed at `index` of `img` (from file address `raw`) that
    // reach no memory of the chip; Lost: bytes the map drops.
    void Placed(Img img, uint64_t index, uint64_t raw, const uint8_t* data, size_t n);
    void Lost(uint64_t raw, const uint8_t* data, size_t n);

  protected:
    ~ObjImageMap() = default;

    // The format of the text being read.
    RecordFormat TextFormat() const { return format_; }

    // Widens the file's address range by n bytes from `first`.
    void Range(uint64_t first, uint32_t n);
    static uint32_t Sum(const ObjRecord& rec);
    Img ImgOf(const ImageBuf& buf) const;
    // Whether the image byte is memory of the chip that the units are sent.
    bool InChip(Img img, uint64_t index);
    // A byte that reaches no memory of the chip.
    void Outside(uint64_t raw, uint8_t b);
    // A byte at image byte `index` of `img` that InChip refused: outside the chip's memory, or on
    // memory the units are never sent.
    void Tally(Img img, uint64_t index, uint64_t raw, uint8_t b);
    // A boot-flash load takes the boot flash alone; the configuration page comes with the object
    // file.
    void BootFlashOnly();

    State& s_;

  private:
    struct Region {
        Img img;
        uint64_t lo, hi;  // image indices, hi excluded
        bool sent = true;
    };
    void AddRegion(Img img, uint64_t lo, uint64_t hi, bool sent = true);
    // The region that holds the byte; nullptr for none.
    const Region* RegionOf(Img img, uint64_t index);

    RecordFormat format_ = RecordFormat::IntelHex;
    Region regions_[10] = {};
    size_t regionCount_ = 0;
    size_t lastRegion_ = 0;
};

// The maps of the extended PIC18 and the PIC32 files: one base that type 02 and type 04 records
// both overwrite, data at the base plus the record's address; S-records carry the whole address.
class OneBaseMap : public ObjImageMap {
  public:
    using ObjImageMap::ObjImageMap;
    bool Take(const ObjRecord& r) final;

  protected:
    ~OneBaseMap() = default;
    // Stores the data of a record at file address `addr`.
    virtual void Store(uint64_t addr, const ObjRecord& r) = 0;

  private:
    uint64_t base_ = 0;
};

// A file's bytes at their own addresses less `base`, in `target`: the PIC10/12/16 files, whose
// HEX byte addresses are image addresses, and the EEP and boot loads. Data records below the base
// or a window's length above it are ignored without a word (their checksum is not tested).
class RelativeMap final : public ObjImageMap {
  public:
    static constexpr uint64_t kHexWindow = 0x400000;
    static constexpr uint64_t kSRecWindow = 0x1000000;

    RelativeMap(State& s, ImageBuf& target, uint32_t base, uint64_t window);
    bool Take(const ObjRecord& r) override;

  private:
    ImageBuf& target_;
    Img targetImg_;
    uint32_t base_;
    uint64_t window_;
    uint64_t segment_ = 0;   // type 02 value x 16
    uint64_t extended_ = 0;  // type 04 value x 65,536
};

// Reads the text through a RelativeMap with the window of its format.
ReadTally ReadRelativeText(State& s, IMessageBox& box, RecordFormat format, std::string_view text,
                           ImageBuf& target, uint32_t base);

// Copies the bytes into `target` from offset 0 (at most 0x100000 and the target's size); `last`
// is the number of bytes minus one, `sum` their byte sum.
void LoadBinFile(const FileBytes& data, ImageBuf& target, uint32_t& last, uint32_t& sum);
// The most bytes a binary load takes into `target`.
size_t BinLoadLimit(const ImageBuf& target);

}  // namespace kalmen
