#pragma once

// The bytes a menu file must hold, put together by its documented layout.

#include <QByteArray>
#include <QList>

namespace menumaker::ui::testing {

struct MenuEntry
{
    QByteArray caption;
    int left, top, width, height;
};

inline QByteArray LittleEndian(unsigned value, int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}

// Length (characters + terminating zero), the characters and the zero.
inline QByteArray MenuText(const QByteArray &text)
{
    return LittleEndian(text.size() + 1, 4) + text + QByteArray(1, '\0');
}

inline QByteArray Rectangle(const MenuEntry &entry)
{
    return LittleEndian(entry.left, 2) + LittleEndian(entry.top, 2) + LittleEndian(entry.width, 2) +
           LittleEndian(entry.height, 2);
}

// `entries` in file order: the aircraft, the two other sides, then the exit entry.
inline QByteArray MenuFile(const QByteArray &pictureName, const QList<MenuEntry> &entries)
{
    const auto count = static_cast<unsigned>(entries.size());
    QByteArray bytes;
    bytes += '\x0E' + MenuText(pictureName) + '\x0D';
    bytes += LittleEndian(0, 2) + LittleEndian(0, 2) + LittleEndian(640, 2) + LittleEndian(480, 2) +
             LittleEndian(count, 4) + '\x35';
    for (unsigned id = 1; id < count; ++id) {
        const MenuEntry &entry = entries[id - 1];
        bytes += QByteArray("\x00\x06", 2) + LittleEndian(id, 2) + MenuText(entry.caption) +
                 Rectangle(entry) + QByteArray("\x01\x00\x00", 3);
    }
    const MenuEntry &exit = entries.last();
    bytes += QByteArray("\x00\x03", 2) + LittleEndian(count, 2) + QByteArray("\x27\x1D", 2) +
             MenuText(exit.caption) + Rectangle(exit) + QByteArray("\xAF\x00\x00", 3);
    bytes += QByteArray("\x00\x03\x00\x00", 4);
    return bytes;
}

} // namespace menumaker::ui::testing
