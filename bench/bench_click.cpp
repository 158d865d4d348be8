// Click to screen, in-process: from the start of the generate command until the paint event has
// copied the new bar code to the window. The floor is a bare window that puts a ready 630x326
// picture on the screen, the least any click that changes the drawing can cost.
#include "measure.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const codes[2] = { "858380101021", "400638133393" };

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        return false;
    }
};

class Floor : public QWidget {
public:
    QImage pictures[2];
    int shown = 0;

    Floor() { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter screen(this);
        screen.drawImage(0, 0, pictures[shown]);
    }
};

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

// Whether the window on the screen shows the modules of pattern along row 150.
bool screenShows(TForm1& form, const std::string& pattern)
{
    const QImage shot = form.screen()->grabWindow(form.winId()).toImage();
    if (pattern.size() != 95 || shot.width() < 630 || shot.height() < 326) {
        return false;
    }
    for (int i = 1; i <= 95; ++i) {
        const bool dark = qGray(shot.pixel(4 * (i + 50), 150)) < 128;
        if (dark != (pattern[std::size_t(i - 1)] == '1')) {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int clicks = 2000;
    if (argc > 1) {
        clicks = std::max(2, std::atoi(argv[1]));
    }
    QApplication app(argc, argv);

    TForm1 form;
    form.show();
    settle();
    PaintCounter formPaints;
    PaintCounter labelPaints;
    form.installEventFilter(&formPaints);
    form.ean13l->installEventFilter(&labelPaints);

    // Once, untimed: each click must really put the new code on the screen.
    std::string shown[2];
    for (int k = 0; k < 2; ++k) {
        form.ean12in->setText(codes[k]);
        settle();
        const int before = formPaints.count;
        const int labelBefore = labelPaints.count;
        form.enacngbClick(nullptr);
        form.repaint();
        shown[k] = ean_bars;
        if (formPaints.count == before || labelPaints.count == labelBefore
            || !screenShows(form, ean_bars)) {
            std::fprintf(
                stderr, "bench_click: the new bar code of %s did not reach the screen\n", codes[k]);
            return 1;
        }
    }
    if (shown[0] == shown[1]) {
        std::fprintf(stderr, "bench_click: the two codes draw the same pattern\n");
        return 1;
    }

    Floor floor;
    floor.pictures[0] = form.grab().toImage();
    form.ean12in->setText(codes[0]);
    form.enacngbClick(nullptr);
    floor.pictures[1] = form.grab().toImage();
    floor.resize(form.size());
    floor.show();
    settle();

    std::vector<double> total, handler, paint, floorTimes;
    total.reserve(std::size_t(clicks));
    handler.reserve(std::size_t(clicks));
    paint.reserve(std::size_t(clicks));
    floorTimes.reserve(std::size_t(clicks));
    const int paintsBefore = formPaints.count;
    for (int i = 0; i < clicks; ++i) {
        form.ean12in->setText(codes[(i + 1) & 1]);
        settle();
        const auto t0 = bench::Clock::now();
        form.enacngbClick(nullptr);
        const auto t1 = bench::Clock::now();
        form.repaint();
        const auto t2 = bench::Clock::now();
        total.push_back(bench::microseconds(t0, t2));
        handler.push_back(bench::microseconds(t0, t1));
        paint.push_back(bench::microseconds(t1, t2));

        // The floor, interleaved so that both see the same machine.
        const auto f0 = bench::Clock::now();
        floor.shown ^= 1;
        floor.repaint();
        const auto f1 = bench::Clock::now();
        floorTimes.push_back(bench::microseconds(f0, f1));
    }
    settle();
    if (formPaints.count - paintsBefore < clicks) {
        std::fprintf(stderr, "bench_click: %d paint events for %d clicks\n",
            formPaints.count - paintsBefore, clicks);
        return 1;
    }

    std::printf("clicks %d\n", clicks);
    bench::report("click_to_screen", bench::summarise(total));
    bench::report("click_handler", bench::summarise(handler));
    bench::report("click_repaint", bench::summarise(paint));
    bench::report("click_floor", bench::summarise(floorTimes));
    return 0;
}
