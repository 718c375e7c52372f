#pragma once

// What the finder's tests share: a kept screen read from its file with its truth, and the
// finder's rectangles against that truth.

#include "detect/caption_finder.h"
#include "found_check.h"
#include "golden_screens.h"
#include "outcome_letters.h"
#include "picture_files.h"
#include "truth_file.h"

#include <QDir>
#include <gtest/gtest.h>
#include <string>

namespace menumaker::detect_tests {

inline std::string RectText(const std::optional<detect::PixelRect> &rect)
{
    if (!rect)
        return "none";
    return std::to_string(rect->left) + " " + std::to_string(rect->top) + " " +
           std::to_string(rect->width) + " " + std::to_string(rect->height);
}

inline std::string RectText(const QRect &rect)
{
    return RectText(detect::PixelRect{rect.left(), rect.top(), rect.width(), rect.height()});
}

inline std::string RectText(const screens::CaptionTruth &truth)
{
    if (truth.boxed)
        return RectText(truth.rect);
    return "letters " + RectText(truth.rect) + " within " + RectText(truth.outer);
}

// A screen as kept in the repository: its decoded picture, its rows' captions and where each
// truly is (none if not on the screen).
struct KeptScreenFile
{
    QImage picture;
    std::vector<std::string> captions;
    std::vector<std::optional<screens::CaptionTruth>> truth;
    QString problem; // why it could not be read; else empty
};

inline KeptScreenFile ReadKeptScreen(const QString &path)
{
    KeptScreenFile kept;
    const std::vector<screens::TruthRow> rows =
        screens::ReadTruthFile(path + QStringLiteral(".txt"), kept.problem);
    for (const screens::TruthRow &row : rows) {
        kept.captions.push_back(row.caption);
        kept.truth.push_back(row.truth);
    }
    kept.picture = QImage(path);
    if (kept.problem.isEmpty() && kept.picture.isNull())
        kept.problem = QStringLiteral("cannot read %1").arg(path);
    return kept;
}

// The screen kept for the finder's case `caseName` under tests/data/cases.
inline KeptScreenFile ReadCaseScreen(const char *caseName)
{
    const screens::GoldenScreen *golden = screens::CaseScreenNamed(QString::fromLatin1(caseName));
    if (!golden) {
        KeptScreenFile missing;
        missing.problem = QStringLiteral("no case screen named %1").arg(QLatin1String(caseName));
        return missing;
    }
    return ReadKeptScreen(QDir(QStringLiteral(MENUMAKER_CASES_DIR)).filePath(golden->fileName));
}

inline detect::CaptionResults FindOn(const KeptScreenFile &screen,
                                     const std::vector<std::string> &captions)
{
    const detect::CaptionFinder finder(screens::ToRgb8(screen.picture));
    detect::CaptionResults search = finder.findCaptions(captions);
    EXPECT_FALSE(search.problem) << *search.problem;
    return search;
}

// Every row found is where the screen drew it.
inline void ExpectNoneWrong(const KeptScreenFile &screen, const detect::CaptionResults &search)
{
    for (std::size_t row = 0; row < screen.captions.size(); ++row) {
        if (!search.rects[row])
            continue;
        ASSERT_TRUE(screen.truth[row]) << "row " << row << " is not on the screen but was found at "
                                       << RectText(search.rects[row]);
        EXPECT_TRUE(screens::FoundRight(*search.rects[row], *screen.truth[row]))
            << "row " << row << " \"" << screen.captions[row] << "\": found "
            << RectText(search.rects[row]) << ", drawn at " << RectText(*screen.truth[row]);
    }
}

// The finder over `screen` for its own captions: no row wrong, and each row's outcome as
// `outcomes` says, one letter a row (see OutcomeLetter).
inline void ExpectOutcomes(const KeptScreenFile &screen, const std::string &outcomes)
{
    ASSERT_TRUE(screen.problem.isEmpty()) << screen.problem.toStdString();
    const detect::CaptionResults search = FindOn(screen, screen.captions);
    ASSERT_EQ(search.rects.size(), screen.captions.size());
    ASSERT_EQ(search.reasons.size(), screen.captions.size());
    ExpectNoneWrong(screen, search);
    EXPECT_EQ(OutcomeLetters(search), outcomes);
}

} // namespace menumaker::detect_tests
