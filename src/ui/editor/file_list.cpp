#include "ui/editor/file_list.h"

#include <QDir>
#include <QMouseEvent>
#include <QRegularExpression>

namespace menumaker::ui {

namespace {

constexpr auto kEveryFile = "*.*";

QRegularExpression PatternExpression(const QString &pattern)
{
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                              QRegularExpression::CaseInsensitiveOption);
}

} // namespace

FileList::FileList(const QString &directory, QWidget *parent)
    : QListWidget(parent), directory_(directory)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, &FileList::reportSelection);
    setPattern(kEveryFile);
}

bool FileList::Matches(const QString &pattern, const QString &fileName)
{
    if (pattern == QLatin1String(kEveryFile))
        return true;
    return PatternExpression(pattern).match(fileName).hasMatch();
}

void FileList::setPattern(const QString &pattern)
{
    pattern_ = pattern;
    clear();
    // Filtered before sorting, with one compiled expression: a folder may hold thousands of
    // names. QDir matches a wildcard as Matches does, without regard to letter case, but it
    // would require a dot in "*.*".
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
