// Counts as players read them: pt_BR thousands separators ("15.650.661 combinações").
#pragma once

#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <concepts>

namespace kembra {

inline QLocale localeBr() {
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

template <std::integral T> QString contagem(T n) {
    return localeBr().toString(static_cast<qlonglong>(n));
}

// Every whole number of four or more digits in a message gets its thousands dots; decimals after a comma,
// dates, numbers already grouped and digits inside names (files, folders) stay as they are.
inline QString comMilhares(const QString& texto) {
    static const QRegularExpression numero(
        QStringLiteral("(?<![\\w,./\\\\:-])\\d{4,}(?![\\w/\\\\:-]|\\.\\d)"));
    QString r;
    qsizetype ultimo = 0;
    for (auto it = numero.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        r += QStringView(texto).mid(ultimo, m.capturedStart() - ultimo);
        bool ok = false;
        const qlonglong n = m.captured().toLongLong(&ok);
        r += ok ? localeBr().toString(n) : m.captured();
        ultimo = m.capturedEnd();
    }
    r += QStringView(texto).mid(ultimo);
    return r;
}

} // namespace kembra
