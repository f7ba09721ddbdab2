#pragma once

#include <memory>

#include "widgets/scheduleview.h"

namespace trz::testing {

// A listing box, 297 pixels square and shown; the test waits until it is exposed.
inline std::unique_ptr<ScheduleView> shownListingBox() {
    auto view = std::make_unique<ScheduleView>();
    view->resize(297, 297);
    view->show();
    return view;
}

}  // namespace trz::testing
