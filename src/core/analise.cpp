/*
 * Measures how one set of numbers behaved across a list of results and turns that into nine text
 * fields. For each result it counts occurrences at the guarantee and condition levels, full
 * occurrences, the current and longest gaps, and runs of consecutive full occurrences. It also
 * keeps the analysis table: a header row followed by one row per analysed set, with a key-based
 * sort. analisaFechamento clears the table, runs analisanumeros on each closure ticket and writes
 * the rows through preenche. Because every write lands in the last row, the table must be cleared
 * or built before rows are filled.
 */
#include "analise.h"

#include "bilhete.h"
#include "custo.h"

#include <algorithm>
#include <cctype>

namespace kembra {

std::optional<AnaliseNumeros> analisanumeros(std::string_view conjunto,
                                             const std::vector<std::string>& resultados,
                                             const ParametrosAnalise& p) {
    // The leading blank puts the set in the same form as the result lines built below, which is
    // the form numerosDe and mascaraDe read.
    const std::string S = " " + std::string(apara(conjunto));
    const int k = numerosDe(S);
    std::vector<Mascara> r;
    r.reserve(resultados.size());
    // Blank result lines are dropped, so n counts only real results.
    for (const auto& l : resultados)
        if (!apara(l).empty()) r.push_back(mascaraDe(" " + std::string(apara(l))));
    const int n = static_cast<int>(r.size());
    // Nothing is computed unless results are loaded and both the result list and the set are
    // non-empty.
    if (!p.carregados || n == 0 || k <= 0) return std::nullopt;
    if (p.selecao) {
        const auto primeira = std::find_if(resultados.begin(), resultados.end(),
                                           [](const std::string& l) { return !apara(l).empty(); });
        // The first non-empty result always exists here because n > 0. For a selection, its size
        // must equal condicao, or the analysis does not run.
        if (p.condicao != numerosDe(" " + std::string(apara(*primeira)))) return std::nullopt;
    }
    const Mascara m = mascaraDe(S);
    AnaliseNumeros a;
    int corrida = 0, maiorCorrida = 0, lacuna = 0, maiorLacuna = 0;
    for (int i = 0; i < n; ++i) {
        // h is the number of the set's numbers found in result i.
        const int h = acertos(m, r[static_cast<std::size_t>(i)]);
        if (h >= p.garantia) ++a.ocorrenciasGarantia;
        if (h >= p.condicao) ++a.ocorrenciasCondicao;
        // A pair of consecutive results counts as a repetition only when both contain the whole
        // set (h >= k), and only when the set is no larger than the condition. For example, if the
        // set is fully present in results 3, 4 and 5, corrida goes 1 and then 2, and
        // totalRepeticoes grows by 2.
        if (k <= p.condicao && i > 0 && h >= k && acertos(m, r[static_cast<std::size_t>(i - 1)]) >= k) {
            ++a.totalRepeticoes;
            maiorCorrida = std::max(maiorCorrida, ++corrida);
        } else {
            corrida = 0;
        }
        // The gap resets only on a result that hits exactly k numbers. Any other result lengthens
        // it.
        lacuna = h != k ? lacuna + 1 : 0;
        maiorLacuna = std::max(maiorLacuna, lacuna);
        // atraso resets on each full occurrence. After the last result it holds the number of
        // trailing results without the set.
        if (h >= k) {
            ++a.ocorrencias;
            a.atraso = 0;
        } else {
            ++a.atraso;
        }
    }
    // n > 0 is guaranteed by the early return. For example, 3 occurrences in 12 results give 25.
    a.percentual = static_cast<double>(a.ocorrencias) / n * 100.0;
    // Runs count pairs of consecutive results; shown as numbers of results.
    a.repeticao = corrida > 0 ? corrida + 1 : 0;
    a.maiorRepeticao = maiorCorrida > 0 ? maiorCorrida + 1 : 0;
    a.maiorAtraso = std::min(maiorLacuna, n);
    return a;
}

std::array<std::string, 9> camposAnalise(const std::optional<AnaliseNumeros>& a,
                                         std::string_view percentual) {
    // Without an analysis every field reads "0", except the percentage, which keeps the caller's
    // text.
    if (!a) return {"0", "0", "0", std::string(percentual), "0", "0", "0", "0", "0"};
    const auto t = [](int v) { return std::to_string(v); };
    return {t(a->ocorrenciasGarantia),
            t(a->ocorrenciasCondicao),
            t(a->ocorrencias),
            formataDecimal(a->percentual, 2),
            t(a->atraso),
            t(a->maiorAtraso),
            t(a->totalRepeticoes),
            t(a->repeticao),
            t(a->maiorRepeticao)};
}

void TabelaAnalise::limpa() {
    // Two rows: the titles, and one empty row for the first insere or preenche to fill.
    linhas_.assign(2, LinhaAnalise{});
    for (std::size_t c = 0; c < kTitulosTabelaAnalise.size(); ++c)
        linhas_[0][c] = kTitulosTabelaAnalise[c];
}

namespace {
void preencheLinha(LinhaAnalise& l, std::string_view conjunto, const std::array<std::string, 9>& campos) {
    // Column 0 stays blank, column 1 holds the set, and columns 2..10 hold the nine fields.
    l[0].clear();
    l[1] = " " + std::string(apara(conjunto));
    for (std::size_t c = 0; c < campos.size(); ++c)
        l[c + 2] = campos[c];
}
} // namespace

bool TabelaAnalise::insere(std::string_view conjunto, const std::array<std::string, 9>& campos) {
    if (apara(conjunto).empty()) return false;
    // The last row counts as filled when its set column is non-empty. Otherwise that empty row is
    // reused.
    if (!linhas_.back()[1].empty()) linhas_.emplace_back();
    preencheLinha(linhas_.back(), conjunto, campos);
    return true;
}

void TabelaAnalise::preenche(std::string_view conjunto, const std::array<std::string, 9>& campos,
                             bool maisLinhas) {
    // Always writes into the last row. Without maisLinhas, no empty row is left after it.
    preencheLinha(linhas_.back(), conjunto, campos);
    if (maisLinhas) linhas_.emplace_back();
}

void TabelaAnalise::ordena(int coluna) {
    // Column 0 is blank and is not sortable. Fewer than three rows means at most one analysis, so
    // there is nothing to sort.
    if (coluna < 1 || coluna > 10 || linhas_.size() < 3) return;
    const auto chave = [coluna](const LinhaAnalise& l) {
        const std::string& celula = l[static_cast<std::size_t>(coluna)];
        // Left-padding to 300 characters makes text comparison act like right alignment. For
        // example, "9" pads to more spaces than "10", and a space sorts below '1', so 9 comes
        // before 10. After the '@', the whole row breaks ties, and lowercasing makes the key
        // case-insensitive.
        std::string k = celula.size() < 300 ? std::string(300 - celula.size(), ' ') + celula : celula;
        k += '@';
        for (const auto& c : l)
            k += c;
        for (auto& ch : k)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return k;
    };
    std::vector<std::pair<std::string, LinhaAnalise>> chaves;
    // Row 0, the header, is left out of the sort and stays on top.
    for (std::size_t i = 1; i < linhas_.size(); ++i)
        chaves.emplace_back(chave(linhas_[i]), std::move(linhas_[i]));
    std::stable_sort(chaves.begin(), chaves.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < chaves.size(); ++i)
        linhas_[i + 1] = std::move(chaves[i].second);
}

int analisaFechamento(TabelaAnalise& tabela, const std::vector<std::string>& fechamento,
                      const std::vector<std::string>& resultados, const ParametrosAnalise& p,
                      bool somenteCondicao, const std::atomic<bool>* parado, std::atomic<int>* feitos) {
    tabela.limpa();
    // Closure tickets are not the selection, so the size check against the results is turned off.
    ParametrosAnalise semSelecao = p;
    semSelecao.selecao = false;
    int preenchidas = 0;
    for (std::size_t t = 0; t < fechamento.size(); ++t) {
        // The stop flag is checked before each ticket. Rows already filled are kept.
        if (parado && parado->load(std::memory_order_relaxed)) break;
        const std::string_view bilhete = apara(fechamento[t]);
        // Every ticket visited counts toward progress, including blank and filtered ones.
        if (feitos) feitos->fetch_add(1, std::memory_order_relaxed);
        if (bilhete.empty()) continue;
        const auto a = analisanumeros(bilhete, resultados, semSelecao);
        if (somenteCondicao && (!a || a->ocorrenciasCondicao == 0)) continue;
        // A new row is opened after every ticket except the last in the closure.
        tabela.preenche(bilhete, camposAnalise(a), t + 1 < fechamento.size());
        ++preenchidas;
    }
    return preenchidas;
}

} // namespace kembra
