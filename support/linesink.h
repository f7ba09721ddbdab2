#pragma once

namespace trz {

// Whether a line sink (StringList, TextLineWriter) has failed, so a writer can stop formatting
// lines nobody will receive. A sink without failed() never fails.
template <class Sink>
bool lineSinkFailed(const Sink& sink) {
    if constexpr (requires { sink.failed(); }) {
        return bool(sink.failed());
    } else {
        return false;
    }
}

}  // namespace trz
