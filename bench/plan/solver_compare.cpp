// The planner's encoding handed to two SAT-capable solvers, CaDiCaL (the planner's) and Z3, on
// the same RobinX instances: the processor time each takes to find a plan that holds every hard
// constraint, or "-" when it does not within the limit. The comparison that chose the solver
// library; it lives here only, never linked into the programs.
//   solver_compare [--time-limit S] FILE|FOLDER...
#include <z3++.h>
#include <cadical.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plan/clausesink.h"
#include "plan/plancheck.h"
#include "plan/planencoding.h"
#include "plan/robinxreader.h"

namespace {

double processorSeconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}

class CadicalSink : public trz::ClauseSink {
public:
    std::int32_t newVariable() override { return ++variables; }
    void addClause(const std::vector<std::int32_t>& literals) override {
        for (std::int32_t literal : literals) solver.add(literal);
        solver.add(0);
    }
    CaDiCaL::Solver solver;
    std::int32_t variables = 0;
};

class Z3Sink : public trz::ClauseSink {
public:
    Z3Sink() : solver(context) {}
    std::int32_t newVariable() override {
        variables.push_back(
            context.bool_const(("v" + std::to_string(variables.size() + 1)).c_str()));
        return std::int32_t(variables.size());
    }
    void addClause(const std::vector<std::int32_t>& literals) override {
        z3::expr_vector clause(context);
        for (std::int32_t literal : literals) clause.push_back(this->literal(literal));
        solver.add(z3::mk_or(clause));
    }
    z3::expr literal(std::int32_t l) {
        const z3::expr& v = variables[std::size_t(std::abs(l) - 1)];
        return l > 0 ? v : !v;
    }
    z3::context context;
    z3::solver solver;
    std::vector<z3::expr> variables;
};

struct Deadline : CaDiCaL::Terminator {
    double end;
    bool terminate() override { return processorSeconds() >= end; }
};

// Seconds to a hard-feasible plan the checker accepts, or a negative number.
double withCadical(const trz::PlanProblem& problem, double limit) {
    const double start = processorSeconds();
    CadicalSink sink;
    trz::PlanEncoding encoding(problem, sink);
    for (std::size_t c = 0; c < problem.constraints.size(); ++c) {
        if (problem.constraints[c].hard) sink.solver.assume(encoding.selector(c));
    }
    Deadline deadline;
    deadline.end = start + limit;
    sink.solver.connect_terminator(&deadline);
    const int result = sink.solver.solve();
    sink.solver.disconnect_terminator();
    if (result != 10) return -1;
    const trz::Plan plan = encoding.decode([&](std::int32_t v) { return sink.solver.val(v) > 0; });
    return trz::checkPlan(problem, plan).hardFeasible() ? processorSeconds() - start : -2;
}

double withZ3(const trz::PlanProblem& problem, double limit) {
    const double start = processorSeconds();
    Z3Sink sink;
    trz::PlanEncoding encoding(problem, sink);
    z3::expr_vector assumptions(sink.context);
    for (std::size_t c = 0; c < problem.constraints.size(); ++c) {
        if (problem.constraints[c].hard) assumptions.push_back(sink.literal(encoding.selector(c)));
    }
    z3::params params(sink.context);
    params.set("timeout", unsigned(limit * 1000));
    sink.solver.set(params);
    if (sink.solver.check(assumptions) != z3::sat) return -1;
    const z3::model model = sink.solver.get_model();
    const trz::Plan plan = encoding.decode(
        [&](std::int32_t v) { return model.eval(sink.literal(v), true).is_true(); });
    return trz::checkPlan(problem, plan).hardFeasible() ? processorSeconds() - start : -2;
}

std::string figure(double seconds) {
    if (seconds == -2) return "NOT FEASIBLE";
    if (seconds < 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    double limit = 60;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--time-limit" && i + 1 < argc) {
            limit = std::stod(argv[++i]);
        } else if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::directory_iterator(arg)) {
                const std::string name = entry.path().string();
                if (name.ends_with(".xml") && !name.ends_with("_sol.xml")) files.push_back(name);
            }
        } else {
            files.push_back(arg);
        }
    }
    std::sort(files.begin(), files.end());
    std::printf("| instance | CaDiCaL (s) | Z3 (s) |\n|---|---|---|\n");
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const auto problem = trz::readRobinxInstance(bytes.str());
        if (!problem.ok()) continue;
        const double cadical = withCadical(problem.value, limit);
        const double z3 = withZ3(problem.value, limit);
        std::printf("| %s | %s | %s |\n", std::filesystem::path(file).stem().c_str(),
                    figure(cadical).c_str(), figure(z3).c_str());
        std::fflush(stdout);
    }
    return 0;
}
