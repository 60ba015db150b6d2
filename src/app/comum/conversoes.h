// Lines between the window's text panes and the core's plain strings.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace kembra {

inline QStringList paraLista(const std::vector<std::string>& v) {
    QStringList l;
    l.reserve(static_cast<qsizetype>(v.size()));
    for (const auto& s : v) l << QString::fromStdString(s);
    return l;
}

inline std::vector<std::string> deLista(const QStringList& l) {
    std::vector<std::string> v;
    v.reserve(static_cast<std::size_t>(l.size()));
    for (const auto& s : l) v.push_back(s.toStdString());
    return v;
}

} // namespace kembra
