// The record walk of object-file text.
#include "app/ObjRecordWalk.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/Format.h"

namespace kalmen {

namespace {

// Hexadecimal digit values; 0xF0 marks a character that is not a digit.
constexpr std::array<uint8_t, 256> kDigit = [] {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = c >= '0' && c <= '9'   ? static_cast<uint8_t>(c - '0')
               : c >= 'A' && c <= 'F' ? static_cast<uint8_t>(c - 'A' + 10)
               : c >= 'a' && c <= 'f' ? static_cast<uint8_t>(c - 'a' + 10)
                                      : 0xF0;
    return t;
}();

// The n bytes written as digit pairs from `at` (the line holds them); false when a character
// is not a hexadecimal digit.
bool DigitPairs(std::string_view line, size_t at, uint8_t* out, size_t n) {
    uint8_t bad = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t hi = kDigit[static_cast<uint8_t>(line[at + 2 * i])];
        const uint8_t lo = kDigit[static_cast<uint8_t>(line[at + 2 * i + 1])];
        bad |= hi | lo;
        out[i] = static_cast<uint8_t>(hi << 4 | (lo & 0x0F));
    }
    return (bad & 0xF0) == 0;
}

// A line holds a record for the reader; beside it DecodeHex/DecodeSRec return 0 (nothing to
// take) or a line error.
constexpr int kRecord = -1;

// `buf` takes the data and the checksum byte: 256 bytes.
int DecodeHex(std::string_view line, ObjRecord& rec, uint8_t* buf, WalkResult& w) {
    if (line.empty() || line[0] != ':') return kNoRecordMark;
    if (line.size() < 9) return kBadChecksum;
    uint8_t head[4];
    if (!DigitPairs(line, 1, head, 4)) return kNotADigit;
    const uint32_t len = head[0];
    const uint8_t type = head[3];
    rec.addr = static_cast<uint32_t>(head[1] << 8 | head[2]);
    if (type == 1) w.endRecord = true;
    if (len == 0) return 0;
    if (type == 1 || type == 3 || type == 5) return 0;
    if (type >= 6) return kBadHexType;
    if ((type == 2 || type == 4) && rec.addr != 0) return kAddressField;
    // A line shorter than its length byte says holds no record to take data from.
    if (line.size() < 11 + 2 * size_t{len}) return kBadChecksum;
    if (!DigitPairs(line, 9, buf, len + 1)) return kNotADigit;
    if (type == 0) w.count += len;
    uint32_t sum = len + head[1] + head[2] + type;
    for (uint32_t i = 0; i <= len; ++i)
        sum += buf[i];
    rec.checksumOk = (sum & 0xFF) == 0;
    rec.data = buf;
    rec.len = len;
    if (type == 0) {
        rec.kind = ObjRecord::Kind::Data;
        return kRecord;
    }
    if (len < 2) return kBadChecksum;
    rec.kind = type == 2 ? ObjRecord::Kind::Segment : ObjRecord::Kind::Extended;
    rec.value = static_cast<uint32_t>(buf[0] << 8 | buf[1]);
    return kRecord;
}

// `buf` takes the address, the data and the checksum byte: 256 bytes.
int DecodeSRec(std::string_view line, ObjRecord& rec, uint8_t* buf, WalkResult& w) {
    if (line.empty() || line[0] != 'S') return kNoRecordMark;
    const char t = line.size() > 1 ? line[1] : '\0';
    // The count (S5, S6) or termination record (S7 to S9) closes a file; srec_cat writes only
    // the count when no start address is given.
    if (t >= '5' && t <= '9') w.endRecord = true;
    // S6 is the record count of files with more than 65,535 records, as S5 is of smaller ones.
    if (t == '0' || t == '5' || t == '6' || t == '7' || t == '8' || t == '9') return 0;
    if (t != '1' && t != '2' && t != '3') return kBadSRecordType;
    const uint32_t alen = static_cast<uint32_t>(t - '1') + 2;
    if (line.size() < 4) return kBadChecksum;
    uint8_t count = 0;
    if (!DigitPairs(line, 2, &count, 1)) return kNotADigit;
    if (count < alen + 1 || line.size() < 4 + 2 * size_t{count}) return kBadChecksum;
    if (!DigitPairs(line, 4, buf, count)) return kNotADigit;
    const uint32_t len = count - alen - 1;
    w.count += len;
    uint32_t sum = count;
    uint64_t addr = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (i < alen) addr = addr << 8 | buf[i];
        sum += buf[i];
    }
    rec.kind = ObjRecord::Kind::Data;
    rec.addr = addr;
    rec.data = buf + alen;
    rec.len = len;
    rec.checksumOk = (sum & 0xFF) == 0xFF;
    return kRecord;
}

}  // namespace

WalkResult WalkRecords(RecordFormat format, std::string_view text, IMessageBox& box,
                       IRecordSink& sink) {
    WalkResult w;
    const bool hex = format == RecordFormat::IntelHex;
    uint8_t buf[256];
    const size_t size = text.size();
    int lineNo = 0;
    size_t pos = 0;
    // The next LF at or after pos (size when none), searched for once per LF, so that a file
    // whose lines end in CR alone is not searched to its end for every line.
    const auto findLf = [&](size_t from) { return std::min(text.find('\n', from), size); };
    size_t nextLf = findLf(0);
    while (pos < size) {
        if (nextLf < pos) nextLf = findLf(pos);
        const void* cr = std::memchr(text.data() + pos, '\r', nextLf - pos);
        const size_t end =
            cr ? static_cast<size_t>(static_cast<const char*>(cr) - text.data()) : nextLf;
        const std::string_view line = text.substr(pos, end - pos);
        pos = end;
        if (pos < size) pos += text[pos] == '\r' && pos + 1 < size && text[pos + 1] == '\n' ? 2 : 1;
        ++lineNo;
        if (line.size() < 3) continue;
        if (hex && (line == ":00000001FF" || line == ":00FFFF0101")) {
            w.endRecord = true;
            break;
        }
        ObjRecord rec;
        int r = hex ? DecodeHex(line, rec, buf, w) : DecodeSRec(line, rec, buf, w);
        if (r == kRecord) r = sink.Take(rec) && !rec.checksumOk ? kBadChecksum : 0;
        if (r == 0) continue;
        if (box.MessageDlg(Format("Line %d Data Error : %d.", lineNo, r), MsgType::Error,
                           MsgButtons::OkAbort) == MsgResult::Abort) {
            w.aborted = true;
            break;
        }
    }
    return w;
}

}  // namespace kalmen
