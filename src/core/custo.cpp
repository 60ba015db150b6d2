#include "custo.h"

#include "bilhete.h"

#include <cmath>
#include <cstdio>

namespace kembra {

namespace {
struct LinhaPreco {
    std::string_view jogo;
    int numerosDaAposta; // 0: price per ticket
    double padrao;
};
constexpr LinhaPreco kPrecos[] = {
    {"Lotofacil", 15, 3.00}, {"Quina", 5, 2.50},       {"Megasena", 6, 5.00},  {"Dia de sorte", 7, 2.50},
    {"Duplasena", 6, 2.50},  {"MaisMilhoes", 6, 6.00}, {"Timemania", 0, 3.50}, {"Lotomania", 0, 3.00},
};
const LinhaPreco* linhaDe(std::string_view jogo) {
    for (const auto& l : kPrecos)
        if (l.jogo == jogo) return &l;
    return nullptr;
}
} // namespace

double precoPadrao(std::string_view jogo) {
    const auto* l = linhaDe(jogo);
    return l ? l->padrao : 0.0;
}

double calculavalor(const DadosCusto& d) {
    const auto* l = linhaDe(d.jogo);
    if (!l) return 0.0;
    const double n = static_cast<double>(d.linhas);
    if (l->numerosDaAposta == 0) return n * d.preco * (d.jogo == "Lotomania" && d.espelho ? 2.0 : 1.0);
    double v = n * combinacao(d.marcado, l->numerosDaAposta) * d.preco;
    if (d.jogo == "MaisMilhoes") v *= static_cast<double>(d.linhasTrevo) * combinacao(d.trevosPorBilhete, 2);
    return v;
}

std::string formataDecimal(double v, int casas) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", casas, std::fabs(v));
    std::string s = buf;
    const auto ponto = s.find('.');
    std::string inteira = s.substr(0, ponto);
    const std::string fracao = ponto == std::string::npos ? "" : s.substr(ponto + 1);
    std::string r;
    for (std::size_t i = 0; i < inteira.size(); ++i) {
        if (i > 0 && (inteira.size() - i) % 3 == 0) r += '.';
        r += inteira[i];
    }
    if (!fracao.empty()) r += "," + fracao;
    return (v < 0 && std::round(v * std::pow(10, casas)) != 0 ? "-" : "") + r;
}

} // namespace kembra
