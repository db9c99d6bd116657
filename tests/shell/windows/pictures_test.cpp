#include "reports/jpeg_image.h"
#include "shell/menu.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The windows place the pictures by these sizes, so a redrawn picture must keep them; the
// letterhead must stay a JPEG that our libjpeg decoder reads.
TEST(Pictures, CompiledPicturesHaveTheSizesTheWindowsLayOut)
{
    const std::pair<QString, QSize> pictures[] = {
        { u":/pictures/period_banner.png"_s, { 519, 203 } },
        { u":/pictures/period_side.png"_s, { 168, 171 } },
        { u":/pictures/main_banner.png"_s, { 1060, 388 } },
        { u":/pictures/icon.png"_s, { 64, 64 } },
    };
    for (const auto& [path, size] : pictures)
        EXPECT_EQ(QImage(path).size(), size) << path.toStdString();
    for (const PictureButton& button : pictureButtons())
        EXPECT_EQ(QImage(button.picture).size(), QSize(162, 75)) << button.picture.toStdString();
}

TEST(Pictures, LetterheadDecodesWithLibjpeg)
{
    const QImage& letterhead = letterheadPicture();
    ASSERT_FALSE(letterhead.isNull());
    EXPECT_EQ(letterhead.size(), QSize(947, 162));
    // Not a blank placeholder: white paper with the dark mark and rules on it.
    EXPECT_GT(letterhead.pixelColor(5, 5).lightness(), 250);
    bool dark = false;
    for (int x = 0; x < letterhead.width() && !dark; ++x)
        for (int y = 0; y < letterhead.height() && !dark; ++y)
            dark = letterhead.pixelColor(x, y).lightness() < 80;
    EXPECT_TRUE(dark);
}
