#include "ui/editor/file_list.h"

#include <QDir>
#include <QMouseEvent>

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
    // QDir filters before it sorts and matches a wildcard without regard to letter case; only
    // "*.*" has to go unfiltered, as QDir would require a dot there.
    QStringList filters;
    if (pattern_ != QLatin1String(kEveryFile))
        filters << pattern_;
    addItems(QDir(directory_).entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase));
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
