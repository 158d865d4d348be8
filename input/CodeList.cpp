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
        listed.push_back({ k + 1, reading.code, reading.message });
    }
    return listed;
}

} // namespace input
