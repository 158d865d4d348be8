// Click to screen and copy, in-process on the offscreen platform.
//   Click: from the start of the generate command until it returns, when the new bar code is on
//   the screen (the handler repaints at once). The floor is a bare window that puts a ready
//   630x326 picture on the screen, the least any click that changes the drawing can cost.
//   Copy: Ctrl+C in the input box, from the key until the clipboard holds the PNG, the SVG and
//   the text. The floor puts the 13 digits on the clipboard as text.
//   The family: the same click for codes the window draws through the symbol routine on every
//   paint (a UPC-A with +51995, a book's code with its ISBN line), and a repaint of one alone.
#include "form.h"
#include "measure.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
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

void pressCopy(QWidget* target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

bool clipboardHoldsAll(const char* digits)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat("image/png") && data->hasFormat("image/svg+xml")
        && !data->data("image/png").isEmpty() && !data->data("image/svg+xml").isEmpty()
        && data->text() == QLatin1String(digits);
}

// The add-on chosen as a user chooses it, in the dialog the form asks with.
void chooseAddOn(TForm1& form, const QString& digits)
{
    QTimer::singleShot(0, &form, [digits] {
        if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            dialog->setTextValue(digits);
            dialog->accept();
        }
    });
    form.askAddOn();
}

// Clicks alternating between two codes of one kind, each timed from the start of the generate
// command until it returns; and repaints of the last code alone.
struct Family {
    std::vector<double> clicks, repaints;
};

Family clickFamily(TForm1& form, const char* const (&codes)[2], int clicks)
{
    Family times;
    for (int i = 0; i < clicks; ++i) {
        form.ean12in->setText(codes[i & 1]);
        bench::settle();
        const auto t0 = bench::Clock::now();
        form.enacngbClick(nullptr);
        times.clicks.push_back(bench::microseconds(t0, bench::Clock::now()));
        const auto r0 = bench::Clock::now();
        form.repaint();
        times.repaints.push_back(bench::microseconds(r0, bench::Clock::now()));
    }
    return times;
}

int failed(const char* why)
{
    std::fprintf(stderr, "bench_click: %s\n", why);
    return 1;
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
    bench::settle();
    PaintCounter formPaints;
    form.installEventFilter(&formPaints);

    // Once, untimed: each click puts its code on the screen before it returns.
    std::string shown[2];
    for (int k = 0; k < 2; ++k) {
        form.ean12in->setText(bench::codes[k]);
        bench::settle();
        const int before = formPaints.count;
        form.enacngbClick(nullptr);
        shown[k] = ean_bars;
        if (formPaints.count == before || !screenShows(form, ean_bars)) {
            std::fprintf(stderr, "bench_click: the bar code of %s was not on the screen at once\n",
                bench::codes[k]);
            return 1;
        }
    }
    if (shown[0] == shown[1]) {
        return failed("the two codes draw the same pattern");
    }

    Floor floor;
    floor.pictures[0] = form.grab().toImage();
    form.ean12in->setText(bench::codes[0]);
    form.enacngbClick(nullptr);
    floor.pictures[1] = form.grab().toImage();
    floor.resize(form.size());
    floor.show();
    bench::settle();

    std::vector<double> clickTimes, floorTimes;
    clickTimes.reserve(std::size_t(clicks));
    floorTimes.reserve(std::size_t(clicks));
    for (int i = 0; i < clicks; ++i) {
        form.ean12in->setText(bench::codes[(i + 1) & 1]);
        bench::settle();
        const auto t0 = bench::Clock::now();
        form.enacngbClick(nullptr);
        clickTimes.push_back(bench::microseconds(t0, bench::Clock::now()));

        // The floor, interleaved so that both see the same machine.
        const auto f0 = bench::Clock::now();
        floor.shown ^= 1;
        floor.repaint();
        floorTimes.push_back(bench::microseconds(f0, bench::Clock::now()));
    }

    // Copies: a tenth as many as clicks, each of the bar code on the screen.
    const int copies = std::max(20, clicks / 10);
    std::vector<double> copyTimes, copyFloorTimes;
    form.ean12in->deselect();
    for (int i = 0; i < copies; ++i) {
        form.ean12in->setText(bench::codes[i & 1]);
        form.enacngbClick(nullptr);
        bench::settle();
        const std::string digits = form.ean13l->Caption();
        QGuiApplication::clipboard()->clear();
        const auto t0 = bench::Clock::now();
        pressCopy(form.ean12in);
        copyTimes.push_back(bench::microseconds(t0, bench::Clock::now()));
        if (!clipboardHoldsAll(digits.c_str())) {
            return failed("Ctrl+C did not put the PNG, the SVG and the text on the clipboard");
        }

        const auto f0 = bench::Clock::now();
        QGuiApplication::clipboard()->setText(QString::fromStdString(digits));
        copyFloorTimes.push_back(bench::microseconds(f0, bench::Clock::now()));
    }

    // The family, a tenth as many clicks of each.
    const int familyClicks = std::max(20, clicks / 10);
    const char* const books[2] = { "978316148410", "978030640615" };
    const Family isbn = clickFamily(form, books, familyClicks);
    if (!form.barcode() || form.barcode()->bookLine.isEmpty()) {
        return failed("the book's code has no ISBN line");
    }
    const char* const upcA[2] = { "03600029145", "04210000526" };
    form.setKind(ean::Kind::UpcA);
    chooseAddOn(form, QStringLiteral("51995"));
    const Family upcAAddOn = clickFamily(form, upcA, familyClicks);
    if (!form.barcode() || form.barcode()->kind != ean::Kind::UpcA
        || form.barcode()->addOn != "51995") {
        return failed("the UPC-A with its add-on was not made");
    }

    std::printf("clicks %d\ncopies %d\nfamily clicks %d\n", clicks, copies, familyClicks);
    bench::report("click_to_screen", bench::summarise(clickTimes));
    bench::report("click_floor", bench::summarise(floorTimes));
    bench::report("copy", bench::summarise(copyTimes));
    bench::report("copy_floor", bench::summarise(copyFloorTimes));
    bench::report("click_isbn", bench::summarise(isbn.clicks));
    bench::report("repaint_isbn", bench::summarise(isbn.repaints));
    bench::report("click_upca_addon", bench::summarise(upcAAddOn.clicks));
    bench::report("repaint_upca_addon", bench::summarise(upcAAddOn.repaints));
    return 0;
}
