// Allocation of the per-channel buffers of the program-wide state.
#include "core/DefDIVo4In1.h"

namespace kalmen {

DefDIVo4In1::DefDIVo4In1() {
    for (int i = 0; i < kDeviceCount; ++i) {
        TxPkt[i].assign(kPktBufSize, 0);
        TxFrame[i].assign(kFrameBufSize, 0);
        RxFrame[i].assign(kFrameBufSize, 0);
        ChanRxBuf[i].assign(kFrameBufSize, 0);
    }
}

}  // namespace kalmen
