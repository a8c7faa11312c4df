#pragma once
// gzip streams (RFC 1952) by zlib. Byte blocks travel as std::string.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Throws std::runtime_error only when zlib cannot work at all (out of memory).
std::string GzipCompress(std::string_view bytes);

struct GunzipResult {
    std::string bytes;
    std::string error;  // empty on success

    explicit operator bool() const { return error.empty(); }
};

// Unpacks one whole gzip stream that must hold exactly `expectedLength` bytes: a stream that is damaged,
// cut short, followed by other bytes, or longer or shorter than announced is an error. Never allocates
// more than `expectedLength`.
GunzipResult GzipDecompress(std::string_view gzip, std::size_t expectedLength);

}  // namespace platform
