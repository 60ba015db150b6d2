/*
 * Handles Loteca's text form, bet rules and files on top of the shared lateral closure. leCelulas
 * reads the 55-character form for tickets, filter patterns and results; results allow one "X" per
 * cell. recontaseletor counts the marked columns per match, and the bet checks, the feasibility
 * message and the file name all use those counts. geraLoteca first checks with faltaParaLoteca
 * that the selection can hold the requested doubles and triples. It then hands geraLateral
 * candidatoLoteca, which widens each outcome with random triples and doubles, plus the optional
 * filter. The result file is written by linhasResultadoLoteca and read back by
 * leArquivoResultadoLoteca.
 */
#include "loteca.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace kembra {

namespace {

// Indexed by the number of doubles (0 … 9), giving the most triples a ticket may add. For example,
// 3 doubles allow kMaxTriplos[3] = 4 triples, and 9 doubles allow none.
constexpr int kMaxTriplos[10] = {6, 5, 4, 4, 3, 3, 2, 1, 1, 0};
// Indexed by the number of triples (0 … 6), giving the most doubles. For example, 2 triples allow
// 6 doubles; this agrees with kMaxTriplos[6] = 2.
constexpr int kMaxDuplos[7] = {9, 8, 6, 5, 3, 1, 0};

// Gives 0 … 3, the count of the match's columns present in the mask, read through
// valoresNaPosicao.
int colunasMarcadas(const Mascara& m, int jogo) {
    return static_cast<int>(valoresNaPosicao(kRegrasLoteca, m, jogo).size());
}

// Columns whose bit is set become "X" in column order 1, X, 2. For example, columns 0 and 2 give
// "X0X".
std::string celula(const Mascara& m, int jogo) {
    std::string c = "000";
    for (int col = 0; col < 3; ++col)
        if (m.tem(kRegrasLoteca.bit(jogo, col))) c[static_cast<std::size_t>(col)] = 'X';
    return c;
}

// Rebuilds the mask from the three column bits of every other match, so the chosen match's cell
// ends up empty. Bits outside the 14 × 3 grid are not copied.
void limpaJogo(Mascara& m, int jogo) {
    Mascara sem;
    for (int j = 0; j < kJogosLoteca; ++j)
        if (j != jogo)
            for (int col = 0; col < 3; ++col)
                if (m.tem(kRegrasLoteca.bit(j, col))) sem.marca(kRegrasLoteca.bit(j, col));
    m = sem;
}

// A "|" inside a team name would shift the columns of the result file.
std::string semBarra(std::string nome) {
    std::replace(nome.begin(), nome.end(), '|', '-');
    return nome;
}

// Without espacoFinal, cells are joined by single blanks: 14 × 3 + 13 = 55 characters. With it,
// every cell is followed by a blank, giving 56 characters with a trailing one.
std::string texto(const Mascara& m, bool espacoFinal) {
    std::string t;
    for (int j = 0; j < kJogosLoteca; ++j) {
        if (j > 0 && !espacoFinal) t += ' ';
        t += celula(m, j);
        if (espacoFinal) t += ' ';
    }
    return t;
}

// Cells of three "X"/"0" characters at every fourth position; `maximoX` limits the marks per cell.
std::optional<Mascara> leCelulas(std::string_view s, int* celulaInvalida = nullptr, int maximoX = 3) {
    // Blanks around the text are dropped before the width check, so only the inner layout must be
    // exactly 55 characters.
    s = apara(s);
    if (s.size() != kLarguraLoteca) return std::nullopt;
    Mascara m;
    for (int j = 0; j < kJogosLoteca; ++j) {
        // Cell j starts at 4j, and the character just before it must be the separating blank.
        const std::size_t p = static_cast<std::size_t>(j) * 4;
        if (j > 0 && s[p - 1] != ' ') return std::nullopt;
        int xs = 0;
        for (int col = 0; col < 3; ++col) {
            const char c = s[p + static_cast<std::size_t>(col)];
            // A lower-case "x" is accepted as a mark. A cell of "000" passes, because only the
            // upper limit on marks is checked.
            if (c == 'X' || c == 'x') {
                m.marca(kRegrasLoteca.bit(j, col));
                ++xs;
            } else if (c != '0') {
                return std::nullopt;
            }
        }
        // celulaInvalida is set, as a 1-based match number, only for too many marks. A bad
        // character or a wrong width leaves it untouched, so callers can tell the two failures
        // apart.
        if (xs > maximoX) {
            if (celulaInvalida) *celulaInvalida = j + 1;
            return std::nullopt;
        }
    }
    return m;
}

} // namespace

// Up to three marks per cell are accepted here; whether the ticket is a valid bet is left to
// apostaLoteca.
std::optional<Mascara> leBilheteLoteca(std::string_view t) {
    return leCelulas(t);
}

std::string textoBilheteLoteca(const Mascara& m) {
    return texto(m, false);
}

std::string textoSeletorLoteca(const Mascara& m) {
    return texto(m, true);
}

// marcados counts the matches with at least one column. The number of combinations is filled only
// when all 14 matches are marked. For example, 2 doubles and 1 triple give 2 · 2 · 3 = 12;
// otherwise it stays 0.
ContagemLoteca recontaseletor(const Mascara& marcas) {
    ContagemLoteca c;
    for (int j = 0; j < kJogosLoteca; ++j) {
        const int n = colunasMarcadas(marcas, j);
        c.simples += n == 1;
        c.duplos += n == 2;
        c.triplos += n == 3;
        c.marcados += n > 0;
    }
    if (c.marcados == kJogosLoteca) {
        c.combinacoes = 1;
        for (int i = 0; i < c.duplos; ++i)
            c.combinacoes *= 2;
        for (int i = 0; i < c.triplos; ++i)
            c.combinacoes *= 3;
    }
    return c;
}

// Out-of-range counts are clamped to the table ends: a negative count reads entry 0, and more than
// 9 reads entry 9.
int maximoTriplos(int duplos) {
    return kMaxTriplos[std::clamp(duplos, 0, 9)];
}

// Triples are clamped to 0 … 6; 6 triples read the last entry, which is 0 doubles.
int maximoDuplos(int triplos) {
    return kMaxDuplos[std::clamp(triplos, 0, 6)];
}

// The separate duplos <= 9 test is needed because maximoTriplos clamps, so 10 doubles would
// otherwise read entry 9. For example, 4 doubles with 4 triples fails, since kMaxTriplos[4] = 3.
bool apostaLoteca(const Mascara& bilhete) {
    const ContagemLoteca c = recontaseletor(bilhete);
    return c.marcados == kJogosLoteca && c.duplos <= 9 && c.triplos <= 6 && c.triplos <= maximoTriplos(c.duplos);
}

// Without triples, at least one double is forced; with triples, negative doubles become 0. Doubles
// are capped at 9, then triples are cut to what those doubles allow. For example, (5, 5) gives 5
// doubles and min(5, 3) = 3 triples.
LimitesLoteca ajustaDuplos(int duplos, int triplos) {
    if (triplos == 0 && duplos <= 0) duplos = 1;
    if (triplos > 0 && duplos < 0) duplos = 0;
    duplos = std::min(duplos, 9);
    return {duplos, std::min(std::max(triplos, 0), maximoTriplos(duplos))};
}

// Triples are fixed first within 0 … 6, then doubles are cut to fit them. For example, (8, 3)
// gives 3 triples and min(8, 5) = 5 doubles.
LimitesLoteca ajustaTriplos(int duplos, int triplos) {
    triplos = std::clamp(triplos, 0, 6);
    return {std::min(std::max(duplos, 0), maximoDuplos(triplos)), triplos};
}

int ajustaGarantiaLoteca(int garantia) {
    return std::clamp(garantia, 1, kJogosLoteca);
}

// A triple needs a match with all three columns marked. For example, a selection with 3
// double-marked and 2 triple-marked matches, asked for 1 triple, leaves 3 + 2 − 1 = 4 places, so 5
// doubles are refused.
std::string faltaParaLoteca(const Mascara& marcas, int duplos, int triplos) {
    const auto c = recontaseletor(marcas);
    if (c.triplos < triplos)
        return "Impossível gerar: o fechamento pede " + std::to_string(triplos) +
               " triplo(s) por bilhete, mas só " + std::to_string(c.triplos) +
               " jogo(s) têm as três colunas marcadas.";
    // A double goes on a match with two marked columns or on a triple-marked match left simple.
    const int livres = c.duplos + c.triplos - triplos;
    if (livres < duplos)
        return "Impossível gerar: o fechamento pede " + std::to_string(duplos) +
               " duplo(s) por bilhete, mas só " + std::to_string(livres) +
               " jogo(s) têm duas ou mais colunas marcadas" + (triplos > 0 ? " além dos triplos." : ".");
    return {};
}

Mascara candidatoLoteca(const Mascara& resultado, const Mascara& marcas, int duplos, int triplos,
                        Aleatorio& rng) {
    // The outcome holds one column per match, so every match starts as a simple cell.
    Mascara c = resultado;
    std::array<int, kJogosLoteca> tipo{}; // marks placed per match: 1, 2 or 3
    tipo.fill(1);
    // Random matches are drawn until `triplos` of them have been turned into triples. The loop
    // ends only when enough triple-marked matches exist, which is what faltaParaLoteca checks.
    for (int t = 0; t < triplos;) {
        const int j = rng.entre(0, kJogosLoteca - 1);
        if (tipo[static_cast<std::size_t>(j)] == 1 && colunasMarcadas(marcas, j) == 3) {
            for (int col = 0; col < 3; ++col)
                c.marca(kRegrasLoteca.bit(j, col));
            tipo[static_cast<std::size_t>(j)] = 3;
            ++t;
        }
    }
    static constexpr int kPares[3][2] = {{0, 1}, {0, 2}, {1, 2}}; // XX0, X0X, 0XX
    for (int d = 0; d < duplos;) {
        const int j = rng.entre(0, kJogosLoteca - 1);
        // A random match and a random pair of columns are drawn together; a rejected draw is
        // simply redrawn.
        const auto& par = kPares[rng.entre(0, 2)];
        // A match that already holds a triple or a double is not changed again.
        if (tipo[static_cast<std::size_t>(j)] != 1) continue;
        // Both columns of the pair must be ticked in the selection.
        if (!marcas.tem(kRegrasLoteca.bit(j, par[0])) || !marcas.tem(kRegrasLoteca.bit(j, par[1]))) continue;
        // The pair must contain the outcome's column, so the ticket still covers the outcome. For
        // example, with outcome "0X0", the pair X0X is refused and XX0 is kept.
        if (!c.tem(kRegrasLoteca.bit(j, par[0])) && !c.tem(kRegrasLoteca.bit(j, par[1]))) continue;
        // The cell is reset, then set to exactly the two columns of the pair.
        limpaJogo(c, j);
        c.marca(kRegrasLoteca.bit(j, par[0]));
        c.marca(kRegrasLoteca.bit(j, par[1]));
        tipo[static_cast<std::size_t>(j)] = 2;
        ++d;
    }
    return c;
}

void geraLoteca(const Mascara& marcas, int duplos, int triplos, int garantia, const FiltroLateral* filtro,
                Aleatorio& rng, std::vector<Mascara>& bilhetes, const std::atomic<bool>& parar,
                ProgressoLateral* progresso) {
    // The check comes before any generation, so on refusal `bilhetes` is left as it was.
    if (const auto falta = faltaParaLoteca(marcas, duplos, triplos); !falta.empty())
        throw std::invalid_argument(falta);
    GeracaoLateral g;
    g.regras = kRegrasLoteca;
    g.selecao = selecaoDe(kRegrasLoteca, marcas);
    g.garantia = garantia;
    // marcas, duplos, triplos and rng are captured by reference. That works because geraLateral
    // runs within this call; each candidate advances rng.
    g.candidato = [&](const Mascara& o) { return candidatoLoteca(o, marcas, duplos, triplos, rng); };
    // An empty filter leaves `aceita` empty, so every candidate is accepted; completo stays false,
    // so candidates are compared against existing tickets.
    if (filtro && !filtro->vazio()) g.aceita = [filtro](const Mascara& b) { return filtro->aceita(b); };
    geraLateral(g, bilhetes, parar, progresso);
}

// Patterns use the same form as tickets, up to three marks per cell; coincidences are counted on
// these bits.
std::optional<Mascara> padraoLoteca(std::string_view t) {
    return leCelulas(t);
}

ResultadoConferencia leResultadoLoteca(std::string_view t) {
    int invalida = 0;
    ResultadoConferencia r;
    // Results allow at most one mark per cell, so the first cell with two or three marks is
    // reported.
    r.resultado = leCelulas(t, &invalida, 1);
    if (r.resultado) return r;
    // A positive `invalida` means a cell has too many marks; any other failure gets the generic
    // format message.
    if (invalida > 0)
        r.erro = "O resultado tem mais de um \"X\" no jogo " + std::to_string(invalida) +
                 ". Marque só a coluna do resultado de cada jogo.";
    else
        r.erro = "Resultado inválido. Informe os 14 jogos como no exemplo: X00 0X0 00X …";
    return r;
}

std::vector<std::string> conferenciaLoteca(const std::vector<Mascara>& bilhetes, std::string_view resultado,
                                           const Mascara& mascaraResultado, bool simulado) {
    // The title, the result as typed and a blank line come first, then the counts for 0 … 14 hits.
    std::vector<std::string> l{simulado ? "Resultado Simulado:" : "Conferência:", std::string(resultado), ""};
    const auto linhas =
        linhasContagemLateral(contaAcertosLateral(bilhetes, mascaraResultado, kJogosLoteca), " bilhete(s)");
    l.insert(l.end(), linhas.begin(), linhas.end());
    return l;
}

std::vector<std::string> linhasResultadoLoteca(const ResultadoLoteca& r, const Mascara* celulas) {
    std::vector<std::string> l{std::to_string(r.concurso), r.data, r.estimativa};
    // When `celulas` is given, each cell shows that selector's marks. Otherwise a column of -1
    // leaves "000".
    for (std::size_t j = 0; j < kJogosLoteca; ++j) {
        std::string c = "000";
        if (celulas)
            c = celula(*celulas, static_cast<int>(j));
        else if (r.coluna[j] >= 0)
            c[static_cast<std::size_t>(r.coluna[j])] = 'X';
        // Team names have "|" replaced so that the three "|" separators keep the fields in place.
        l.push_back(c + "|" + semBarra(r.time1[j]) + "|" + semBarra(r.time2[j]) + "|");
    }
    return l;
}

ResultadoLoteca leArquivoResultadoLoteca(const std::vector<std::string>& linhas) {
    ResultadoLoteca r;
    if (!linhas.empty()) {
        const auto t = apara(linhas[0]);
        // An unreadable first line leaves the contest number at 0.
        std::from_chars(t.data(), t.data() + t.size(), r.concurso);
    }
    if (linhas.size() > 1) r.data = std::string(apara(linhas[1]));
    if (linhas.size() > 2) r.estimativa = std::string(apara(linhas[2]));
    // The loop is bounded by both the 14 matches and the lines present, so a short file leaves
    // later matches at -1 with empty names.
    for (std::size_t j = 0; j < kJogosLoteca && j + 3 < linhas.size(); ++j) {
        // Accents are removed before scanning, and only an upper-case "X" counts. For example,
        // "0XX|…" gives column 2, because the third character is checked before the second.
        const std::string l = removeacentos(linhas[j + 3]);
        // The first "X" in the order first, third, second column.
        for (int col : {0, 2, 1})
            if (static_cast<std::size_t>(col) < l.size() && (l[static_cast<std::size_t>(col)] == 'X')) {
                r.coluna[j] = col;
                break;
            }
        // Split at "|": part 0 holds the cells, parts 1 and 2 hold the two team names.
        const auto partes = divide(l, "|");
        if (partes.size() > 1) r.time1[j] = std::string(apara(partes[1]));
        if (partes.size() > 2) r.time2[j] = std::string(apara(partes[2]));
    }
    return r;
}

ProgramacaoLoteca leProgramacaoLoteca(const std::vector<std::string>& linhas) {
    ProgramacaoLoteca p;
    bool proximoETime = false;
    // A line containing "times_coluna" makes the following line a team name. Reading stops once 28
    // names are collected.
    for (std::size_t i = 0; i < linhas.size() && p.times.size() < 2 * kJogosLoteca; ++i) {
        const std::string& l = linhas[i];
        if (proximoETime) {
            std::string nome = removeacentos(apara(l));
            std::replace(nome.begin(), nome.end(), '/', '-');
            p.times.push_back(nome);
            proximoETime = false;
            continue;
        }
        // The number is taken between the first "\">" and the next "<". For example, `<span
        // id="txt_nr_concurso"> 1234 </span>` gives 1234.
        if (l.find("txt_nr_concurso") != std::string::npos) {
            const auto inicio = l.find("\">");
            // Without "\">", fim stays npos and the number is left at 0.
            const auto fim = inicio == std::string::npos ? std::string::npos : l.find('<', inicio + 2);
            if (fim != std::string::npos) {
                const auto t = apara(std::string_view(l).substr(inicio + 2, fim - inicio - 2));
                std::from_chars(t.data(), t.data() + t.size(), p.concurso);
            }
        }
        // The marker line itself is never stored as a name; a name line skips all marker checks
        // because of the continue above.
        if (l.find("times_coluna") != std::string::npos) proximoETime = true;
    }
    return p;
}

std::string mensagemFormatoLoteca() {
    return mensagemFormatoLateral(kLarguraLoteca,
                                  {"0X0 00X 00X 0X0 X00 0X0 00X 00X 00X X0X X00 X00 X00 00X",
                                   "XXX 00X 00X 0X0 X00 XX0 00X 00X 00X XXX X00 X00 X00 00X"});
}

// condicao and the selection's simple, double and triple counts are written into the name as they
// are given.
std::string nomePadraoLoteca(int duplos, int triplos, int garantia, int condicao, const ContagemLoteca& c) {
    return "Kembra_LOTECA_" + std::to_string(duplos) + "Dup_" + std::to_string(triplos) + "Tri_" +
           std::to_string(garantia) + "Gar_Se" + std::to_string(condicao) + "_sendo_" +
           std::to_string(c.simples) + "Sim_" + std::to_string(c.duplos) + "Dup_" +
           std::to_string(c.triplos) + "Tri.txt";
}

} // namespace kembra
