#include "ui/editor/file_list.h"

#include <QDir>
#include <QMouseEvent>
#include <QRegularExpression>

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

bool FileList::Matches(const QString &pattern, const QString &fileName)
{
    if (pattern == QLatin1String(kEveryFile))
        return true;
    const QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(pattern),
                                        QRegularExpression::CaseInsensitiveOption);
    return expression.match(fileName).hasMatch();
}

void FileList::setPattern(const QString &pattern)
{
    pattern_ = pattern;
    clear();
    const QStringList names =
        QDir(directory_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        if (Matches(pattern_, name))
            addItem(name);
    }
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
