/*
 * Reads and writes Lotogol scores and links the ticket grid (5 matches × 25 score pairs) to the
 * selector grid (10 teams × 5 goal classes). placar turns an "AxB" group at offset 4m into A · 5 +
 * B, and tickets, results and filter patterns are all read through it. selecaoLotogol crosses each
 * match's two teams' ticked classes into score pairs. geraLotogol passes that selection and the
 * optional filter to geraLateral; in complete mode every outcome becomes a ticket.
 */
#include "lotogol.h"

#include <array>

namespace kembra {

namespace {

// A class is its index in this string, so "+" is class 4.
constexpr std::string_view kClasses = "0123+";

// The score of the group at match m, or -1.
int placar(std::string_view t, int m) {
    // A group needs three characters from offset 4m, with "x" or "X" in the middle. For example,
    // "2x+" gives 2 · 5 + 4 = 14; text that is too short gives -1.
    const std::size_t p = static_cast<std::size_t>(m) * 4;
    if (t.size() < p + 3 || (t[p + 1] != 'x' && t[p + 1] != 'X')) return -1;
    const int a = classeGol(t[p]), b = classeGol(t[p + 2]);
    return a < 0 || b < 0 ? -1 : a * 5 + b;
}

} // namespace

int classeGol(char c) {
    const auto p = kClasses.find(c);
    return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

char caractereGol(int classe) {
    // No range check is made; the class must be 0 … 4.
    return kClasses[static_cast<std::size_t>(classe)];
}

std::optional<Mascara> leBilheteLotogol(std::string_view t) {
    t = apara(t);
    if (t.size() != kLarguraLotogol) return std::nullopt;
    Mascara m;
    for (int j = 0; j < kJogosLotogol; ++j) {
        const int v = placar(t, j);
        // Each group must be a score, and the character before every group after the first must be
        // a blank.
        if (v < 0 || (j > 0 && t[static_cast<std::size_t>(j) * 4 - 1] != ' ')) return std::nullopt;
        m.marca(kRegrasLotogol.bit(j, v));
    }
    return m;
}

std::string textoBilheteLotogol(const Mascara& m) {
    std::string t;
    for (int j = 0; j < kJogosLotogol; ++j) {
        // A match with several scores shows only the lowest, and a match with none shows "-x-".
        // For example, value 14 is written "2x+".
        const auto v = valoresNaPosicao(kRegrasLotogol, m, j);
        if (j > 0) t += ' ';
        if (v.empty())
            t += "-x-";
        else
            t += std::string{caractereGol(v.front() / 5), 'x', caractereGol(v.front() % 5)};
    }
    return t;
}

Mascara marcasDoBilheteLotogol(const Mascara& bilhete) {
    Mascara m;
    for (int j = 0; j < kJogosLotogol; ++j)
        for (int v : valoresNaPosicao(kRegrasLotogol, bilhete, j)) {
            // Score v ticks class v / 5 of the match's first team (position 2j) and class v % 5 of
            // its second (position 2j + 1).
            m.marca(kSeletorLotogol.bit(2 * j, v / 5));
            m.marca(kSeletorLotogol.bit(2 * j + 1, v % 5));
        }
    return m;
}

std::array<int, 5> contaSeletorLotogol(const Mascara& marcas) {
    std::array<int, 5> c{};
    for (int t = 0; t < kSeletorLotogol.posicoes; ++t) {
        const auto n = valoresNaPosicao(kSeletorLotogol, marcas, t).size();
        // c[n − 1] counts the teams with n ticked classes; teams with none are left out.
        if (n > 0) ++c[n - 1];
    }
    return c;
}

SelecaoLateral selecaoLotogol(const Mascara& marcas) {
    const auto times = selecaoDe(kSeletorLotogol, marcas);
    SelecaoLateral s(kJogosLotogol);
    for (std::size_t j = 0; j < kJogosLotogol; ++j)
        for (int a : times[2 * j])
            for (int b : times[2 * j + 1])
                s[j].push_back(a * 5 + b);
    return s;
}

Mascara completaLotogol(const Mascara& marcas, Aleatorio& rng) {
    Mascara m = marcas;
    for (int t = 0; t < kSeletorLotogol.posicoes; ++t)
        if (valoresNaPosicao(kSeletorLotogol, m, t).empty()) m.marca(kSeletorLotogol.bit(t, rng.entre(0, 4)));
    return m;
}

int ajustaGarantiaLotogol(int garantia) {
    return std::clamp(garantia, 1, kJogosLotogol);
}

void geraLotogol(const Mascara& marcas, int garantia, const FiltroLateral* filtro,
                 std::vector<Mascara>& bilhetes, const std::atomic<bool>& parar,
                 ProgressoLateral* progresso) {
    GeracaoLateral g;
    g.regras = kRegrasLotogol;
    g.selecao = selecaoLotogol(marcas);
    g.garantia = garantia;
    // Only a guarantee of 5 with no kept tickets uses complete mode, where every outcome is
    // written without any comparison.
    g.completo = garantia == kJogosLotogol && bilhetes.empty();
    if (filtro && !filtro->vazio()) g.aceita = [filtro](const Mascara& b) { return filtro->aceita(b); };
    geraLateral(g, bilhetes, parar, progresso);
}

std::string normalizaPadraoLotogol(std::string_view texto) {
    std::string t;
    for (int j = 0; j < kJogosLotogol; ++j) {
        const std::size_t p = static_cast<std::size_t>(j) * 4;
        // Each group is read at offset 4j and trimmed. Missing or shorter groups become "-x-",
        // which placar rejects.
        const auto g = p < texto.size() ? apara(texto.substr(p, 3)) : std::string_view{};
        t += (j > 0 ? " " : "") + (g.size() == 3 ? std::string(g) : std::string("-x-"));
    }
    return t;
}

// Groups that are not scores set no bit. This function never returns nullopt.
std::optional<Mascara> padraoLotogol(std::string_view texto) {
    const std::string t = normalizaPadraoLotogol(apara(texto));
    Mascara m;
    for (int j = 0; j < kJogosLotogol; ++j)
        if (const int v = placar(t, j); v >= 0) m.marca(kRegrasLotogol.bit(j, v));
    return m;
}

std::optional<Mascara> leResultadoLotogol(std::string_view texto) {
    // A result follows the ticket rules exactly: five scores, with blanks between groups.
    return leBilheteLotogol(texto);
}

std::string mensagemFormatoLotogol() {
    return mensagemFormatoLateral(kLarguraLotogol, {"+x+ 1x0 +x2 0x0 3x2"});
}

std::string nomePadraoLotogol(int garantia, int condicao) {
    return "Kembra_GL_" + std::to_string(garantia) + "gr_se" + std::to_string(condicao) + ".txt";
}

} // namespace kembra
