#include "resultsfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace trz {

ResultsFile readResultsFile(const std::string& path, bool keepPlaces) {
    ResultsFile file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        file.status = Status::system(Status::Code::CannotRead, path, errno);
        return file;
    }
    ResultsReader reader(keepPlaces);
    std::vector<char> buffer(std::size_t(1) << 16);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            file.status = Status::system(Status::Code::CannotRead, path, errno);
            ::close(fd);
            return file;
        }
        // A refusal ends the reading: what follows need not be read, nor waited for.
        if (got == 0 || !reader.feed(std::string_view(buffer.data(), std::size_t(got)))) break;
    }
    ::close(fd);
    file.error = reader.finish();
    if (!file.error) file.season = reader.takeSeason();
    return file;
}

}  // namespace trz
