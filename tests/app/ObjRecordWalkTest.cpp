// The record walk on its own: which records a reader is given, which lines are reported with
// which code, line numbers under every line end, the end records, and OK and Abort at a bad line.
#include "app/ObjRecordWalk.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Format.h"

namespace kalmen {
namespace {

// Writes down every record it is given; data records at 0x8000-0x8FFF it ignores, as a map ignores
// what lies outside its window.
class RecordingSink final : public IRecordSink {
  public:
    std::vector<std::string> taken;

    bool Take(const ObjRecord& r) override {
        std::string t;
        if (r.kind == ObjRecord::Kind::Data) {
            t = Format("data %0.8x ", static_cast<uint32_t>(r.addr));
            for (uint32_t i = 0; i < r.len; ++i)
                t += Format("%0.2x", r.data[i]);
        } else {
            t = Format(r.kind == ObjRecord::Kind::Segment ? "seg %0.4x" : "ext %0.4x", r.value);
        }
        t += r.checksumOk ? " ok" : " bad";
        const bool ignored = r.kind == ObjRecord::Kind::Data && r.addr >= 0x8000 && r.addr < 0x9000;
        if (ignored) t += " ignored";
        taken.push_back(t);
        return !ignored;
    }
};

struct WalkCase {
    const char* name;
    RecordFormat format;
    std::string text;
    std::vector<std::string> records;  // what the reader is given
    std::vector<std::string> boxes;    // the line errors shown
    uint32_t count = 0;                // data bytes of the data records
    bool end = false;
    bool aborted = false;
    std::deque<MsgResult> answers = {};
};

constexpr RecordFormat kHex = RecordFormat::IntelHex;
constexpr RecordFormat kSRec = RecordFormat::SRecord;

std::string Err(int line, int code) {
    return Format("Line %d Data Error : %d.", line, code);
}

TEST(ObjRecordWalk, RecordsLineErrorsLineEndsAndEndRecords) {
    const WalkCase cases[] = {
        // ---- Intel HEX ----
        {"address and data records",
         kHex,
         ":020000040030CA\n:020000021000EC\n:040010001122334442\n",
         {"ext 0030 ok", "seg 1000 ok", "data 00000010 11223344 ok"},
         {},
         4},
        {"a bad checksum: the record is taken, then its line reported, and OK goes on",
         kHex,
         ":0100000055AB\n:0100000055AA\n",
         {"data 00000000 55 bad", "data 00000000 55 ok"},
         {Err(1, kBadChecksum)},
         2},
        {"an address record with a bad checksum is taken too",
         kHex,
         ":020000040030CB\n",
         {"ext 0030 bad"},
         {Err(1, kBadChecksum)}},
        {"a record the reader ignores is not tested",
         kHex,
         ":0480000055667788C3\n",
         {"data 00008000 55667788 bad ignored"},
         {},
         4},
        {"no record mark", kHex, "0100000055AA\nS10400105596\n", {}, {Err(1, 1), Err(2, 1)}},
        {"an address record with an address", kHex, ":020010040030BA\n", {}, {Err(1, 3)}},
        {"a line shorter than the header", kHex, ":010000\n", {}, {Err(1, 4)}},
        {"a record shorter than its length", kHex, ":04001000112233\n", {}, {Err(1, 4)}},
        {"an address record of one byte", kHex, ":0100000400FB\n", {}, {Err(1, 4)}},
        {"record type 06 and above",
         kHex,
         ":0100000655A4\n:01000010AAAA\n",
         {},
         {Err(1, 5), Err(2, 5)}},
        {"a character that is not a digit, anywhere",
         kHex,
         ":0?00100055AA\n:0100100G55AA\n:010010005GAA\n:0100100055A?\n:01001000 5AA\n",
         {},
         {Err(1, 6), Err(2, 6), Err(3, 6), Err(4, 6), Err(5, 6)}},
        {"digits of either case",
         kHex,
         ":040010001122334442\n:04001000aabbccddde\n",
         {"data 00000010 11223344 ok", "data 00000010 AABBCCDD ok"},
         {},
         8},
        {"types 03 and 05, empty records and other type 01 records are passed over",
         kHex,
         ":0400000300001000E9\n:02000005F9\n:00001000F0\n:02FFFF01FF\n:0100000055AA\n",
         {"data 00000000 55 ok"},
         {},
         1,
         true},
        {"an end record in lower case does not stop the walk",
         kHex,
         ":00000001ff\n:0100000055AA\n",
         {"data 00000000 55 ok"},
         {},
         1,
         true},
        {"the end line stops the walk",
         kHex,
         ":0100000055AA\n:00000001FF\n:0100000055AB\n",
         {"data 00000000 55 ok"},
         {},
         1,
         true},
        {"the other end line stops it too", kHex, ":00FFFF0101\n:0100000055AB\n", {}, {}, 0, true},
        {"CR, LF and CR LF each end one line; the last line needs none",
         kHex,
         "XYZ\r\n:0100000055AB\r:0100000055AB\n\n:0100000055AB\r\n\r:0100000055AB",
         {"data 00000000 55 bad", "data 00000000 55 bad", "data 00000000 55 bad",
          "data 00000000 55 bad"},
         {Err(1, 1), Err(2, 4), Err(3, 4), Err(5, 4), Err(7, 4)},
         4},
        {"lines shorter than three characters are skipped but counted",
         kHex,
         "\n:0\nS1\n:0100000055AB\n",
         {"data 00000000 55 bad"},
         {Err(4, 4)},
         1},
        {"Abort at a bad record stops the walk",
         kHex,
         ":0100000055AB\n:0100000055AA\n:00000001FF\n",
         {"data 00000000 55 bad"},
         {Err(1, 4)},
         1,
         false,
         true,
         {MsgResult::Abort}},
        {"Abort at a line error takes nothing more",
         kHex,
         "ZZZ\n:0100000055AA\n",
         {},
         {Err(1, 1)},
         0,
         false,
         true,
         {MsgResult::Abort}},
        {"OK, then Abort",
         kHex,
         ":0100000655A4\n:0100000055AB\n:0100000055AA\n",
         {"data 00000000 55 bad"},
         {Err(1, 5), Err(2, 4)},
         1,
         false,
         true,
         {MsgResult::Ok, MsgResult::Abort}},
        {"an empty file", kHex, "", {}, {}},

        // ---- Motorola S-records ----
        {"data records of each address length",
         kSRec,
         "S10400105596\nS205012345553C\nS30612345678AA3B\n",
         {"data 00000010 55 ok", "data 00012345 55 ok", "data 12345678 AA ok"},
         {},
         3},
        {"a header and an end record are passed over; the walk goes on",
         kSRec,
         "S00600004844521B\nS9030000FC\nS10400105596\n",
         {"data 00000010 55 ok"},
         {},
         1,
         true},
        {"a count record closes the file",
         kSRec,
         "S10400105596\nS5030001FB\n",
         {"data 00000010 55 ok"},
         {},
         1,
         true},
        {"S4 and a character that is no type",
         kSRec,
         "S4030000FC\nSX030000FC\n",
         {},
         {Err(1, 2), Err(2, 2)}},
        {"no S", kSRec, ":0100000055AA\n", {}, {Err(1, 1)}},
        {"a count too small for the address, a record cut short, a line without a count",
         kSRec,
         "S10200FD\nS1050010\nS10\n",
         {},
         {Err(1, 4), Err(2, 4), Err(3, 4)}},
        {"a character that is not a digit",
         kSRec,
         "S1050010F1F2?7\nS1?50010F1F207\nS105001?F1F207\n",
         {},
         {Err(1, 6), Err(2, 6), Err(3, 6)}},
        {"a bad checksum: taken, then reported",
         kSRec,
         "S10400105597\n",
         {"data 00000010 55 bad"},
         {Err(1, 4)},
         1},
        {"a record the reader ignores is not tested",
         kSRec,
         "S10480005527\n",
         {"data 00008000 55 bad ignored"},
         {},
         1},
        {"no end line stops S-records",
         kSRec,
         "S10400105596\r\nS9030000FC\r\nS10500100102E7\r\n",
         {"data 00000010 55 ok", "data 00000010 0102 ok"},
         {},
         3,
         true},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSink sink;
        ScriptedMessageBox box;
        box.answers = c.answers;
        const WalkResult w = WalkRecords(c.format, c.text, box, sink);
        EXPECT_EQ(sink.taken, c.records);
        std::vector<std::string> boxes;
        for (const auto& b : box.shown) {
            boxes.push_back(b.text);
            EXPECT_EQ(b.type, MsgType::Error);
            EXPECT_EQ(b.buttons, MsgButtons::OkAbort);
        }
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(w.count, c.count);
        EXPECT_EQ(w.endRecord, c.end);
        EXPECT_EQ(w.aborted, c.aborted);
    }
}

// A record's bytes reach the reader as the file wrote them, the longest record included.
TEST(ObjRecordWalk, LongestRecords) {
    std::string hex = ":FF000000";
    std::string srec = "S3FF00000000";
    uint32_t hexSum = 0xFF, srecSum = 0xFF;
    for (int i = 0; i < 255; ++i) {
        hex += Format("%0.2x", i);
        hexSum += static_cast<uint32_t>(i);
        if (i < 250) {
            srec += Format("%0.2x", i);
            srecSum += static_cast<uint32_t>(i);
        }
    }
    hex += Format("%0.2x", (0x100 - (hexSum & 0xFF)) & 0xFF);
    srec += Format("%0.2x", 0xFF - (srecSum & 0xFF));
    for (const auto& [format, text, len] :
         {std::tuple{kHex, hex, 255u}, std::tuple{kSRec, srec, 250u}}) {
        struct Sink final : IRecordSink {
            std::vector<uint8_t> bytes;
            bool ok = false;
            bool Take(const ObjRecord& r) override {
                bytes.assign(r.data, r.data + r.len);
                ok = r.checksumOk;
                return true;
            }
        } sink;
        ScriptedMessageBox box;
        const WalkResult w = WalkRecords(format, text, box, sink);
        EXPECT_TRUE(box.shown.empty()) << text;
        EXPECT_TRUE(sink.ok) << text;
        ASSERT_EQ(sink.bytes.size(), len);
        for (uint32_t i = 0; i < len; ++i)
            EXPECT_EQ(sink.bytes[i], i);
        EXPECT_EQ(w.count, len);
    }
}

}  // namespace
}  // namespace kalmen
