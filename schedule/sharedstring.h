#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trz {

// An immutable byte string whose copies share one buffer, so a schedule that names each team
// thousands of times holds each name once. A copy costs a pointer and a count; the count is not
// atomic: a string and its copies stay on the thread that made them, as the whole schedule does.
class SharedString {
public:
    SharedString() noexcept = default;
    SharedString(std::string_view text);  // NOLINT: implicit, like std::string from text
    SharedString(const char* text) : SharedString(std::string_view(text)) {}
    SharedString(const std::string& text) : SharedString(std::string_view(text)) {}

    SharedString(const SharedString& other) noexcept : rep_(other.rep_) { retain(); }
    SharedString(SharedString&& other) noexcept : rep_(other.rep_) { other.rep_ = nullptr; }
    SharedString& operator=(const SharedString& other) noexcept;
    SharedString& operator=(SharedString&& other) noexcept;
    ~SharedString() { release(); }

    std::string_view view() const noexcept;
    operator std::string_view() const noexcept { return view(); }
    std::string str() const { return std::string(view()); }
    std::size_t size() const noexcept { return view().size(); }
    bool empty() const noexcept { return size() == 0; }

    // One comparison serves SharedString, std::string and text on the right.
    friend bool operator==(const SharedString& a, std::string_view b) noexcept {
        return a.view() == b;
    }

private:
    struct Rep;
    void retain() noexcept;
    void release() noexcept;

    Rep* rep_ = nullptr;  // null for the empty string
};

}  // namespace trz
