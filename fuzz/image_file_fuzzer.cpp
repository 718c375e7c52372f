// Any bytes as an image file: the checks before decoding read only inside the bytes, give
// the same answer every time, and a file they take whole stays whole with bytes after it.
#include "fuzz_require.h"
#include "ui/image_file/image_file_check.h"

#include <QByteArray>
#include <cstdint>

using namespace menumaker::ui;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray sniffed = SniffedImageFormat(bytes);
    FUZZ_REQUIRE(sniffed.isEmpty() || sniffed == "bmp" || sniffed == "jpeg" || sniffed == "gif");
    // The reader may name a format the content does not begin with, so every check meets
    // every content.
    for (const char *format : {"bmp", "jpeg", "gif"}) {
        const QString incomplete = IncompleteImageReason(bytes, format);
        FUZZ_REQUIRE(incomplete == IncompleteImageReason(bytes, format));
        const QString costly = CostlyImageReason(bytes, format);
        FUZZ_REQUIRE(costly.isEmpty() || qstrcmp(format, "jpeg") == 0);
        if (incomplete.isEmpty()) {
            const QByteArray padded = bytes + QByteArray(16, '\0');
            FUZZ_REQUIRE(IncompleteImageReason(padded, format).isEmpty());
        }
    }
    FUZZ_REQUIRE(IncompleteImageReason(bytes, "png").isEmpty());
    return 0;
}
