#include "sharedstring.h"

#include <cstring>
#include <new>

namespace trz {

struct SharedString::Rep {
    std::size_t refs;
    std::size_t size;
    char* chars() { return reinterpret_cast<char*>(this + 1); }
};

SharedString::SharedString(std::string_view text) {
    if (text.empty()) return;
    void* memory = ::operator new(sizeof(Rep) + text.size());
    rep_ = new (memory) Rep{1, text.size()};
    std::memcpy(rep_->chars(), text.data(), text.size());
}

SharedString& SharedString::operator=(const SharedString& other) noexcept {
    if (rep_ != other.rep_) {
        release();
        rep_ = other.rep_;
        retain();
    }
    return *this;
}

SharedString& SharedString::operator=(SharedString&& other) noexcept {
    if (this != &other) {
        release();
        rep_ = other.rep_;
        other.rep_ = nullptr;
    }
    return *this;
}

std::string_view SharedString::view() const noexcept {
    return rep_ ? std::string_view(rep_->chars(), rep_->size) : std::string_view();
}

void SharedString::retain() noexcept {
    if (rep_) ++rep_->refs;
}

void SharedString::release() noexcept {
    if (rep_ && --rep_->refs == 0) {
        rep_->~Rep();
        ::operator delete(rep_);
    }
    rep_ = nullptr;
}

}  // namespace trz
