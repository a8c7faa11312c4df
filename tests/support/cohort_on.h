#pragma once
// A test cohort switched on while it lives, as `--cohort NAME` does for a run; every cohort the
// run switched on is off again after it.
#include <string_view>

#include "game/ads/cohorts.h"

namespace testing_support {

class CohortOn {
  public:
    explicit CohortOn(std::string_view cohort) { game::Cohorts::SwitchOn(cohort); }
    ~CohortOn() { game::Cohorts::SwitchOffAll(); }
    CohortOn(const CohortOn&) = delete;
    CohortOn& operator=(const CohortOn&) = delete;
};

}  // namespace testing_support
