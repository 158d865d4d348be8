#include "CodeList.h"

#include "Input.h"

#include <QStringList>

namespace input {

std::vector<ListedCode> readCodeList(const QString& text)
{
    std::vector<ListedCode> listed;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int k = 0; k < lines.size(); ++k) {
        QString line = lines[k];
        if (k == 0 && line.startsWith(QChar(0xfeff))) {
            line.remove(0, 1);
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const Reading reading = readCode(line);
        ListedCode row;
        row.line = k + 1;
        row.code = reading.code;
        row.message = reading.message;
        listed.push_back(row);
    }
    return listed;
}

QString decodeList(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}

CodeList readList(const QString& text, const ColumnChoice&)
{
    CodeList list;
    list.rows = readCodeList(text);
    return list;
}

} // namespace input
