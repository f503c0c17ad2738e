// Qt timers behind the utility's timer interface.
#include "fwupgrade/forms/QtTimer.h"

namespace kalmen::fwup {

QtTimer::QtTimer(QObject* parent, const char* name) : timer_(new QTimer(parent)) {
    timer_->setObjectName(name);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
        if (OnTimer) OnTimer();
    });
}

QtTimer::~QtTimer() {
    if (timer_) {
        timer_->stop();
        timer_->disconnect();
    }
}

void QtTimer::Start(uint32_t intervalMs) {
    if (timer_) timer_->start(static_cast<int>(intervalMs));
}
void QtTimer::Stop() {
    if (timer_) timer_->stop();
}
bool QtTimer::Active() const {
    return timer_ && timer_->isActive();
}

}  // namespace kalmen::fwup
