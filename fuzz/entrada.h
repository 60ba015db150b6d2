// What every harness starts from: the bytes read as the program reads a file.
#pragma once

#include "platform/texto.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kembra::fuzz {

inline std::vector<std::string> linhas(const std::uint8_t* dados, std::size_t tamanho) {
    QStringList l;
    if (!linhasDosBytes(QByteArray(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho)), l))
        return {};
    std::vector<std::string> r;
    r.reserve(static_cast<std::size_t>(l.size()));
    for (const QString& s : l)
        r.push_back(s.toStdString());
    return r;
}

// Small numbers taken from the first bytes (sizes, pools), the rest left as text.
class Leitor {
public:
    Leitor(const std::uint8_t* dados, std::size_t tamanho) : d_(dados), n_(tamanho) {}
    int entre(int minimo, int maximo) {
        const int b = p_ < n_ ? d_[p_++] : 0;
        return minimo + b % (maximo - minimo + 1);
    }
    std::string_view resto() const { return {reinterpret_cast<const char*>(d_ + p_), n_ - p_}; }
    const std::uint8_t* dadosRestantes() const { return d_ + p_; }
    std::size_t tamanhoRestante() const { return n_ - p_; }

private:
    const std::uint8_t* d_;
    std::size_t n_;
    std::size_t p_ = 0;
};

} // namespace kembra::fuzz
