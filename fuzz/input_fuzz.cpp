// libFuzzer target over the input rules (input/Input.h): any bytes, read as UTF-8 and as raw UTF-16
// units (lone surrogates included), pasted into any room and read as a command-line code.
// Whatever comes in, the outcome is one of the defined ones: a refusal that says why, text that
// fits where it goes, or a whole code of twelve ASCII digits. The same bytes are read as a list
// file, plain or a table, with columns named by the first byte.
#include "input/CodeList.h"
#include "input/Input.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

bool isTwelveDigits(const QString& text)
{
    if (text.size() != input::codeLength) {
        return false;
    }
    for (QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

void check(const QString& text, qsizetype room)
{
    const input::Arrival arrival = input::arrive(text, room);
    switch (arrival.action) {
    case input::Arrival::Keep:
        FUZZ_CHECK(!arrival.message.isEmpty());
        FUZZ_CHECK(arrival.text.isEmpty());
        break;
    case input::Arrival::Insert:
        FUZZ_CHECK(!arrival.text.isEmpty());
        FUZZ_CHECK(arrival.text.toStdU32String().size() <= std::size_t(room));
        break;
    case input::Arrival::Replace:
        FUZZ_CHECK(isTwelveDigits(arrival.text));
        break;
    }

    const input::Reading reading = input::readCode(text);
    FUZZ_CHECK(reading.code.isEmpty() ? !reading.message.isEmpty() : isTwelveDigits(reading.code));
    // The command line and the box read a whole code alike.
    if (arrival.action == input::Arrival::Replace) {
        FUZZ_CHECK(reading.code == arrival.text);
    }
    if (!reading.code.isEmpty()) {
        const QString upc = input::upcA(reading.code);
        FUZZ_CHECK(upc.isEmpty() || (isTwelveDigits(upc) && upc[0] == u'0'));
    }
    input::whyNoCode(text);
    input::refuseTyped(text, input::typed(text), room % 2 == 0);

    // The other kinds: digits the kind takes, or why not; an add-on taken or refused with why.
    for (const ean::Kind kind : { ean::Kind::UpcA, ean::Kind::UpcE, ean::Kind::Ean8 }) {
        const input::Reading other = input::readKind(kind, text);
        FUZZ_CHECK(other.code.isEmpty() != other.message.isEmpty());
        if (!other.code.isEmpty()) {
            FUZZ_CHECK(ean::encode(kind, other.code.toStdString()).refusal == ean::Refusal::None);
        }
        input::whyNoAddOn(kind, text);
    }
}

// Every row of a list is a code or says why not, on a line after the row before, in a column the
// list has.
void checkList(const QByteArray& bytes, unsigned char naming)
{
    input::ColumnChoice choice;
    if (naming & 1) {
        choice.code = QString::number(naming >> 4);
    }
    if (naming & 2) {
        choice.quantity = QStringLiteral("qty");
    }
    if (naming & 4) {
        choice.texts << QString::number((naming >> 3) & 3) << QStringLiteral("name");
    }
    const input::CodeList list = input::readList(input::decodeList(bytes), choice);
    FUZZ_CHECK(list.error.isEmpty() || list.rows.empty());
    int line = 0;
    for (const input::ListedCode& row : list.rows) {
        FUZZ_CHECK(row.line > line);
        line = row.line;
        FUZZ_CHECK(
            row.code.isEmpty() ? !row.message.isEmpty() && !row.note : isTwelveDigits(row.code));
        FUZZ_CHECK(!row.note || !row.message.isEmpty());
        FUZZ_CHECK(row.quantity >= 0 && row.quantity <= input::maxQuantity);
        FUZZ_CHECK(row.texts.size() == list.textColumns.size());
        FUZZ_CHECK(row.column >= 0 && row.column <= std::max<qsizetype>(list.columns.size(), 1));
        for (const input::Remark& more : row.more) {
            FUZZ_CHECK(row.code.isEmpty() && !more.message.isEmpty());
        }
    }
    FUZZ_CHECK(list.codeColumn <= std::max<qsizetype>(list.columns.size(), 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        check({}, 12);
        return 0;
    }
    // The first byte is the room; the rest the text, as UTF-8 and as raw code points.
    const qsizetype room = data[0] % 16;
    check(QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)), room);
    QString raw;
    for (std::size_t i = 1; i + 1 < size; i += 2) {
        raw += QChar(char16_t(data[i] | data[i + 1] << 8));
    }
    check(raw, room);
    checkList(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)), data[0]);
    return 0;
}
