#pragma once

#include "formats/code_page.h"

#include <array>
#include <optional>

namespace menumaker {

// A code page given by the character of each of its 256 bytes.
class SingleByteCodePage : public CodePage
{
public:
    using Characters = std::array<char32_t, 256>;

    Encoded encode(std::string_view utf8) const override;
    std::string decode(std::string_view bytes) const override;

protected:
    explicit SingleByteCodePage(const Characters &characters) : characters_(characters) {}

    char32_t character(unsigned char byte) const { return characters_[byte]; }
    // The byte that decodes to `c`, if there is one.
    virtual std::optional<unsigned char> byteFor(char32_t c) const = 0;

private:
    Characters characters_;
};

} // namespace menumaker
