// Reads RobinX instances, checks their published solutions with the planner's own checker, plans
// each instance and prints a table: whether the published solution and the plan hold every hard
// constraint, their soft penalties and the planner's time. The instances stay where they are
// (their licence is not stated): give their files, or folders of them, on the command line.
//   robinx_bench [--time-limit S] [--processor-time] [--seed N] [--no-plan] FILE|FOLDER...
// --processor-time counts the limit in processor time, for a machine shared with other work.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "plan/plancheck.h"
#include "plan/planner.h"
#include "plan/robinxreader.h"
#include "support/textfile.h"

namespace {

struct Settings {
    double timeLimit = 60;
    std::uint32_t seed = 0;
    bool plan = true;
    bool processorTime = false;
    std::vector<std::string> files;
};

Settings readSettings(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--time-limit" && i + 1 < argc) {
            settings.timeLimit = std::stod(argv[++i]);
            continue;
        }
        if (arg == "--seed" && i + 1 < argc) {
            settings.seed = std::uint32_t(std::stoul(argv[++i]));
            continue;
        }
        if (arg == "--processor-time") {
            settings.processorTime = true;
            continue;
        }
        if (arg == "--no-plan") {
            settings.plan = false;
            continue;
        }
        const std::filesystem::path path(arg);
        if (!std::filesystem::is_directory(path)) {
            settings.files.push_back(path.string());
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            const std::string name = entry.path().string();
            if (name.ends_with(".xml") && !name.ends_with("_sol.xml")) {
                settings.files.push_back(name);
            }
        }
    }
    std::sort(settings.files.begin(), settings.files.end());
    return settings;
}

const char* verdictWords(trz::PlanVerdict verdict) {
    switch (verdict) {
        case trz::PlanVerdict::Planned:
            return "yes";
        case trz::PlanVerdict::Infeasible:
            return "infeasible";
        case trz::PlanVerdict::OutOfTime:
            return "out of time";
        case trz::PlanVerdict::Cancelled:
            return "cancelled";
    }
    return "";
}

std::string solutionOf(const std::string& instance) {
    return instance.substr(0, instance.size() - 4) + "_sol.xml";
}

}  // namespace

int main(int argc, char** argv) {
    const Settings settings = readSettings(argc, argv);
    int failures = 0;
    std::printf(
        "| instance | teams | constraints | published: feasible | published: penalty | TRZ: "
        "feasible | TRZ: time (s) | TRZ: CPU (s) | TRZ: penalty |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (const std::string& file : settings.files) {
        const auto bytes = trz::readFile(file);
        const auto problem = bytes.ok() ? trz::readRobinxInstance(bytes.value)
                                        : trz::Result<trz::PlanProblem>{bytes.status, {}};
        const std::string name = std::filesystem::path(file).stem().string();
        if (!problem.ok()) {
            std::printf("| %s | refused: %s |\n", name.c_str(), problem.status.message().c_str());
            ++failures;
            continue;
        }
        std::string published = "-";
        std::string penalty = "-";
        if (const auto solution = trz::readFile(solutionOf(file)); solution.ok()) {
            const auto plan = trz::readRobinxSolution(solution.value, problem.value);
            if (!plan.ok()) {
                published = "refused: " + plan.status.message();
                ++failures;
            } else {
                const trz::PlanCheck check = trz::checkPlan(problem.value, plan.value);
                published = check.hardFeasible()
                                ? "yes"
                                : "no (" + std::to_string(check.infeasibility) + ")";
                penalty = std::to_string(check.objective);
                failures += !check.hardFeasible();
            }
        }
        std::string planned = "-";
        std::string seconds = "-";
        std::string planPenalty = "-";
        std::string cpu = "-";
        if (settings.plan) {
            trz::PlanOptions options;
            options.timeLimitSeconds = settings.timeLimit;
            options.seed = settings.seed;
            options.processorTime = settings.processorTime;
            // The machine may be shared: the processor time is the figure that compares.
            const std::clock_t cpuStart = std::clock();
            const trz::PlanOutcome outcome = trz::planProblem(problem.value, options);
            char cpuText[32];
            std::snprintf(cpuText, sizeof cpuText, "%.2f",
                          double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
            cpu = cpuText;
            planned = verdictWords(outcome.verdict);
            char time[32];
            std::snprintf(time, sizeof time, "%.2f", outcome.seconds);
            seconds = time;
            if (outcome.verdict == trz::PlanVerdict::Planned) {
                // The checker is the referee: a plan it finds wanting is the planner's fault.
                if (!outcome.check.hardFeasible()) planned = "NOT FEASIBLE";
                planPenalty = std::to_string(outcome.check.objective);
            }
            failures += planned != "yes";
        }
        std::printf("| %s | %d | %zu | %s | %s | %s | %s | %s | %s |\n", name.c_str(),
                    problem.value.teamCount(), problem.value.constraints.size(), published.c_str(),
                    penalty.c_str(), planned.c_str(), seconds.c_str(), cpu.c_str(),
                    planPenalty.c_str());
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
