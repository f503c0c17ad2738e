// Object-file readers (Intel HEX, Motorola S-records, raw binary) with each family's address
// map into the images, and the Load command that picks the reader by extension and family.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/AppFileIO.h"
#include "app/AppView.h"

namespace kalmen {

// One reader per family branch and format.
enum class ObjReader {
    Hex18,      // PIC18 without the extended map
    Hex24,      // PIC24/dsPIC
    HexRel,     // PIC10/12/16, and EEP or boot data, relative to a base
    Hex18Ext,   // PIC18 with the extended map
    Hex32,      // PIC32
    S19,        // every family below PIC32, relative to a base
    S19_32,     // PIC32
    S19_18Ext,  // PIC18 with the extended map
};

// What an object file holds: by its extension (".HEX", ".S19", ".BIN"), else by its first line.
enum class ObjFormat { Hex, SRec, Bin };
ObjFormat ObjectFormat(const std::string& upperExt, const FileBytes& data);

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
};

// High character value x 16 + low character value; letters count from 10, nothing is validated.
uint8_t HexPairToByte(char hi, char lo);
// Fills rows 0 to `lastRow` (16 bytes each) with `value`.
void FillRows16(ImageBuf& buf, uint32_t lastRow, uint8_t value);

// The line parsers of one file. Each returns 0 for a line accepted or ignored, 1 when it does not
// start with the record mark, 2 for an unknown S-record type (S4), 3 for an address record with a
// non-zero address field, 4 for a checksum error (or a record cut short), 5 for an unknown HEX
// record type, 6 for a character that is not a hexadecimal digit (nothing of the record is
// taken).
class ObjLineParser {
  public:
    // `target` and `base` serve the relative readers; the others place data by the family map.
    ObjLineParser(State& s, ImageBuf& target, uint32_t base);

    int Parse(ObjReader kind, std::string_view line);
    int ParseHexLine18(std::string_view line);
    int ParseHexLine24(std::string_view line);
    int ParseHexLineRel(std::string_view line);
    int ParseHexLine18Ext(std::string_view line);
    int ParseHexLine32(std::string_view line);
    int ParseS19Line(std::string_view line);
    int ParseS19Line32(std::string_view line);
    int ParseS19Line18Ext(std::string_view line);

    ReadTally tally;

    // Where a data byte lands: an image, or nowhere.
    enum class Img : uint8_t { Main, Eep, Boot, None };

    // Tallies the bytes of a record placed at `index` of `img` (from file address `raw`) that
    // reach no memory of the chip; Lost: bytes the map drops.
    void Placed(Img img, uint64_t index, uint64_t raw, const uint8_t* data, size_t n);
    void Lost(uint64_t raw, const uint8_t* data, size_t n);

  private:
    struct Region {
        Img img;
        uint64_t lo, hi;  // image indices, hi excluded
    };

    int DecodeHex(std::string_view line);
    int DecodeS19(std::string_view line);
    int Result() const { return ok_ ? 0 : 4; }
    void Range(uint64_t first, uint32_t n);
    uint32_t Sum() const;
    void StorePic32(uint64_t addr);
    void StoreExt(uint64_t addr);
    Img ImgOf(const ImageBuf& buf) const;
    void AddRegion(Img img, uint64_t lo, uint64_t hi);
    bool InChip(Img img, uint64_t index);
    void Outside(uint64_t raw, uint8_t b);

    State& s_;
    ImageBuf& target_;
    uint32_t base0_;
    Img targetImg_;
    Region regions_[10] = {};
    size_t regionCount_ = 0;
    size_t lastRegion_ = 0;
    uint64_t segment_ = 0;   // type 02 value x 16 (classic readers)
    uint64_t extended_ = 0;  // type 04 value x 65,536 (classic readers, folded where the map says)
    uint64_t base_ = 0;      // the one base of the extended PIC18 and PIC32 readers
    // The record just decoded.
    uint32_t len_ = 0;
    uint64_t addr_ = 0;
    uint32_t value_ = 0;
    bool ok_ = false;
    uint8_t data_[256] = {};
};

// The line loop over a whole file's text: lines end at CR, LF or CR LF, lines shorter than
// three characters are skipped, the two end records stop a HEX file, and a bad line asks the
// operator (OK goes on, Abort stops and sets `aborted`). `target` and `base` for the relative
// readers.
ReadTally ReadObjectText(State& s, IMessageBox& box, ObjReader kind, std::string_view text,
                         ImageBuf* target = nullptr, uint32_t base = 0);

// The readers of the Load command: each takes the file's text, leaves its results in the state
// and returns what it found.
ReadTally LoadHexFile18(State& s, IMessageBox& box, std::string_view text);
ReadTally LoadHexFile24(State& s, IMessageBox& box, std::string_view text);
ReadTally LoadHexFileRel(State& s, IMessageBox& box, std::string_view text, uint32_t base);
ReadTally LoadHexFile18Ext(State& s, IMessageBox& box, std::string_view text);
ReadTally LoadS19File(State& s, IMessageBox& box, std::string_view text, uint32_t base);
ReadTally LoadS19File18Ext(State& s, IMessageBox& box, std::string_view text);
// Copies the bytes into `target` from offset 0 (at most 0x100000 and the target's size); `last`
// is the number of bytes minus one, `sum` their byte sum.
void LoadBinFile(const FileBytes& data, ImageBuf& target, uint32_t& last, uint32_t& sum);
// The most bytes a binary load takes into `target`.
size_t BinLoadLimit(const ImageBuf& target);

// The Load command (button `SpdBtnOpen`, menu "&Load File").
void FileOpenBtnClick(AppCtx& c);
// The Load command after the file was chosen: reads the file first (a failure raises EFileError
// and leaves everything as it was), then erases the images, runs the reader and refreshes. A
// read the operator aborts is a failed load: images, values, status bar and memo stay as they
// were. A file without end record, or with data that reaches no memory of the chip, loads what
// fits and is reported after the load (a warning box and a memo line each).
void LoadObjectPath(AppCtx& c, const std::string& path);
// The readers by format and family, over the file's bytes; the extended PIC18 map in the Alt
// one.
ReadTally LoadObjectFile(AppCtx& c, ObjFormat format, const FileBytes& data);
ReadTally LoadObjectFileAlt(AppCtx& c, ObjFormat format, const FileBytes& data);

}  // namespace kalmen
