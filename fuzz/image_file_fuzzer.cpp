// Any bytes as an image file: the checks before decoding read only inside the bytes, give
// the same answer every time, and a file they take whole stays whole with bytes after it.
#include "fuzz_require.h"
#include "ui/image_file/image_file_check.h"

#include <QByteArray>
#include <cstdint>

using menumaker::Status;
using namespace menumaker::ui;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray sniffed = SniffedImageFormat(bytes);
    FUZZ_REQUIRE(sniffed.isEmpty() || sniffed == "bmp" || sniffed == "jpeg" || sniffed == "gif");
    // The reader may name a format the content does not begin with, so every check meets
    // every content.
    for (const char *format : {"bmp", "jpeg", "gif"}) {
        const Status whole = CheckImageWhole(bytes, format);
        FUZZ_REQUIRE(whole.message() == CheckImageWhole(bytes, format).message());
        const Status cost = CheckDecodingCost(bytes, format);
        FUZZ_REQUIRE(cost.ok() || qstrcmp(format, "jpeg") == 0);
        if (whole.ok()) {
            const QByteArray padded = bytes + QByteArray(16, '\0');
            FUZZ_REQUIRE(CheckImageWhole(padded, format).ok());
        }
    }
    FUZZ_REQUIRE(CheckImageWhole(bytes, "png").ok());
    return 0;
}
