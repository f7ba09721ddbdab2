#include "loadresult.h"

namespace trz {
namespace {

const char* fieldName(LoadResult::Field field) {
    switch (field) {
        case LoadResult::Field::WindowWidth:
            return "window width";
        case LoadResult::Field::WindowHeight:
            return "window height";
        case LoadResult::Field::ColumnWidth:
            return "column width";
        case LoadResult::Field::WindowLeft:
            return "window left";
        case LoadResult::Field::WindowTop:
            return "window top";
        case LoadResult::Field::None:
            break;
    }
    return "value";
}

}  // namespace

std::string LoadResult::reason() const {
    const std::string item = "item " + std::to_string(item_);
    switch (failure_) {
        case Failure::None:
            return {};
        case Failure::CannotOpen:
            return systemReason_;
        case Failure::OutOfMemory:
            return "out of memory";
        case Failure::NotATeamList:
            break;
    }
    switch (reason_) {
        case Reason::GeneralSettingsWithoutValue:
            return "the GenerelSettings line has no value";
        case Reason::FontValueCount:
            return "font " + item + " has " + std::to_string(count_) + " values, " +
                   std::to_string(kFontValuesNeeded) + " needed";
        case Reason::FontColour:
            return "font " + item + " has a colour that is neither a colour name nor an integer";
        case Reason::NoGeometryLine:
            return "the file ends before its geometry line";
        case Reason::GeometryItemMissing:
            return "the geometry line has " + std::to_string(count_) + " items; " + item + " (" +
                   fieldName(field_) + ") is missing";
        case Reason::GeometryItemNotInteger:
            return item + " (" + fieldName(field_) + ") is not an integer";
        case Reason::None:
            break;
    }
    return "not a team list";
}

}  // namespace trz
