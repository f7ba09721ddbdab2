#include "teaminput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "support/textfile.h"

namespace trz {
namespace {

// Follows a text as it arrives: its line (CR LF, CR and LF each end one) and the bytes of that
// line so far.
class TextGuard {
public:
    explicit TextGuard(bool mayBeUtf16) : mayBeUtf16_(mayBeUtf16) {}

    // The refusal for this piece of the text, or success.
    Status check(std::string_view piece) {
        for (char c : piece) {
            if (atStart_ < 2) {
                // FF FE or FE FF first: UTF-16, where NUL bytes are expected.
                utf16_ = utf16_ ||
                         (atStart_ == 1 && mayBeUtf16_ &&
                          ((first_ == '\xFF' && c == '\xFE') || (first_ == '\xFE' && c == '\xFF')));
                if (atStart_++ == 0) first_ = c;
            }
            if (c == '\n' && afterCr_) {
                afterCr_ = false;
                continue;
            }
            afterCr_ = c == '\r';
            if (c == '\r' || c == '\n') {
                ++line_;
                lineBytes_ = 0;
                continue;
            }
            if (c == '\0' && !utf16_) {
                return Status::invalid(lineText() + "a NUL byte: this is not a text of names");
            }
            if (++lineBytes_ > kMaxTeamTextLineBytes) {
                return Status::invalid(lineText() + "longer than " +
                                       std::to_string(kMaxTeamTextLineBytes) +
                                       " bytes: this is not a text of names");
            }
        }
        return Status::success();
    }

private:
    std::string lineText() const { return "line " + std::to_string(line_) + ": "; }

    bool mayBeUtf16_;
    bool utf16_ = false;
    int atStart_ = 0;
    char first_ = 0;
    bool afterCr_ = false;
    std::size_t line_ = 1;
    std::size_t lineBytes_ = 0;
};

Result<std::string> readStandardInput(std::istream& in, TextGuard* guard) {
    Result<std::string> result;
    std::vector<char> buffer(std::size_t(1) << 16);
    while (in.read(buffer.data(), std::streamsize(buffer.size())) || in.gcount() > 0) {
        const std::string_view piece(buffer.data(), std::size_t(in.gcount()));
        if (guard) {
            if (Status refused = guard->check(piece); !refused.ok()) return {std::move(refused)};
        }
        result.value.append(piece);
    }
    if (in.bad()) return {Status::system(Status::Code::CannotRead, "-", EIO)};
    return result;
}

Result<std::string> readTextFile(const std::string& path, TextGuard& guard) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {Status::system(Status::Code::CannotRead, path, errno)};
    Result<std::string> result;
    std::vector<char> buffer(std::size_t(1) << 16);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return {Status::system(Status::Code::CannotRead, path, error)};
        }
        if (got == 0) break;
        const std::string_view piece(buffer.data(), std::size_t(got));
        if (Status refused = guard.check(piece); !refused.ok()) {
            ::close(fd);
            return {std::move(refused)};
        }
        result.value.append(piece);
    }
    ::close(fd);
    return result;
}

}  // namespace

Result<std::string> readTeamInput(const std::string& path, std::istream& in, TeamInputKind kind) {
    TextGuard guard(kind.mayBeUtf16);
    if (path == "-") return readStandardInput(in, kind.teamList ? nullptr : &guard);
    if (kind.teamList) return readFile(path);
    return readTextFile(path, guard);
}

}  // namespace trz
