/*
 * Reads the conference's result lines into ResultadosLidos, and every statistic here then works
 * from that one read. Each line keeps its two-digit group values as written, with "00" as 0, which
 * index the frequency table and feed the sums. It also keeps a Mascara where "00" is 100, which
 * the delay, k-set and cycle counts use. frequenciaConjuntos tries each k-set of the pool against
 * the lines, and can be stopped between sets. ciclos walks the lines, collecting numbers until the
 * whole pool, or the chosen pattern, has come out.
 */
#include "core/estatisticas.h"

#include "core/csn.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <map>

namespace kembra {

namespace {

// Validates one group of a result line: exactly two ASCII digits, nothing else.
bool doisDigitos(std::string_view g) {
    return g.size() == 2 && g[0] >= '0' && g[0] <= '9' && g[1] >= '0' && g[1] <= '9';
}

// The number a group value stands for: "00" is 100.
int numeroDoGrupo(int g) {
    return g == 0 ? 100 : g;
}

// The whole trimmed text must be one integer, or the result is nothing. For example, " 12 " gives
// 12, "12a" and "" give nothing, and "-3" gives -3 because from_chars accepts a minus sign.
std::optional<int> inteiroDe(std::string_view texto) {
    texto = apara(texto);
    int v = 0;
    const char* fim = texto.data() + texto.size();
    const auto [p, ec] = std::from_chars(texto.data(), fim, v);
    if (texto.empty() || ec != std::errc{} || p != fim) return std::nullopt;
    return v;
}

// Numbers written as digit groups ("00" is 100), in text order.
Mascara mascaraDosNumeros(std::string_view texto) {
    // Each run of digits is read as one value. Other characters only separate runs. Values from 0
    // to 100 are marked, with 0 as 100. For example, "05,10 00 150" marks 5, 10 and 100, and skips
    // 150.
    Mascara m;
    std::size_t i = 0;
    while (i < texto.size()) {
        if (texto[i] < '0' || texto[i] > '9') {
            ++i;
            continue;
        }
        const std::size_t inicio = i;
        while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9')
            ++i;
        if (const auto v = inteiroDe(texto.substr(inicio, i - inicio)); v && *v >= 0 && *v <= 100)
            m.marca(numeroDoGrupo(*v));
    }
    return m;
}

// Builds a leading blank followed by each number and a blank, giving " 01 02 " for {1, 2}. This is
// the tail of a k-set line after " -> ".
std::string textoConjunto(const std::vector<int>& pos) {
    std::string t = " ";
    for (const int n : pos)
        t += doisdigitos(n) + ' ';
    return t;
}

} // namespace

// posicao counts blank lines too, so it stays the line's number in the list even though blank
// lines are skipped. Only trailing blanks, CR and tabs are cut. The character in front of each
// group is never checked.
ResultadosLidos leResultadosEstatistica(const std::vector<std::string>& linhas) {
    ResultadosLidos r;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        std::string_view t = linhas[i];
        while (!t.empty() && (t.back() == ' ' || t.back() == '\r' || t.back() == '\t'))
            t.remove_suffix(1);
        if (t.empty()) continue;
        ResultadosLidos::Linha l;
        l.posicao = static_cast<int>(i) + 1;
        l.texto = std::string(t);
        bool valida = true;
        // Groups sit at columns 1, 4, 7, and so on. A short tail such as " 05 1" gives a
        // one-character group at column 4, which makes the whole line invalid. For example, " 05
        // 10 00" gives groups 5, 10 and 0, and the mask 5, 10 and 100.
        for (std::size_t c = 1; c < t.size(); c += 3) {
            const std::string_view g = t.substr(c, 2);
            if (!doisDigitos(g)) {
                valida = false;
                break;
            }
            const int v = (g[0] - '0') * 10 + (g[1] - '0');
            l.grupos.push_back(v);
            l.mascara.marca(numeroDoGrupo(v));
        }
        // A line with any bad group, or with no group at all (length 1), is counted as ignored.
        // Blank lines are not counted.
        if (!valida || l.grupos.empty()) {
            ++r.ignoradas;
            continue;
        }
        r.linhas.push_back(std::move(l));
    }
    return r;
}

std::string textoIgnoradas(int ignoradas) {
    if (ignoradas == 0) return {};
    return ignoradas == 1
               ? "1 linha de resultado ignorada (grupo que não é número)."
               : std::to_string(ignoradas) + " linhas de resultado ignoradas (grupo que não é número).";
}

// Counts are indexed by group value, so "00" sits at index 0. Points run in ascending group order
// with x numbered only among drawn groups, so "00" is the first point.
EstatisticaNumeros frequencia(const ResultadosLidos& r) {
    std::array<long long, 100> conta{};
    for (const auto& l : r.linhas)
        for (const int g : l.grupos)
            ++conta[static_cast<std::size_t>(g)];
    EstatisticaNumeros e;
    std::vector<int> ordem;
    for (int g = 0; g < 100; ++g) {
        const long long c = conta[static_cast<std::size_t>(g)];
        // A group never drawn gets neither a point nor an item.
        if (c == 0) continue;
        e.pontos.push_back({static_cast<double>(e.pontos.size() + 1), static_cast<double>(c),
                            doisdigitos(numeroDoGrupo(g))});
        ordem.push_back(g);
    }
    // stable_sort keeps equal counts in ascending group order. That is why ties list "00" first.
    std::stable_sort(ordem.begin(), ordem.end(), [&conta](int a, int b) {
        return conta[static_cast<std::size_t>(a)] > conta[static_cast<std::size_t>(b)];
    });
    for (const int g : ordem)
        e.itens.push_back(doisdigitos(numeroDoGrupo(g)) + " / " +
                          std::to_string(conta[static_cast<std::size_t>(g)]));
    return e;
}

// Every number starts at the line count, the delay of a number never drawn. Later lines overwrite
// earlier ones, so the last occurrence wins. For example, with 5 lines and a number last seen in
// the third (i = 2), the delay is 5 - 1 - 2 = 2; seen in the last line, it is 0. Index 0 is
// unused.
EstatisticaNumeros atraso(const ResultadosLidos& r, int universo) {
    const long long total = static_cast<long long>(r.linhas.size());
    std::array<long long, 101> atrasos;
    atrasos.fill(total);
    for (long long i = 0; i < total; ++i)
        for (const int g : r.linhas[static_cast<std::size_t>(i)].grupos)
            atrasos[static_cast<std::size_t>(numeroDoGrupo(g))] = total - 1 - i;
    // The padding width is measured over all 100 numbers, not only the pool. The delays then line
    // up in the list whatever universo is.
    std::size_t largura = 0;
    for (int n = 1; n <= 100; ++n)
        largura = std::max(largura, std::to_string(atrasos[static_cast<std::size_t>(n)]).size());
    EstatisticaNumeros e;
    universo = std::clamp(universo, 0, 100);
    for (int n = 1; n <= universo; ++n) {
        const long long a = atrasos[static_cast<std::size_t>(n)];
        e.pontos.push_back(
            {static_cast<double>(n), static_cast<double>(a), n == 100 ? "100" : doisdigitos(n)});
        const std::string t = std::to_string(a);
        e.itens.push_back(' ' + std::string(largura - t.size(), ' ') + t + " / " + doisdigitos(n));
    }
    return e;
}

// Sums use group values, so "00" adds 0. std::map keeps the sums ascending, and x runs from 1 in
// that order.
std::vector<PontoGrafico> somas(const ResultadosLidos& r) {
    std::map<int, long long> conta;
    for (const auto& l : r.linhas) {
        int s = 0;
        for (const int g : l.grupos)
            s += g;
        ++conta[s];
    }
    std::vector<PontoGrafico> p;
    for (const auto& [s, c] : conta)
        p.push_back({static_cast<double>(p.size() + 1), static_cast<double>(c), std::to_string(s)});
    return p;
}

// Without sorteados, each line's own group count is k. The first line without an exact CSN ends
// the list, so later lines are left out even when valid.
std::vector<Natural128> csnsDosResultados(const ResultadosLidos& r, int universo, int sorteados) {
    std::vector<Natural128> csns;
    for (const auto& l : r.linhas) {
        const int k = sorteados > 0 ? sorteados : static_cast<int>(l.grupos.size());
        const auto v = csnExato(l.texto, universo, k);
        if (!v) break;
        csns.push_back(*v);
    }
    return csns;
}

std::optional<std::vector<PontoGrafico>> serieCsn(const ResultadosLidos& r, int universo, int sorteados) {
    // The check is on lines read, not on CSNs found. A series can therefore still come back
    // shorter than the lines.
    if (r.linhas.size() < 2) return std::nullopt;
    std::vector<PontoGrafico> p;
    for (const Natural128 v : csnsDosResultados(r, universo, sorteados))
        p.push_back({static_cast<double>(p.size()), static_cast<double>(v), std::to_string(p.size() + 1)});
    return p;
}

// A value from 0 to 99 is taken, with 0 standing for 100. Anything else gives 0.
int numeroDoItemFrequencia(std::string_view item) {
    const auto v = inteiroDe(item.substr(0, 2));
    return v && *v >= 0 && *v <= 99 ? numeroDoGrupo(*v) : 0;
}

// Delay items end in "/ NN", so the last three characters trim to the number. For example, "  3 /
// 07" gives " 07", which gives 7.
int numeroDoItemAtraso(std::string_view item) {
    const auto v = inteiroDe(item.size() >= 3 ? item.substr(item.size() - 3) : item);
    return v && *v >= 0 && *v <= 99 ? numeroDoGrupo(*v) : 0;
}

// Zero marked numbers is refused before the upper limit is checked.
std::string recusaMarcacao(int marcados, int apostar, bool /*listaAtraso*/) {
    if (marcados == 0) return "A quantidade de números selecionados tem que ser maior que zero.";
    if (marcados > apostar)
        return "A quantidade de números selecionados não pode ultrapassar " + std::to_string(apostar) +
               ". Tente aumentar o campo chamado de Total de números a cercar.";
    return {};
}

// For example, "0" gives 1, "50" gives 20, and "abc" gives 1.
int limitaQuantidadeConjunto(std::string_view texto) {
    return std::clamp(inteiroDe(texto).value_or(1), 1, 20);
}

// No clamping: 0 and negative minimums pass through unchanged.
int leMinimoConjunto(std::string_view texto) {
    return inteiroDe(texto).value_or(1);
}

// Only runs when 1 <= k <= universo. Otherwise nothing is processed and the status reports 0
// combinations. Sets start at 1..k and advance with proximaCombinacao in lexicographic order.
ResultadoConjuntos frequenciaConjuntos(const ResultadosLidos& r, const OpcoesConjuntos& op,
                                       const std::atomic<bool>* parar,
                                       const std::function<void(long long)>& andamento) {
    ResultadoConjuntos res;
    const int n = std::clamp(op.universo, 0, 100);
    const int k = op.k;
    std::vector<Mascara> resultados;
    resultados.reserve(r.linhas.size());
    for (const auto& l : r.linhas)
        resultados.push_back(l.mascara);
    long long melhor = 0;
    if (k >= 1 && k <= n) {
        std::vector<int> pos(static_cast<std::size_t>(k));
        for (int i = 0; i < k; ++i)
            pos[static_cast<std::size_t>(i)] = i + 1;
        do {
            Mascara s;
            for (const int p : pos)
                s.marca(p);
            long long c = 0;
            for (const Mascara& m : resultados)
                c += ((m.lo & s.lo) == s.lo) & ((m.hi & s.hi) == s.hi);
            // Without soMaximos, melhor stays 0 and only minimo applies. With it, melhor rises to
            // each printed count, so the lines are the running maxima. For example, counts 3, 5,
            // 4, 5 print 3, 5 and 5.
            if (c >= op.minimo && c >= melhor) {
                if (op.soMaximos) melhor = c;
                std::string t = std::to_string(c);
                // Zero-padding to ten digits makes ascending text order, as used by "Classificar",
                // also ascending by count.
                if (t.size() < 10) t.insert(0, 10 - t.size(), '0');
                res.linhas.push_back(t + " -> " + textoConjunto(pos));
            }
            ++res.processados;
            if (andamento && res.processados % 100 == 0) andamento(res.processados);
            // Stop is checked after the current set is counted, so processados includes the set
            // being handled when cancelled.
            if (parar && parar->load(std::memory_order_relaxed)) {
                res.cancelado = true;
                break;
            }
        } while (proximaCombinacao(pos, n));
    }
    res.status =
        res.cancelado ? textoCancelado : std::to_string(res.processados) + " combinações processadas";
    return res;
}

void classificaConjuntos(std::vector<std::string>& linhas) {
    classificafechamento(linhas);
}

// A cycle is the run of lines until every number of the target has come out. Pattern numbers
// outside 1..universo are dropped from the target.
std::vector<std::string> ciclos(const ResultadosLidos& r, const OpcoesCiclo& op) {
    const int universo = std::clamp(op.universo, 0, 100);
    const bool comPadrao = op.padrao.has_value();
    Mascara padrao;
    if (comPadrao) {
        const Mascara escritos = mascaraDosNumeros(*op.padrao);
        for (int n = 1; n <= universo; ++n)
            if (escritos.tem(n)) padrao.marca(n);
    }
    // A pattern with no number in the pool gives a target of 0. Every number is then skipped, so
    // no cycle ever closes.
    const int alvo = comPadrao ? padrao.conta() : universo;

    std::vector<std::string> saida;
    int numero = 1;
    int qtd = 0;
    const ResultadosLidos::Linha* primeira = nullptr;
    Mascara coletados;
    std::string coletadosTexto;
    std::vector<std::string> faltam;
    int menor = INT_MAX;
    int maior = 0;

    // With detalhar, the header shows the cycle's first line. Otherwise it shows the numbers in
    // the order they were collected.
    const auto cabecalho = [&](bool comPrimeira) {
        return "Ciclo: " + std::to_string(numero) + "  Qtd de Concursos: " + std::to_string(qtd) + " -> " +
               (comPrimeira ? primeira->texto : coletadosTexto);
    };

    for (const auto& l : r.linhas) {
        // Lines the filter rejects still count toward the cycle's length. They only contribute no
        // numbers.
        if (qtd == 0) primeira = &l;
        ++qtd;
        bool fechou = false;
        if (!op.filtro || op.filtro(l.texto)) {
            for (const int g : l.grupos) {
                const int n = numeroDoGrupo(g);
                // A number outside the pool would close a cycle that still misses one of the pool's.
                if (n > universo || (comPadrao && !padrao.tem(n)) || coletados.tem(n)) continue;
                coletados.marca(n);
                coletadosTexto += ' ' + doisdigitos(n);
                if (coletados.conta() != alvo) continue;
                // The rest of the line does not carry over into the next cycle.
                fechou = true;
                saida.push_back(cabecalho(op.detalhar));
                if (op.detalhar) {
                    saida.insert(saida.end(), faltam.begin(), faltam.end());
                    saida.push_back("Fim do ciclo " + std::to_string(numero) + " -> Concurso nº " +
                                    std::to_string(l.posicao) + ": " + l.texto);
                    saida.emplace_back();
                }
                menor = std::min(menor, qtd);
                maior = std::max(maior, qtd);
                coletados = {};
                coletadosTexto.clear();
                faltam.clear();
                qtd = 0;
                ++numero;
                break;
            }
        }
        // The closing line gets no "Faltam" entry. Every other line records what was still missing
        // after it. For example, in pool 1..3, " 01 02" leaves "Faltam 1 ... 03", and then " 03
        // 01" closes cycle 1 with 2 lines.
        if (fechou) continue;
        std::string falta;
        int m = 0;
        for (int n = 1; n <= universo; ++n)
            if (!coletados.tem(n) && (!comPadrao || padrao.tem(n))) {
                falta += ' ' + doisdigitos(n);
                ++m;
            }
        faltam.push_back("     Faltam " + std::to_string(m) + " no concurso carregado de nº " +
                         std::to_string(l.posicao) + ":" + falta);
    }
    // An unfinished last cycle is printed with its missing lists even without detalhar. It gets no
    // "Fim" line and no place in the shortest and longest counts.
    if (qtd > 0) {
        saida.push_back(cabecalho(op.detalhar));
        saida.insert(saida.end(), faltam.begin(), faltam.end());
    }
    // maior is above 0 only once at least one cycle has closed.
    if (maior > 0) {
        saida.push_back("O Menor ciclo levou " + std::to_string(menor) + " concursos.");
        saida.push_back("O Maior ciclo levou " + std::to_string(maior) + " concursos.");
    }
    return saida;
}

} // namespace kembra
