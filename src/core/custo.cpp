#include "custo.h"

#include "bilhete.h"
#include "catalogo.h"

#include <cmath>
#include <cstdio>

namespace kembra {

double precoPadrao(std::string_view jogo) {
    const TModalidade* m = porNome(jogo);
    return m ? m->preco.padrao : 0.0;
}

double calculavalor(const DadosCusto& d) {
    const TModalidade* m = porNome(d.jogo);
    if (!m || m->preco.campo.empty()) return 0.0;
    const PrecoJogo& p = m->preco;
    const double n = static_cast<double>(d.linhas);
    if (p.numerosDaAposta == 0) return n * d.preco * (p.dobraEspelho && d.espelho ? 2.0 : 1.0);
    double v = n * combinacao(d.marcado, p.numerosDaAposta) * d.preco;
    if (p.porTrevos) v *= static_cast<double>(d.linhasTrevo) * combinacao(d.trevosPorBilhete, 2);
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
