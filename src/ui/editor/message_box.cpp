#include "ui/editor/message_box.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

namespace menumaker::ui {

namespace {

// How wide a word may be before it gets break chances: the width up to which a message box
// keeps a text on one line.
int LongestUnbrokenWidth(const QWidget *parent)
{
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? qMin(screen->availableGeometry().width() / 2, 500) : 400;
}

// A label wraps its text at blanks only: a path or name wider than the box would run out of
// it, and the box out of the screen. Invisible break chances inside such words let a line end
// anywhere in them; shorter words stay as they are.
QString WithBreaksInLongWords(const QString &text, const QFontMetrics &metrics, int widest)
{
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QString wrapped;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : word.globalMatch(text)) {
        const QString found = match.captured();
        if (metrics.horizontalAdvance(found) <= widest)
            continue;
        wrapped += text.mid(done, match.capturedStart() - done);
        for (qsizetype i = 0; i < found.size(); ++i) {
            wrapped += found[i];
            if (i + 1 < found.size() && !found[i].isHighSurrogate())
                wrapped += QChar(0x200B); // zero width space
        }
        done = match.capturedEnd();
    }
    return wrapped + text.mid(done);
}

} // namespace

QString ProgramName()
{
    return QCoreApplication::translate("MessageBox", "Menu Maker");
}

QMessageBox *NewMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                           const QString &text, QMessageBox::StandardButtons buttons)
{
    auto *box = new QMessageBox(icon, title, {}, buttons, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setText(WithBreaksInLongWords(text, box->fontMetrics(), LongestUnbrokenWidth(parent)));
    return box;
}

void ShowWarning(QWidget *window, const QString &text)
{
    NewMessageBox(window, QMessageBox::Warning, ProgramName(), text)->open();
}

} // namespace menumaker::ui
