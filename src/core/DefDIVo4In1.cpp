// The per-device record of the program-wide state: its buffers, allocated once, and its reset.
#include "core/DefDIVo4In1.h"

namespace kalmen {

DeviceRecord::DeviceRecord()
    : TxPkt(kPktBufSize, 0),
      TxFrame(kFrameBufSize, 0),
      RxFrame(kFrameBufSize, 0),
      ChanRxBuf(kFrameBufSize, 0) {}

void DeviceRecord::Reset() {
    TComm* const port = ChanComm;
    *this = DeviceRecord();
    ChanComm = port;
}

}  // namespace kalmen
