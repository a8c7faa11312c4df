#pragma once
// Internet reachability as this machine has it: reachable through a local network while some
// network interface other than the loopback is up, running and has an address; and a fixed answer
// for a run told to be online or offline whatever the machine says.
#include "platform/reachability.h"

namespace platform {

class SystemReachability : public Reachability {
  public:
    NetworkReachability Current() const override;
};

class FixedReachability : public Reachability {
  public:
    explicit FixedReachability(NetworkReachability answer) : answer_(answer) {}
    NetworkReachability Current() const override { return answer_; }

  private:
    NetworkReachability answer_;
};

}  // namespace platform
