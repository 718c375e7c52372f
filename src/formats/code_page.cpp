#include "formats/code_page.h"
namespace menumaker {
namespace {
class Stub : public CodePage
{
public:
    std::string name() const override { return "Windows-1252"; }
    Encoded encode(std::string_view utf8) const override { return {std::string(utf8), {}}; }
    std::string decode(std::string_view bytes) const override { return std::string(bytes); }
};
} // namespace
const CodePage &Windows1252()
{
    static Stub stub;
    return stub;
}
const CodePage &ActiveCodePage()
{
    return Windows1252();
}
} // namespace menumaker
