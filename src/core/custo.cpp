/*
 * Prices a closure from the catalogue entry of its game and formats numbers and durations as pt_BR
 * text. The lookups by name yield 0 when the game is absent; formataDecimal builds on
 * agrupaMilhares.
 */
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
    // Games with no bet size charge per line, doubled for a mirror bet only where the game allows
    // it; the others scale by combinacao(marked, bet size).
    if (p.numerosDaAposta == 0) return n * d.preco * (p.dobraEspelho && d.espelho ? 2.0 : 1.0);
    double v = n * combinacao(d.marcado, p.numerosDaAposta) * d.preco;
    if (p.porTrevos) v *= static_cast<double>(d.linhasTrevo) * combinacao(d.trevosPorBilhete, 2);
    return v;
}

std::string agrupaMilhares(std::string_view digitos) {
    std::string r;
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        // A dot goes before each digit that has a multiple of three digits left: "1234567" gets
        // dots before 2 and 5.
        if (i > 0 && (digitos.size() - i) % 3 == 0) r += '.';
        r += digitos[i];
    }
    return r;
}

std::string duracaoAproximada(double segundos) {
    if (!std::isfinite(segundos) || segundos < 0) segundos = 0;
    const double dias = segundos / 86400.0;
    if (dias >= 365.0) return formataDecimal(dias / 365.0, 1) + " anos";
    if (dias >= 2.0) return std::to_string(static_cast<long long>(dias)) + " dias";
    // Below two days, whole seconds are split: 3727 s reads "1 h 02 min", and the seconds are
    // dropped.
    const auto s = static_cast<long long>(std::llround(segundos));
    const long long h = s / 3600, m = (s % 3600) / 60, r = s % 60;
    const auto dois = [](long long x) { return (x < 10 ? "0" : "") + std::to_string(x); };
    if (h > 0) return std::to_string(h) + " h " + dois(m) + " min";
    if (m > 0) return std::to_string(m) + " min " + dois(r) + " s";
    return std::to_string(r) + " s";
}

std::string formataDecimal(double v, int casas) {
    char buf[64];
    // The absolute value is printed so the sign stays out of the grouping. The minus comes back
    // only if the value does not round to zero, so -0.004 with 2 places gives "0,00".
    std::snprintf(buf, sizeof buf, "%.*f", casas, std::fabs(v));
    std::string s = buf;
    const auto ponto = s.find('.');
    const std::string fracao = ponto == std::string::npos ? "" : s.substr(ponto + 1);
    std::string r = agrupaMilhares(std::string_view(s).substr(0, ponto));
    if (!fracao.empty()) r += "," + fracao;
    return (v < 0 && std::round(v * std::pow(10, casas)) != 0 ? "-" : "") + r;
}

} // namespace kembra
