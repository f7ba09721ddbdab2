#include "teamsource.h"

#include "grid/sortgrid.h"
#include "grid/textmeasure.h"
#include "support/codepage.h"
#include "support/defaultextension.h"
#include "support/stringlist.h"
#include "teamfile/teamlistfile.h"
#include "teamfile/windowgeometry.h"

namespace trz {
namespace {

// The 1-based line that the byte at offset lies on, counting CR LF, CR and LF as one break.
std::size_t lineOf(std::string_view bytes, std::size_t offset) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
            ++line;
        }
    }
    return line;
}

}  // namespace

bool looksLikeTeamList(std::string_view fileName) {
    // The save command's own test: a name the ".TRZ" rule leaves as it is already has it.
    return applyDefaultExtension(fileName, ".TRZ").size() == fileName.size();
}

TeamSource readTeams(std::string_view bytes, bool teamList, TextEncoding encoding) {
    TeamSource source;
    std::string ansi;
    if (encoding == TextEncoding::Utf8) {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
        Utf8ToAnsiError error{};
        std::optional<std::string> converted = utf8ToAnsi(bytes, &error);
        if (!converted) {
            source.error = "line " + std::to_string(lineOf(bytes, error.offset)) +
                           ": not UTF-8, or a character that windows-1251 cannot hold";
            return source;
        }
        ansi = std::move(*converted);
    } else {
        ansi.assign(bytes);
    }

    if (teamList) return readTeamListNames(ansi);

    source.names = StringList::fromText(ansi).toVector();
    source.ok = true;
    return source;
}

}  // namespace trz

namespace trz {
namespace {

// A team list read without a window: the geometry is taken and set aside.
class NoWindow : public WindowGeometry {
public:
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int Left() const override { return left_; }
    int Top() const override { return top_; }
    void setWidth(int width) override { width_ = width; }
    void setHeight(int height) override { height_ = height; }
    void setLeft(int left) override { left_ = left; }
    void setTop(int top) override { top_ = top; }
    void setMaximized() override {}
    ScreenRect workArea() const override { return {0, 0, 1 << 30, 1 << 30}; }

private:
    int width_ = 0, height_ = 0, left_ = 0, top_ = 0;
};

class NoFont : public TextMeasure {
public:
    int textWidth(std::string_view) const override { return 0; }
};

}  // namespace

TeamSource readTeamListNames(std::string_view bytes) {
    TeamSource source;
    SortGrid grid;
    NoWindow window;
    const LoadResult result = ApplyTeamListText(bytes, grid, window, NoFont());
    if (!result.ok()) {
        source.error = "not a team list: " + result.message();
        return source;
    }
    source.names = grid.teamNames();
    source.ok = true;
    return source;
}

}  // namespace trz
