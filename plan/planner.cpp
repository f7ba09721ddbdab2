#include "planner.h"

#include <cadical.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <numeric>

#include "planencoding.h"

namespace trz {
namespace {

using Clock = std::chrono::steady_clock;

// CaDiCaL behind the encoding's sink.
class CadicalSink : public ClauseSink {
public:
    explicit CadicalSink(CaDiCaL::Solver& solver) : solver_(solver) {}
    std::int32_t newVariable() override { return ++variables_; }
    void addClause(const std::vector<std::int32_t>& literals) override {
        for (std::int32_t literal : literals) solver_.add(literal);
        solver_.add(0);
    }

private:
    CaDiCaL::Solver& solver_;
    std::int32_t variables_ = 0;
};

// Stops the solver at the deadline or on cancel.
class Deadline : public CaDiCaL::Terminator {
public:
    explicit Deadline(const PlanOptions& options)
        : cancel_(options.cancel),
          processorTime_(options.processorTime),
          end_(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(options.timeLimitSeconds))),
          processorEnd_(double(std::clock()) / CLOCKS_PER_SEC + options.timeLimitSeconds) {}
    bool terminate() override {
        if (cancelled()) return true;
        if (processorTime_) return double(std::clock()) / CLOCKS_PER_SEC >= processorEnd_;
        return Clock::now() >= end_;
    }
    bool cancelled() const { return cancel_ && cancel_->load(std::memory_order_relaxed); }

private:
    const std::atomic<bool>* cancel_;
    bool processorTime_;
    Clock::time_point end_;
    double processorEnd_;
};

class Search {
public:
    Search(const PlanProblem& problem, const PlanOptions& options)
        : problem_(problem),
          options_(options),
          start_(Clock::now()),
          deadline_(options),
          sink_(solver_) {
        solver_.set("seed", int(options.seed & 0x7fffffff));
        solver_.connect_terminator(&deadline_);
        encoding_ = std::make_unique<PlanEncoding>(problem_, sink_);
    }
    ~Search() { solver_.disconnect_terminator(); }

    PlanOutcome run();

private:
    int solveUnder(const std::vector<std::size_t>& constraints) {
        for (std::size_t c : constraints) solver_.assume(encoding_->selector(c));
        return solver_.solve();
    }
    double elapsed() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
    void keepModel(PlanOutcome& outcome);
    void shrinkConflict(PlanOutcome& outcome, std::vector<std::size_t> core);
    void improveSoft(PlanOutcome& outcome, std::vector<std::size_t> held);

    const PlanProblem& problem_;
    const PlanOptions& options_;
    Clock::time_point start_;
    Deadline deadline_;
    CaDiCaL::Solver solver_;
    CadicalSink sink_;
    std::unique_ptr<PlanEncoding> encoding_;
};

void Search::keepModel(PlanOutcome& outcome) {
    Plan plan = encoding_->decode([&](std::int32_t v) { return solver_.val(v) > 0; });
    PlanCheck check = checkPlan(problem_, plan);
    if (!outcome.plan.slots.empty() && check.objective >= outcome.check.objective) return;
    outcome.plan = std::move(plan);
    outcome.check = std::move(check);
    if (options_.progress) options_.progress({elapsed(), outcome.check.objective});
}

// Leaves out each constraint of the core in turn: when the rest still cannot hold, it was not
// needed. What is left names a conflict the organiser can read.
void Search::shrinkConflict(PlanOutcome& outcome, std::vector<std::size_t> core) {
    outcome.minimal = true;
    for (std::size_t at = 0; at < core.size();) {
        std::vector<std::size_t> rest = core;
        rest.erase(rest.begin() + std::ptrdiff_t(at));
        const int result = solveUnder(rest);
        if (result == 20) {
            core.clear();
            for (std::size_t c : rest) {
                if (solver_.failed(encoding_->selector(c))) core.push_back(c);
            }
            at = std::min(at, core.size());
            continue;
        }
        if (result == 0) outcome.minimal = false;
        if (result == 0) break;
        ++at;
    }
    outcome.conflict = core;
}

// Adds the soft constraints one by one, the weightiest first, keeping each that can hold with
// the hard ones and those kept before it; those the plan found already holds come free.
void Search::improveSoft(PlanOutcome& outcome, std::vector<std::size_t> held) {
    std::vector<std::size_t> soft;
    for (std::size_t c = 0; c < problem_.constraints.size(); ++c) {
        if (problem_.constraints[c].hard) continue;
        if (outcome.check.deviations[c] == 0) {
            held.push_back(c);
        } else {
            soft.push_back(c);
        }
    }
    std::stable_sort(soft.begin(), soft.end(), [&](std::size_t a, std::size_t b) {
        return problem_.constraints[a].penalty > problem_.constraints[b].penalty;
    });
    for (std::size_t c : soft) {
        if (deadline_.terminate()) {
            outcome.stoppedEarly = true;
            return;
        }
        held.push_back(c);
        const int result = solveUnder(held);
        if (result == 10) {
            keepModel(outcome);
            continue;
        }
        held.pop_back();
        if (result == 0) {
            outcome.stoppedEarly = true;
            return;
        }
    }
}

PlanOutcome Search::run() {
    PlanOutcome outcome;
    std::vector<std::size_t> hard;
    for (std::size_t c = 0; c < problem_.constraints.size(); ++c) {
        if (problem_.constraints[c].hard) hard.push_back(c);
    }
    const int result = solveUnder(hard);
    if (result == 10) {
        keepModel(outcome);
        outcome.verdict = PlanVerdict::Planned;
        improveSoft(outcome, hard);
    } else if (result == 20) {
        outcome.verdict = PlanVerdict::Infeasible;
        std::vector<std::size_t> core;
        for (std::size_t c : hard) {
            if (solver_.failed(encoding_->selector(c))) core.push_back(c);
        }
        shrinkConflict(outcome, core);
    } else {
        outcome.verdict = deadline_.cancelled() ? PlanVerdict::Cancelled : PlanVerdict::OutOfTime;
    }
    outcome.seconds = elapsed();
    return outcome;
}

}  // namespace

PlanOutcome planProblem(const PlanProblem& problem, const PlanOptions& options) {
    Search search(problem, options);
    return search.run();
}

}  // namespace trz
