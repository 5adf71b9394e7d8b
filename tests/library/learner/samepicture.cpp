// samepicture EXPECTED ACTUAL: exit 0 when both pictures have the same size and every pixel
// the same colour; otherwise says where they first differ and how many pixels do.
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: samepicture EXPECTED ACTUAL\n", stderr);
        return 2;
    }
    const QImage expected = QImage(argv[1]).convertToFormat(QImage::Format_RGB32);
    const QImage actual = QImage(argv[2]).convertToFormat(QImage::Format_RGB32);
    if (expected.isNull() || actual.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", expected.isNull() ? argv[1] : argv[2]);
        return 2;
    }
    if (expected.size() != actual.size()) {
        std::fprintf(stderr, "size %dx%d, expected %dx%d\n", actual.width(), actual.height(),
                     expected.width(), expected.height());
        return 1;
    }
    long differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) == actual.pixel(x, y))
                continue;
            if (differing++ == 0)
                std::fprintf(stderr, "first difference at (%d, %d): #%06x, expected #%06x\n", x, y,
                             actual.pixel(x, y) & 0xffffff, expected.pixel(x, y) & 0xffffff);
        }
    }
    if (differing > 0) {
        std::fprintf(stderr, "%ld pixels differ\n", differing);
        return 1;
    }
    return 0;
}
