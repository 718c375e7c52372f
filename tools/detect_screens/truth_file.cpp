/*
 * Writes where a caption lies as one line of tab-separated text and reads a file of such lines
 * back. TruthLine and ReadTruthFile have to agree on three forms: a dash for a caption not drawn,
 * a box, or letters with the area they lie within. Reading is all or nothing: the first bad line
 * discards the rows read so far.
 */
#include "truth_file.h"

#include <QFile>
#include <QTextStream>

namespace menumaker::screens {
namespace {

QString RectWords(const QRect &rect)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.width())
        .arg(rect.height());
}

// "NAME L T W H" into a rectangle, when it starts with `name`.
std::optional<QRect> RectNamed(const QString &field, const QString &name)
{
    // Repeated spaces are tolerated, but there must be exactly the name and four whole numbers.
    const QStringList words = field.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() != 5 || words[0] != name)
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = words[i + 1].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

} // namespace

QString TruthLine(const std::string &caption, const std::optional<CaptionTruth> &truth)
{
    // The caption is written as it is, so a tab or line break in it would break the row apart on
    // reading. The caller adds the line end.
    QString line = QString::fromStdString(caption) + QLatin1Char('\t');
    if (!truth)
        return line + QLatin1Char('-');
    // A boxed caption stores only its rectangle; the reader rebuilds the rest with BoxTruth.
    if (truth->boxed)
        return line + QStringLiteral("box ") + RectWords(truth->rect);
    return line + QStringLiteral("letters ") + RectWords(truth->rect) +
           QStringLiteral("\twithin ") + RectWords(truth->outer);
}

std::vector<TruthRow> ReadTruthFile(const QString &path, QString &problem)
{
    // On success problem is left alone, so callers should pass it in empty. An empty file also
    // gives no rows, and only problem tells that from a failure.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        problem = QStringLiteral("%1: %2").arg(path, file.errorString());
        return {};
    }
    std::vector<TruthRow> rows;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    for (int number = 1; !in.atEnd(); ++number) {
        // A blank line gives a single field and is refused like any other bad row.
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        TruthRow row;
        if (!fields.isEmpty())
            row.caption = fields[0].toStdString();
        bool ok = fields.size() == 2 && fields[1] == QLatin1String("-");
        if (fields.size() == 2 && !ok) {
            if (const auto box = RectNamed(fields[1], QStringLiteral("box"))) {
                row.truth = BoxTruth(*box);
                ok = true;
            }
        } else if (fields.size() == 3) {
            const auto letters = RectNamed(fields[1], QStringLiteral("letters"));
            const auto within = RectNamed(fields[2], QStringLiteral("within"));
            // Letters may touch the edges of the outer area but not cross them.
            if (letters && within && within->contains(*letters)) {
                row.truth = CaptionTruth{*letters, *within, false};
                ok = true;
            }
        }
        if (!ok) {
            problem = QStringLiteral("%1, line %2: not a row's truth").arg(path).arg(number);
            return {};
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace menumaker::screens
