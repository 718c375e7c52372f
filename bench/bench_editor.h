#pragma once

// Opens the real editor window for a benchmark, the way start-up does.

#include "bench_support.h"
#include "ui/editor/menu_editor.h"

#include <QDir>
#include <QListWidget>
#include <cstdio>
#include <memory>

namespace menumaker::bench {

// Makes `directory` the working directory and opens the editor there, shown on the screen.
// Null, with the reason on stderr, when that fails.
inline std::unique_ptr<ui::MenuEditor> OpenEditorIn(const QString &directory)
{
    if (!QDir::setCurrent(directory)) {
        std::fprintf(stderr, "cannot work in %s\n", qPrintable(directory));
        return nullptr;
    }
    auto editor = std::make_unique<ui::MenuEditor>();
    editor->show();
    if (!WaitUntilShown({editor.get()}, 50)) {
        std::fprintf(stderr, "the editor window did not come up\n");
        return nullptr;
    }
    return editor;
}

inline QListWidget *FileList(const ui::MenuEditor &editor)
{
    return editor.findChild<QListWidget *>(QStringLiteral("File1"));
}

} // namespace menumaker::bench
