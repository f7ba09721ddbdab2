// Reads RobinX instances, checks their published solutions with the planner's own checker and
// prints a table. The instances stay where they are (their licence is not stated): give their
// files, or folders of them, on the command line.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "plan/plancheck.h"
#include "plan/robinxreader.h"
#include "support/textfile.h"

namespace {

std::vector<std::string> instanceFiles(int argc, char** argv) {
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (!std::filesystem::is_directory(path)) {
            files.push_back(path.string());
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            const std::string name = entry.path().string();
            if (name.ends_with(".xml") && !name.ends_with("_sol.xml")) files.push_back(name);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string solutionOf(const std::string& instance) {
    return instance.substr(0, instance.size() - 4) + "_sol.xml";
}

}  // namespace

int main(int argc, char** argv) {
    int failures = 0;
    std::printf("| instance | teams | constraints | published: feasible | published: penalty |\n");
    std::printf("|---|---|---|---|---|\n");
    for (const std::string& file : instanceFiles(argc, argv)) {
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
        std::printf("| %s | %d | %zu | %s | %s |\n", name.c_str(), problem.value.teamCount(),
                    problem.value.constraints.size(), published.c_str(), penalty.c_str());
    }
    return failures == 0 ? 0 : 1;
}
