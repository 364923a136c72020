/*
 * Decodes the puzzle pictures with libjpeg and judges them by their pixels. Each picture is turned
 * into RGB, its size is checked, and the dark share of each quarter shows whether a digit stands
 * there without flooding it. The pictures are also written to disk for a look by eye.
 */
#include "server/accounts/PuzzlePicture.h"

#include "support/TestPaths.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <vector>

namespace Quibblix::Server::Accounts {
namespace {

struct Decoded {
    int Width = 0;
    int Height = 0;
    std::vector<unsigned char> Rgb;
};

// Manager has to stay the first member: the error callback gets only a pointer to it and casts
// that back to the whole struct to reach Back.
struct DecodeErrors {
    jpeg_error_mgr Manager;
    std::jmp_buf Back;
};

// Reads the picture back with libjpeg, as any JPEG viewer would.
bool Decode(const QByteArray& jpeg, Decoded& out)
{
    jpeg_decompress_struct reader{};
    DecodeErrors errors{};
    reader.err = jpeg_std_error(&errors.Manager);
    // The default error_exit of libjpeg ends the process. A replacement must not return either, so
    // it jumps back into Decode.
    errors.Manager.error_exit = [](j_common_ptr info) {
        std::longjmp(reinterpret_cast<DecodeErrors*>(info->err)->Back, 1);
    };
    // setjmp gives 0 on the first pass and 1 after a jump from the callback, which is the way a
    // broken picture leads to false.
    if (setjmp(errors.Back)) {
        jpeg_destroy_decompress(&reader);
        return false;
    }
    jpeg_create_decompress(&reader);
    jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&reader, TRUE);
    // Has to stand between reading the header, which sets a default, and starting to decompress.
    reader.out_color_space = JCS_RGB;
    jpeg_start_decompress(&reader);
    out.Width = int(reader.output_width);
    out.Height = int(reader.output_height);
    out.Rgb.resize(std::size_t(out.Width) * out.Height * 3);
    while (reader.output_scanline < reader.output_height) {
        unsigned char* row = out.Rgb.data() + std::size_t(reader.output_scanline) * out.Width * 3;
        jpeg_read_scanlines(&reader, &row, 1);
    }
    jpeg_finish_decompress(&reader);
    jpeg_destroy_decompress(&reader);
    return true;
}

// How much of each quarter of the picture is dark ink.
std::vector<double> InkPerQuarter(const Decoded& picture)
{
    std::vector<double> ink(4, 0);
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            const unsigned char* p = &picture.Rgb[(std::size_t(y) * picture.Width + x) * 3];
            // Dark means an average below 110 over the three channels, a sum under 330.
            if (p[0] + p[1] + p[2] < 3 * 110)
                ink[std::min(3, x * 4 / picture.Width)] += 1.0 / (picture.Width * picture.Height / 4.0);
        }
    return ink;
}

TEST(PuzzlePictureTest, EveryNumberIsAReadableJpegAndNoTwoDrawingsAreAlike)
{
    // Together the three answers use all ten digits, one digit to a quarter.
    for (const QString& answer : {QStringLiteral("0123"), QStringLiteral("4567"), QStringLiteral("8901")}) {
        const QByteArray jpeg = PuzzlePicture::Jpeg(answer);
        Decoded picture;
        ASSERT_TRUE(Decode(jpeg, picture)) << answer.toStdString();
        EXPECT_EQ(picture.Width, PuzzlePicture::WIDTH);
        EXPECT_EQ(picture.Height, PuzzlePicture::HEIGHT);
        // Every digit leaves ink where it stands, and ink does not swamp the picture.
        for (const double share : InkPerQuarter(picture)) {
            EXPECT_GT(share, 0.05) << answer.toStdString();
            EXPECT_LT(share, 0.6) << answer.toStdString();
        }
        QFile file(QString(Quibblix::Test::ScreenshotPath(QStringLiteral("server/puzzle-") + answer)).replace(
            QStringLiteral(".png"), QStringLiteral(".jpg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(jpeg);
    }
    // The same digits twice must give different bytes, so a picture cannot be recognised by
    // comparing it with an earlier one.
    EXPECT_NE(PuzzlePicture::Jpeg(QStringLiteral("1111")), PuzzlePicture::Jpeg(QStringLiteral("1111")));
}

} // namespace
} // namespace Quibblix::Server::Accounts
