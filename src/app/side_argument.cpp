/*
 * Matches a command-line word against the sides' captions and builds the list of choices from the
 * same captions, so the two cannot disagree.
 */
#include "app/side_argument.h"

#include <QStringList>

namespace menumaker::app {

namespace {

QString ArgumentOf(Side side)
{
    return QString::fromUtf8(SideCaption(side).data(), SideCaption(side).size()).toLower();
}

} // namespace

std::optional<Side> SideFromArgument(const QString &argument)
{
    // The whole word has to match; the mere beginning of a caption gives nothing.
    for (const Side side : {Side::Usa, Side::Britain, Side::Axis})
        if (argument.compare(ArgumentOf(side), Qt::CaseInsensitive) == 0)
            return side;
    return std::nullopt;
}

QString SideArgumentChoices()
{
    return ArgumentOf(Side::Usa) + QStringLiteral(", ") + ArgumentOf(Side::Britain) +
           QStringLiteral(" or ") + ArgumentOf(Side::Axis);
}

} // namespace menumaker::app
