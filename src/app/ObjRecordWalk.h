// The record walk of Intel HEX and Motorola S-record text: lines, record checks, and the
// operator's answer to a bad line. The readers see checked records only.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Dialogs.h"

namespace kalmen {

enum class RecordFormat { IntelHex, SRecord };

// One record as the file gives it. The walk has checked its form; whether its checksum agrees
// is left to the reader, which may ignore the record without testing it.
struct ObjRecord {
    enum class Kind : uint8_t { Data, Segment, Extended };
    Kind kind = Kind::Data;
    uint64_t addr = 0;              // data: the address field (16 bits; S-records 16, 24 or 32)
    uint32_t value = 0;             // segment and extended: the first two data bytes, high first
    const uint8_t* data = nullptr;  // data: the bytes, valid while the reader takes the record
    uint32_t len = 0;
    bool checksumOk = false;
};

// The codes of "Line %d Data Error : %d.".
enum LineError : int {
    kNoRecordMark = 1,    // the line does not begin with ':' (HEX) or 'S' (S-record)
    kBadSRecordType = 2,  // S4, or a character that is no type
    kAddressField = 3,    // a HEX type 02 or 04 record whose address field is not 0
    kBadChecksum = 4,     // also a record cut short
    kBadHexType = 5,      // a HEX record type 06 or above
    kNotADigit = 6,       // a character that is not a hexadecimal digit: nothing is taken
};

// What a reader does with the records of one file, in file order.
class IRecordSink {
  public:
    // False for a record the reader ignores without a word: its checksum is not tested.
    virtual bool Take(const ObjRecord& rec) = 0;

  protected:
    ~IRecordSink() = default;
};

struct WalkResult {
    uint32_t count = 0;      // data bytes of the data records
    bool endRecord = false;  // an end record was read (HEX type 01; S5 to S9)
    bool aborted = false;    // the operator chose Abort at a bad line
};

// Walks the whole text. Lines end at CR, LF or CR LF and are counted from 1; lines shorter than
// three characters are skipped. A HEX line ":00000001FF" or ":00FFFF0101" ends the walk; other
// type 01 records, types 03 and 05, zero-length records and S0, S5 to S9 are ignored. A bad line
// shows "Line %d Data Error : %d." with OK and Abort: OK goes on, Abort stops. A record with a
// bad checksum is taken before its line is reported.
WalkResult WalkRecords(RecordFormat format, std::string_view text, IMessageBox& box,
                       IRecordSink& sink);

}  // namespace kalmen
