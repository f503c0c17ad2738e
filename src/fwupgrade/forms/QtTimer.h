// The utility's timers as Qt timers on the GUI thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "fwupgrade/FwTimer.h"

namespace kalmen::fwup {

class QtTimer final : public ITimer {
  public:
    // The timer is a child of `parent`, named `name` so tests can find it.
    QtTimer(QObject* parent, const char* name);
    ~QtTimer() override;
    void Start(uint32_t intervalMs) override;
    void Stop() override;
    bool Active() const override;

  private:
    QPointer<QTimer> timer_;  // owned by its parent, which may go first
};

}  // namespace kalmen::fwup
