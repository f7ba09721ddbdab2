#pragma once

// Replaces the global operator new and delete of the one test binary that includes this header
// (in one source file) with forms that call testAllocate, which that file defines: a test then
// decides which allocation fails. The nothrow forms, which the library uses for temporary
// buffers, turn the failure into nullptr; every form frees with std::free.

#include <cstdlib>
#include <new>

void* testAllocate(std::size_t size);

void* operator new(std::size_t size) {
    return testAllocate(size);
}
void* operator new[](std::size_t size) {
    return testAllocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return testAllocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
