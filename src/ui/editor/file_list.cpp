#include "ui/editor/file_list.h"

#include "ui/native_path/native_path.h"

#include <QMouseEvent>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace menumaker::ui {

namespace {
constexpr auto kEveryFile = "*.*";
}

FileList::FileList(const QString &directory, QWidget *parent)
    : QListWidget(parent), directory_(directory)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, &FileList::reportSelection);
    setPattern(kEveryFile);
}

void FileList::setPattern(const QString &pattern)
{
    pattern_ = pattern;
    clear();
    // The names as the system has them: QDir leaves out those that are no valid text. Only
    // "*.*" goes unfiltered, as a wildcard would require a dot there.
    const bool everyFile = pattern_ == QLatin1String(kEveryFile);
    const QRegularExpression filter(QRegularExpression::wildcardToRegularExpression(pattern_),
                                    QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(ToNativePath(directory_), error), end;
         !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (!entry->is_regular_file(ignored))
            continue;
        const QString name = FromNativePath(entry->path().filename());
        // Hidden files stay hidden.
        if (name.startsWith(QLatin1Char('.')))
            continue;
        // Matched as valid text: the bytes of a name that are no text become U+FFFD.
        if (everyFile || filter.match(QString::fromUtf8(name.toUtf8())).hasMatch())
            names << name;
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    addItems(names);
}

void FileList::reportSelection()
{
    const QList<QListWidgetItem *> selected = selectedItems();
    if (!selected.isEmpty())
        emit fileChosen(selected.first()->text());
}

void FileList::mousePressEvent(QMouseEvent *event)
{
    // A click on the entry that is already selected changes no selection, yet it is a choice.
    QListWidgetItem *hit = itemAt(event->position().toPoint());
    const bool wasSelected = hit && hit->isSelected();
    QListWidget::mousePressEvent(event);
    if (wasSelected && hit->isSelected() && event->button() == Qt::LeftButton)
        emit fileChosen(hit->text());
}

} // namespace menumaker::ui
