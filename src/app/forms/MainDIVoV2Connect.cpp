// Connecting the programmer units, the receive path of the four ports, hang-ups and the 10 ms
// timer's progress ticks and time-outs.
#include <QComboBox>
#include <QLabel>

#include "app/forms/MainDIVoV2.h"
#include "app/forms/MainDIVoV2Texts.h"
#include "channels/CommDivo.h"
#include "channels/ParsRxPktRT.h"
#include "channels/PortDiscovery.h"
#include "platform/Format.h"
#include "platform/qt/Gauge.h"

namespace kalmen {

void TPicProgrammer::BitBtnFindDevClick() {
    s_.FoundDevCount = 0;
    comboBoxCOM_->clear();
    for (int n = 1; n <= kDeviceCount; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        s_.ChanRxCount[i] = 0;
        s_.ChanBusy[i] = 0;
        s_.ChanDevFound[i] = 0;
        TGauge& g = Gauge(n);
        g.setEnabled(false);
        g.SetProgress(0);
        g.SetForeColor(TGauge::kBlue);
        if (comms_[i]->PortHandle() != 0) comms_[i]->ClosePort();
    }

    FillComPortList(s_, *portCombo_, *svc_.scanner);

    const int count = std::min(comboBoxCOM_->count(), kDeviceCount);
    for (int i = 0; i < count; ++i) {
        const int n = i + 1;
        const size_t k = static_cast<size_t>(i);
        s_.ChanDevFound[k] = 0;
        s_.ChanPortName[k] = comboBoxCOM_->itemText(i).toStdString();
        TComm& comm = *comms_[k];
        comm.CommName = s_.ChanPortName[k];
        // A port that cannot be opened ends the search here, with the error box.
        comm.OpenPort();
        if (s_.AppEdition == Edition::English)
            AddLine(Format(mainwin::kFindDevice.en, n, s_.ChanPortName[k]));
        else
            AddInfoLine(Format(mainwin::kFindDevice.cn, n, s_.ChanPortName[k]));
        // The port queues the query at once; nothing needs to wait for its writer here.
        if (comm.PortHandle() != 0) SendIdentQuery(s_, n);
    }
}

void TPicProgrammer::CommReceiveError(int device) {
    s_.ChanRxCount[static_cast<size_t>(device - 1)] = 0;
}

void TPicProgrammer::CommRequestHangup(int device) {
    const size_t i = static_cast<size_t>(device - 1);
    comms_[i]->ClosePort();
    s_.ChanDevFound[i] = 0;
    Gauge(device).setEnabled(false);
    // The entry of the port that went away leaves the list, so it keeps naming the ports still
    // attached.
    const int entry = comboBoxCOM_->findText(QString::fromStdString(s_.ChanPortName[i]),
                                             Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0) comboBoxCOM_->removeItem(entry);
    if (comboBoxCOM_->count() == 0) {
        comboBoxCOM_->setEditText(QString::fromUtf8(mainwin::kConnectDevice(s_.AppEdition)));
        controls_.SetText("InfoPanel", mainwin::kNoDevicePanel);
    }
}

}  // namespace kalmen

namespace kalmen {

void TPicProgrammer::CommReceiveData(int device, const uint8_t* data, size_t len) {
    const size_t i = static_cast<size_t>(device - 1);
    s_.ChanWatchdog[i] = 1000;
    std::vector<uint8_t>& buf = s_.ChanRxBuf[i];
    // A chunk that does not fit behind the held bytes replaces them, as after a receive error;
    // a chunk larger than the whole buffer keeps its last bytes, the ones a frame can end in.
    if (len > buf.size()) {
        data += len - buf.size();
        len = buf.size();
    }
    if (s_.ChanRxCount[i] + len > buf.size()) s_.ChanRxCount[i] = 0;
    std::copy(data, data + len, buf.begin() + s_.ChanRxCount[i]);
    s_.ChanRxCount[i] = static_cast<uint16_t>(s_.ChanRxCount[i] + len);

    uint16_t pos = 0;
    uint16_t frameLen = 0;
    while (ExtractRxFrame(s_, device, pos, frameLen) == 1) {
        DispatchFrame(device, frameLen);
    }
    // What follows the last complete frame is kept for the next chunk.
    const uint16_t rest = static_cast<uint16_t>(s_.ChanRxCount[i] - pos);
    std::copy(buf.begin() + pos, buf.begin() + pos + rest, buf.begin());
    s_.ChanRxCount[i] = rest;
}

}  // namespace kalmen
