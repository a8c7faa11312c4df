/*
 * Packs and unpacks gzip blocks, each in a single zlib pass with the whole input and a presized
 * output buffer. Both functions end the stream before judging the result, so the error exits after
 * that have nothing to release. GzipCompress throws on failure, while GzipDecompress describes it
 * in GunzipResult.
 */
#include "platform/compression.h"

#include <zlib.h>

#include <climits>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kGzipWindowBits = 15 + 16;  // 15-bit window, gzip header and trailer

Bytef* Bytes(std::string_view text) {
    // zlib's input pointer is not const, but zlib never writes through it.
    return reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
}

}  // namespace

std::string GzipCompress(std::string_view bytes) {
    // zlib counts in unsigned int; stopping at half its range leaves room for the bound below,
    // which can exceed the input size.
    if (bytes.size() > UINT_MAX / 2) throw std::invalid_argument("too long to compress in one pass");
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("zlib cannot start compressing");
    }
    // deflateBound is the worst case for one pass, so a single deflate call with Z_FINISH can
    // complete the stream.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = Bytes(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const size_t written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("zlib could not compress the text");
    out.resize(written);
    return out;
}

GunzipResult GzipDecompress(std::string_view gzip, std::size_t expectedLength) {
    if (gzip.size() > UINT_MAX || expectedLength > UINT_MAX) return {{}, "the compressed block is too large"};
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return {{}, "zlib cannot start decompressing"};
    // One byte more than announced, so a stream that holds more shows itself instead of being cut.
    std::string out(expectedLength + 1, '\0');
    stream.next_in = Bytes(gzip);
    stream.avail_in = static_cast<uInt>(gzip.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    const size_t written = stream.total_out;
    const uInt leftOver = stream.avail_in;
    inflateEnd(&stream);
    if (result != Z_STREAM_END) {
        // Tested before Z_BUF_ERROR, which zlib also returns when the output is full. With 10
        // bytes announced the buffer has 11, and a 50-byte stream stops at 11 written.
        if (written > expectedLength)
            return {{}, "it holds more than the " + std::to_string(expectedLength) + " bytes it announces"};
        if (result == Z_BUF_ERROR) return {{}, "the gzip stream is cut short"};
        return {{}, "the gzip stream is damaged"};
    }
    // inflate stops at the end of the first gzip stream, so even a second valid stream behind it
    // is refused.
    if (leftOver != 0) return {{}, "other bytes follow the gzip stream"};
    // Catches short streams, and those exactly one byte too long, which still fit the buffer and
    // end normally.
    if (written != expectedLength) {
        return {{},
                "it holds " + std::to_string(written) + " bytes, not the " + std::to_string(expectedLength) +
                    " it announces"};
    }
    out.resize(written);
    return {std::move(out), {}};
}

}  // namespace platform
