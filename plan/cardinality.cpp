#include "cardinality.h"

#include <algorithm>

namespace trz {

void Cardinality::clause(std::int32_t selector, std::vector<std::int32_t> literals) {
    if (selector != 0) literals.push_back(-selector);
    sink_.addClause(literals);
}

std::vector<std::int32_t> Cardinality::count(const std::vector<std::int32_t>& inputs,
                                             std::size_t from, std::size_t to, std::int32_t cap) {
    if (to - from == 1) return {inputs[from]};
    const std::size_t middle = from + (to - from) / 2;
    const std::vector<std::int32_t> left = count(inputs, from, middle, cap);
    const std::vector<std::int32_t> right = count(inputs, middle, to, cap);
    const std::size_t size = std::min<std::size_t>(to - from, std::size_t(cap));
    std::vector<std::int32_t> out(size);
    for (std::int32_t& literal : out) literal = sink_.newVariable();
    // Both directions, so the outputs are the count exactly and "at least" holds as well as
    // "at most". A side capped below its size never meets a sum within the cap (i + j + 1 <= size)
    // with its unrepresented count, so leaving that literal out is right.
    for (std::size_t i = 0; i <= left.size(); ++i) {
        for (std::size_t j = 0; j <= right.size(); ++j) {
            if (i + j >= 1 && i + j <= size) {
                std::vector<std::int32_t> up{out[i + j - 1]};
                if (i > 0) up.push_back(-left[i - 1]);
                if (j > 0) up.push_back(-right[j - 1]);
                sink_.addClause(up);
            }
            if (i + j + 1 <= size) {
                std::vector<std::int32_t> down{-out[i + j]};
                if (i < left.size()) down.push_back(left[i]);
                if (j < right.size()) down.push_back(right[j]);
                sink_.addClause(down);
            }
        }
    }
    return out;
}

std::vector<std::int32_t> Cardinality::unaryCount(const std::vector<std::int32_t>& inputs,
                                                  std::int32_t cap) {
    if (inputs.empty() || cap <= 0) return {};
    return count(inputs, 0, inputs.size(), cap);
}

void Cardinality::bound(std::int32_t selector, const std::vector<std::int32_t>& inputs,
                        std::int32_t min, std::int32_t max) {
    const std::int32_t size = std::int32_t(inputs.size());
    const bool needMax = max < size;
    const bool needMin = min > 0;
    if (needMin && (min > size || min > max)) return clause(selector, {});
    if (needMax && max == 0) {
        // Nothing to count: every input is off.
        for (std::int32_t input : inputs) clause(selector, {-input});
        return;
    }
    if (needMin && min == 1 && !needMax) return clause(selector, inputs);
    if (needMax && max == size - 1 && !needMin) {
        // Not all of them: one clause, which the solver propagates at once.
        std::vector<std::int32_t> notAll;
        for (std::int32_t input : inputs) notAll.push_back(-input);
        return clause(selector, notAll);
    }
    if (!needMax && !needMin) return;
    const std::vector<std::int32_t> counts =
        unaryCount(inputs, needMax ? std::max(max + 1, min) : min);
    if (needMax) clause(selector, {-counts[std::size_t(max)]});
    if (needMin) clause(selector, {counts[std::size_t(min - 1)]});
}

void Cardinality::atMostOne(const std::vector<std::int32_t>& inputs) {
    if (inputs.size() <= 6) {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            for (std::size_t j = i + 1; j < inputs.size(); ++j) {
                sink_.addClause({-inputs[i], -inputs[j]});
            }
        }
        return;
    }
    // A ladder: seen[i] says one of the first i + 1 inputs holds; a later input then may not.
    std::int32_t seen = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (i + 1 < inputs.size()) {
            const std::int32_t next = sink_.newVariable();
            sink_.addClause({-inputs[i], next});
            if (seen != 0) sink_.addClause({-seen, next});
            if (seen != 0) sink_.addClause({-seen, -inputs[i]});
            seen = next;
        } else if (seen != 0) {
            sink_.addClause({-seen, -inputs[i]});
        }
    }
}

void Cardinality::exactlyOne(const std::vector<std::int32_t>& inputs) {
    sink_.addClause(inputs);
    atMostOne(inputs);
}

}  // namespace trz
