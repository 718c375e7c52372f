// Any texts in the picture name and the fields of any side: the menu file is refused with a
// message exactly when a text cannot be written, and otherwise has the documented layout.
#include "formats/menu_file.h"
#include "formats/value_to_bytes.h"
#include "fuzz_require.h"
#include "model/editor_model.h"

#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

using namespace menumaker;

namespace {

// Walks the bytes of a built menu file and checks each piece against the model.
class MenuFileReader
{
public:
    // Keeps a reference, so the string must outlive the reader.
    explicit MenuFileReader(const std::string &bytes) : bytes_(bytes) {}

    void expectByte(std::uint8_t value) { FUZZ_REQUIRE(take() == value); }
    void expectWord(std::uint16_t value)
    {
        // Low byte first: 640 is expected as 80 02 in hexadecimal.
        expectByte(static_cast<std::uint8_t>(value & 0xFF));
        expectByte(static_cast<std::uint8_t>(value >> 8));
    }
    // Four bytes, low byte first. Only the lowest may be non-zero, so the value must not exceed
    // 255.
    void expectCount(std::size_t value)
    {
        expectByte(static_cast<std::uint8_t>(value));
        expectByte(0);
        expectByte(0);
        expectByte(0);
    }
    void expectText(const std::string &encoded)
    {
        // The count includes the closing zero byte: EXIT is expected as 5, 0, 0, 0, the four
        // letters and 0.
        expectCount(encoded.size() + 1);
        for (const char c : encoded)
            expectByte(static_cast<std::uint8_t>(c));
        expectByte(0);
    }
    bool atEnd() const { return position_ == bytes_.size(); }

private:
    std::uint8_t take()
    {
        // A file that is too short stops here instead of being read past its end.
        FUZZ_REQUIRE(position_ < bytes_.size());
        return static_cast<std::uint8_t>(bytes_[position_++]);
    }

    const std::string &bytes_;
    std::size_t position_ = 0;
};

// One menu entry as the file should hold it: the model row its texts come from, its number in the
// file, and whether it has the exit layout.
struct Entry
{
    int row;
    int id;
    bool exit;
};

// Lists the entries in file order, numbered from 1. With 11 entries, rows 0 to 7 get 1 to 8, the
// other sides 9 and 10, and the exit 11; with 9, rows 0 to 5 come first and the exit is 9.
std::vector<Entry> Entries(const EditorModel &model)
{
    const int count = model.EntryCount();
    std::vector<Entry> entries;
    for (int row = 0; row <= count - 4; ++row)
        entries.push_back({row, row + 1, false});
    entries.push_back({EditorModel::kFirstOtherSideRow, count - 2, false});
    entries.push_back({EditorModel::kSecondOtherSideRow, count - 1, false});
    entries.push_back({EditorModel::kExitRow, count, true});
    return entries;
}

// The text as the file holds it, or nothing when the file cannot hold it: a NUL would end it.
std::optional<std::string> Writable(const std::string &text)
{
    CodePage::Encoded encoded = ActiveCodePage().encode(text);
    // 254 bytes and the closing zero make 255, the most that expectCount can check. The limit
    // applies to the encoded bytes, not to the text passed in.
    if (!encoded.ok() || encoded.bytes.size() > 254 || text.find('\0') != std::string::npos)
        return std::nullopt;
    return encoded.bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    EditorModel model;
    model.SelectSide(static_cast<Side>(input.ConsumeIntegralInRange(0, 2)));
    // Without this the model keeps the name it has after SelectSide, so that case is tried too.
    if (input.ConsumeBool())
        model.setPictureName(input.ConsumeRandomLengthString(300));
    while (input.remaining_bytes() > 0) {
        // Any row may be filled, whatever the side. Text in a row that Entries leaves out must not
        // change the outcome.
        const int row = input.ConsumeIntegralInRange(0, EditorModel::kRowCount - 1);
        const RowField field = kRowFields[input.ConsumeIntegralInRange<std::size_t>(0, 4)];
        // Up to 300 bytes, so that texts beyond the limit of 254 occur as well.
        model.setRowText(row, field, input.ConsumeRandomLengthString(300));
    }

    // From here the expected outcome is worked out from the model alone, before the file is built:
    // whether it can be written, and its exact length.
    bool writable = Writable(model.pictureName()).has_value();
    std::size_t length = 0;
    // The 20 bytes are the opening byte, 4 of count, the closing zero, the byte after the name,
    // four words, 4 of entry count and one more byte.
    if (writable)
        length += Writable(model.pictureName())->size() + 20;
    for (const Entry &entry : Entries(model)) {
        const auto caption = Writable(model.rowText(entry.row, RowField::Caption));
        writable = writable && caption.has_value();
        for (const RowField field :
             {RowField::Left, RowField::Top, RowField::Width, RowField::Height}) {
            // A number with text after it is refused, as is one out of range.
            const std::string &value = model.rowText(entry.row, field);
            writable = writable && TextAfterNumber(value).empty() && ValueToBytes(value).ok();
        }
        // Besides the caption, an entry has 2 leading bytes, a 2-byte number, 4 of count, a
        // closing zero, 8 of position and size, and 3 at the end, so 20. The exit has two more.
        if (caption)
            length += caption->size() + (entry.exit ? 22 : 20);
    }
    length += 4;

    const Result<std::string> menu = BuildMenuFile(model.table());
    // Checks both directions: a refusal without a bad text fails just as a bad text let through
    // does. The length may be incomplete after a refusal, but is then not used.
    FUZZ_REQUIRE(menu.ok() == writable);
    if (!menu.ok()) {
        // A message quotes the start of a long text, never all of it.
        FUZZ_REQUIRE(!menu.message().empty() && menu.message().size() < 1024);
        return 0;
    }
    const std::string &bytes = menu.value();
    FUZZ_REQUIRE(bytes.size() == length);

    MenuFileReader reader(bytes);
    reader.expectByte(0x0E);
    // The optional holds a value here, because the build succeeded and that was required to match
    // `writable`.
    reader.expectText(*Writable(model.pictureName()));
    reader.expectByte(0x0D);
    reader.expectWord(0);
    reader.expectWord(0);
    reader.expectWord(640);
    reader.expectWord(480);
    reader.expectCount(static_cast<std::size_t>(model.EntryCount()));
    reader.expectByte(0x35);
    // The walk must use the same entries in the same order as the length count above.
    for (const Entry &entry : Entries(model)) {
        reader.expectByte(0x00);
        reader.expectByte(entry.exit ? 0x03 : 0x06);
        reader.expectWord(static_cast<std::uint16_t>(entry.id));
        if (entry.exit) {
            reader.expectByte(0x27);
            reader.expectByte(0x1D);
        }
        reader.expectText(*Writable(model.rowText(entry.row, RowField::Caption)));
        for (const RowField field :
             {RowField::Left, RowField::Top, RowField::Width, RowField::Height}) {
            // The two bytes are expected in the order ValueToBytes returns them.
            const auto value = *ValueToBytes(model.rowText(entry.row, field));
            reader.expectByte(value[0]);
            reader.expectByte(value[1]);
        }
        reader.expectByte(entry.exit ? 0xAF : 0x01);
        reader.expectWord(0);
    }
    reader.expectByte(0x00);
    reader.expectByte(0x03);
    reader.expectWord(0);
    // Nothing may follow the closing bytes.
    FUZZ_REQUIRE(reader.atEnd());
    return 0;
}
