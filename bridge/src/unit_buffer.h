// SPDX-License-Identifier: MIT
// Working room for UTF-16 units: on the stack when short, so that short
// strings cost no heap allocation; on the heap beyond that.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace tvx {

template <std::size_t Local = 256>
class UnitBuffer {
public:
    static constexpr std::size_t kLocal = Local;

    UnitBuffer() noexcept = default;
    explicit UnitBuffer(std::size_t n) noexcept { reserve(n); }
    UnitBuffer(const UnitBuffer &) = delete;
    UnitBuffer &operator=(const UnitBuffer &) = delete;

    // Room for n units, the earlier contents gone; null when the heap refuses.
    char16_t *reserve(std::size_t n) noexcept
    {
        if (n <= Local) {
            data_ = local_;
        } else {
            heap_.reset(new (std::nothrow) char16_t[n]);
            data_ = heap_.get();
        }
        return data_;
    }
    char16_t *get() const noexcept { return data_; }

private:
    char16_t local_[Local];
    std::unique_ptr<char16_t[]> heap_;
    char16_t *data_ = local_;
};

}  // namespace tvx
