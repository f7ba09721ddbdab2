#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace trz {

// The outcome of reading a team list: success, or why it failed. On failure the grid and the
// window are as they were before the read; the caller decides what to show. The reason is a code
// with its numbers, so each face renders it in its own language: reason() in English (trz-cli,
// logs, tests), the window in Russian.
// A shape of its own beside Status (support/status.h): it carries the reader's reason codes
// with their line, item, count and field, which a Status has no place for.
class LoadResult {
public:
    enum class Failure {
        None,
        CannotOpen,    // the file could not be opened or read: systemReason() says why
        NotATeamList,  // the text is not a team list: line() and reason() say where and why
        OutOfMemory,   // the list does not fit in memory
    };

    // Why a text is not a team list.
    enum class Reason {
        None,
        GeneralSettingsWithoutValue,  // the GenerelSettings line has a key and nothing else
        FontValueCount,          // font item item() has count() values, kFontValuesNeeded needed
        FontColour,              // a colour of font item item() is no name and no integer
        NoGeometryLine,          // the file ends before its geometry line
        GeometryItemMissing,     // the geometry line has count() items; item() (field()) is missing
        GeometryItemNotInteger,  // item() (field()) of the geometry line is not an integer
    };

    // The geometry line's value an item stands for.
    enum class Field { None, WindowWidth, WindowHeight, ColumnWidth, WindowLeft, WindowTop };

    static constexpr std::size_t kFontValuesNeeded = 5;

    static LoadResult success() { return LoadResult(Failure::None); }
    static LoadResult cannotOpen(std::string systemReason) {
        LoadResult result(Failure::CannotOpen);
        result.systemReason_ = std::move(systemReason);
        return result;
    }
    static LoadResult OutOfMemory() { return LoadResult(Failure::OutOfMemory); }
    // item is 0-based here and 1-based in every rendering, as the file's items are counted.
    static LoadResult notATeamList(int line, Reason reason, std::size_t item = 0,
                                   std::size_t count = 0, Field field = Field::None) {
        LoadResult result(Failure::NotATeamList);
        result.line_ = line;
        result.reason_ = reason;
        result.item_ = item + 1;
        result.count_ = count;
        result.field_ = field;
        return result;
    }

    bool ok() const { return failure_ == Failure::None; }
    Failure failure() const { return failure_; }
    // The 1-based line of the file the failure is about; one past the last line when the file
    // ends too early; 0 when the file could not be read.
    int line() const { return line_; }
    Reason reasonCode() const { return reason_; }
    // The 1-based item of the line the reason is about, and the count it names.
    std::size_t item() const { return item_; }
    std::size_t count() const { return count_; }
    Field field() const { return field_; }
    // For CannotOpen: the system's message, as the system gives it.
    const std::string& systemReason() const { return systemReason_; }

    // Plain English, without the line number; the system's message for CannotOpen.
    std::string reason() const;
    // "line N: reason" for NotATeamList, the reason alone otherwise.
    std::string message() const {
        if (failure_ != Failure::NotATeamList) return reason();
        return "line " + std::to_string(line_) + ": " + reason();
    }

private:
    explicit LoadResult(Failure failure) : failure_(failure) {}

    Failure failure_;
    int line_ = 0;
    Reason reason_ = Reason::None;
    std::size_t item_ = 0;
    std::size_t count_ = 0;
    Field field_ = Field::None;
    std::string systemReason_;
};

}  // namespace trz
