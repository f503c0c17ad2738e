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
    Hex18,     // PIC18 without the extended map
    Hex24,     // PIC24/dsPIC
    HexRel,    // PIC10/12/16, and EEP or boot data, relative to a base
    Hex18Ext,  // PIC18 with the extended map
    Hex32,     // PIC32
    S19,       // every family below PIC32, relative to a base
    S19_32,    // PIC32
};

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
};

// High character value x 16 + low character value; letters count from 10, nothing is validated.
uint8_t HexPairToByte(char hi, char lo);
// Fills rows 0 to `lastRow` (16 bytes each) with `value`.
void FillRows16(ImageBuf& buf, uint32_t lastRow, uint8_t value);

// The line parsers of one file. Each returns 0 for a line accepted or ignored, 1 when it does not
// start with the record mark, 2 for an unknown S-record type (S4), 3 for an address record with a
// non-zero address field, 4 for a checksum error (or a record cut short), 5 for an unknown HEX
// record type.
class ObjLineParser {
  public:
    // `target` and `base` serve the relative readers; the others place data by the family map.
    ObjLineParser(State& s, ImageBuf& target, uint32_t base)
        : s_(s), target_(target), base0_(base) {}

    int Parse(ObjReader kind, std::string_view line);
    int ParseHexLine18(std::string_view line);
    int ParseHexLine24(std::string_view line);
    int ParseHexLineRel(std::string_view line);
    int ParseHexLine18Ext(std::string_view line);
    int ParseHexLine32(std::string_view line);
    int ParseS19Line(std::string_view line);
    int ParseS19Line32(std::string_view line);

    ReadTally tally;

  private:
    int DecodeHex(std::string_view line);
    int DecodeS19(std::string_view line);
    int Result() const { return ok_ ? 0 : 4; }
    void Range(uint64_t first, uint32_t n);
    uint32_t Sum() const;
    void StorePic32(uint64_t addr);

    State& s_;
    ImageBuf& target_;
    uint32_t base0_;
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

// The line loop over a whole file's text: lines end at LF or CR LF, lines shorter than three
// characters are skipped, the two end records stop a HEX file, and a bad line asks the operator
// (OK goes on, Abort stops). `target` and `base` for the relative readers.
ReadTally ReadObjectText(State& s, IMessageBox& box, ObjReader kind, std::string_view text,
                         ImageBuf* target = nullptr, uint32_t base = 0);

// The readers of the Load command: each takes the file's text and leaves its results in the state.
void LoadHexFile18(State& s, IMessageBox& box, std::string_view text);
void LoadHexFile24(State& s, IMessageBox& box, std::string_view text);
void LoadHexFileRel(State& s, IMessageBox& box, std::string_view text, uint32_t base);
void LoadHexFile18Ext(State& s, IMessageBox& box, std::string_view text);
void LoadS19File(State& s, IMessageBox& box, std::string_view text, uint32_t base);
// Copies the bytes into `target` from offset 0 (at most 0x100000 and the target's size); `last`
// is the number of bytes minus one, `sum` their byte sum.
void LoadBinFile(const FileBytes& data, ImageBuf& target, uint32_t& last, uint32_t& sum);
// The most bytes a binary load takes into `target`.
size_t BinLoadLimit(const ImageBuf& target);

// The Load command (button `SpdBtnOpen`, menu "&Load File").
void FileOpenBtnClick(AppCtx& c);
// The Load command after the file was chosen: reads the file first (a failure raises EFileError
// and leaves everything as it was), then erases the images, runs the reader and refreshes.
void LoadObjectPath(AppCtx& c, const std::string& path);
// The dispatchers by extension and family, over the file's bytes.
void LoadObjectFile(AppCtx& c, const std::string& path, const FileBytes& data);
void LoadObjectFileAlt(AppCtx& c, const std::string& path, const FileBytes& data);

}  // namespace kalmen
