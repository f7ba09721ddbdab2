#pragma once

#include <cstdint>

namespace trz {

// How a long command reports how far it has come, and learns that the user has had enough.
class WorkProgress {
public:
    virtual ~WorkProgress() = default;

    // done of total steps; total 0 when the amount is not known in advance. Returns false once
    // the user has cancelled: the command stops and leaves what it was replacing as it was.
    virtual bool advance(std::int64_t done, std::int64_t total) = 0;
};

// A progress nobody watches: never cancelled.
class NoProgress final : public WorkProgress {
public:
    bool advance(std::int64_t, std::int64_t) override { return true; }
};

}  // namespace trz
