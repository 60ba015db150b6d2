#include "supersete.h"

#include <stdexcept>

namespace kembra {

namespace {

int digitosNaColuna(const Mascara& m, int coluna) {
    return static_cast<int>(valoresNaPosicao(kRegrasSuperSete, m, coluna).size());
}

} // namespace

std::optional<Mascara> leBilheteSuperSete(std::string_view t) {
    t = apara(t);
    if (t.size() != kLarguraSuperSete) return std::nullopt;
    Mascara m;
    for (int c = 0; c < kColunasSuperSete; ++c) {
        const std::size_t p = static_cast<std::size_t>(c) * 4;
        if (c > 0 && t[p - 1] != ' ') return std::nullopt;
        int n = 0;
        for (std::size_t i = p; i < p + 3; ++i) {
            if (t[i] >= '0' && t[i] <= '9') {
                m.marca(kRegrasSuperSete.bit(c, t[i] - '0'));
                ++n;
            } else if (t[i] != 'x' && t[i] != 'X') {
                return std::nullopt;
            }
        }
        if (n == 0) return std::nullopt;
    }
    return m;
}

std::string textoBilheteSuperSete(const Mascara& m) {
    std::string t;
    for (int c = 0; c < kColunasSuperSete; ++c) {
        std::string celula;
        for (int d : valoresNaPosicao(kRegrasSuperSete, m, c))
            celula += static_cast<char>('0' + d);
        celula.resize(3, 'x');
        t += (c > 0 ? " " : "") + celula;
    }
    return t;
}

std::string textoCaixas(const Mascara& m) {
    std::string t;
    for (int k = 1; k <= 70; ++k)
        if (m.tem(k)) t += (t.empty() ? "" : " ") + doisdigitos(k);
    return t;
}

std::optional<Mascara> padraoSuperSete(std::string_view texto) {
    Mascara m;
    for (const auto parte : divide(apara(texto), " ")) {
        if (parte.empty()) continue;
        if (parte.size() > 2 || parte.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        const int k = std::stoi(std::string(parte));
        if (k < 1 || k > 70) return std::nullopt;
        m.marca(k);
    }
    return m;
}

int maximoNumerosSuperSete(const Mascara& marcas) {
    int c1 = 0, c2 = 0, c3 = 0;
    for (int c = 0; c < kColunasSuperSete; ++c) {
        const int n = digitosNaColuna(marcas, c);
        c1 += n >= 1;
        c2 += n >= 2;
        c3 += n >= 3;
    }
    int maximo = c1;
    if (c1 == kColunasSuperSete) maximo += c2;
    if (maximo == 2 * kColunasSuperSete) maximo += c3;
    return std::max(maximo, kColunasSuperSete);
}

std::string faltaParaSuperSete(const Mascara& marcas, int numeros) {
    const int maximo = maximoNumerosSuperSete(marcas);
    if (numeros <= maximo) return {};
    return "Impossível gerar bilhetes de " + std::to_string(numeros) +
           " números: com os dígitos marcados cada bilhete pode ter no máximo " + std::to_string(maximo) +
           " números. Marque mais dígitos nas colunas (dois em cada coluna antes do terceiro).";
}

Mascara expandebilhete(const Mascara& resultado, int extras, const Mascara& marcas, Aleatorio& rng) {
    Mascara b = resultado;
    int teto = 2;
    for (int feitos = 0; feitos < extras;) {
        const int k = rng.entre(1, 70);
        const int coluna = (k - 1) / 10;
        if (!marcas.tem(k) || b.tem(k) || digitosNaColuna(b, coluna) >= teto) continue;
        b.marca(k);
        if (++feitos % kColunasSuperSete == 0) ++teto;
    }
    return b;
}

Mascara completaSuperSete(const Mascara& marcas, Aleatorio& rng) {
    Mascara m = marcas;
    for (int c = 0; c < kColunasSuperSete; ++c)
        if (digitosNaColuna(m, c) == 0) m.marca(kRegrasSuperSete.bit(c, rng.entre(0, 9)));
    return m;
}

void geraSuperSete(const Mascara& marcas, int numeros, int garantia, const FiltroLateral* filtro,
                   Aleatorio& rng, std::vector<Mascara>& bilhetes, const std::atomic<bool>& parar,
                   ProgressoLateral* progresso) {
    if (const auto falta = faltaParaSuperSete(marcas, numeros); !falta.empty())
        throw std::invalid_argument(falta);
    GeracaoLateral g;
    g.regras = kRegrasSuperSete;
    g.selecao = selecaoDe(kRegrasSuperSete, marcas);
    g.garantia = garantia;
    g.completo = garantia == kColunasSuperSete && numeros == kColunasSuperSete && bilhetes.empty();
    const int extras = numeros - kColunasSuperSete;
    if (extras > 0) g.candidato = [&](const Mascara& o) { return expandebilhete(o, extras, marcas, rng); };
    if (filtro && !filtro->vazio()) g.aceita = [filtro](const Mascara& b) { return filtro->aceita(b); };
    geraLateral(g, bilhetes, parar, progresso);
}

std::optional<Mascara> leResultadoSuperSete(std::string_view texto) {
    Mascara m;
    int c = 0;
    for (char ch : texto) {
        if (ch == ' ') continue;
        if (ch < '0' || ch > '9' || c >= kColunasSuperSete) return std::nullopt;
        m.marca(kRegrasSuperSete.bit(c++, ch - '0'));
    }
    if (c != kColunasSuperSete) return std::nullopt;
    return m;
}

std::string textoResultadoSuperSete(const std::vector<int>& digitos) {
    std::string t;
    for (int d : digitos)
        t += (t.empty() ? "" : " ") + std::to_string(d);
    return t;
}

std::string numeracaoOnline(const Mascara& bilhete) {
    std::string t;
    for (std::size_t ordem = 0; ordem < 3; ++ordem)
        for (int c = 0; c < kColunasSuperSete; ++c) {
            const auto v = valoresNaPosicao(kRegrasSuperSete, bilhete, c);
            if (ordem < v.size()) t += (t.empty() ? "" : " ") + std::to_string(7 * v[ordem] + c + 1);
        }
    return t;
}

std::string mensagemFormatoSuperSete() {
    return mensagemFormatoLateral(kLarguraSuperSete,
                                  {"5xx 07x 1xx 3xx 29x 9xx 4xx", "5xx 0xx 1xx 3xx 2xx 9xx 4xx"},
                                  " (sete casas de três caracteres separadas por um espaço)");
}

std::string nomePadraoSuperSete(int garantia, int condicao) {
    return "Kembra_SuperSete_" + std::to_string(garantia) + "gr_se" + std::to_string(condicao) + ".txt";
}

} // namespace kembra
